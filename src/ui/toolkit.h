#pragma once
#include <initializer_list>
#include <string_view>

#include "core/canvas.h"
#include "ui/menu_layer.h"
#include "ui/ui_record.h"
#include "ui/ui_text.h"

namespace zk {

class MouseState;
class SceneControl;
class SoundPlayer;
class TextCatalogue;

namespace colours {
constexpr Colour kText = Rgb(255, 255, 255);
constexpr Colour kShadow = Rgb(51, 51, 51);
constexpr Colour kDisabled = Rgb(100, 100, 100);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kNumber = Rgb(0, 170, 170);
constexpr Colour kNumberYellow = Rgb(170, 170, 0);
constexpr Colour kNumberRed = Rgb(170, 0, 0);
constexpr Colour kBarBody = Rgb(136, 136, 0);
constexpr Colour kBarStripe = Rgb(119, 119, 0);
// The hover frame steps through these, one step per hovered button drawn.
constexpr Colour kHoverSteps[3] = {Rgb(255, 255, 255), Rgb(200, 200, 200), Rgb(150, 150, 150)};

// Panel interiors darken from a slate blue at the top to black in the last of 20 bands.
constexpr int kPanelBands = 20;
constexpr Colour PanelBand(int i) { return Rgb(38 - 2 * i, 38 - 2 * i, 57 - 3 * i); }
}  // namespace colours

// The width a line of Shift-JIS text takes: 8 pixels a byte.
int TextWidth(std::string_view text);

// One value line of a changeListPanel.
struct ChangeRow {
    std::string_view label;
    int before = 0;
    int change = 0;
    bool typed = false;  // the label is a name the player typed, not a game text
};

// What the toolkit reads of the running program: the cursor and the clicks, the live menu
// layer, whether a fade holds the buttons still, and the sounds that clicks make.
struct ToolkitInput {
    MouseState& mouse;
    MenuLayer& menuLayer;
    const SceneControl& scenes;
    SoundPlayer& sound;
};

// What a button reported this frame.
enum class ButtonResult { None = 0, Clicked = 1, Hovered = 2 };

// The immediate-mode drawing primitives every screen paints with. Each frame they draw
// into the BackBuffer and note what they drew in the frame's UiRecord. Every text they draw
// is shown in the language of the catalogue (see ui_text.h).
class Toolkit {
public:
    Toolkit(Canvas& canvas, UiRecord& record, ToolkitInput input, const TextCatalogue& texts);

    Canvas& canvas() { return canvas_; }
    UiRecord& record() { return record_; }
    MouseState& mouse() { return input_.mouse; }
    MenuLayer& menuLayer() { return input_.menuLayer; }
    const TextCatalogue& texts() const { return texts_; }
    // What the player reads for a text, for layouts that measure it.
    std::string_view shown(const UiText& text) const { return text.shownIn(texts_); }

    // Text in the colour set before the call, over a two-pixel shadow.
    void drawShadowText(int x, int y, const UiText& text);
    // The same over a translucent dark backing, legible over any picture.
    void drawBackedText(int x, int y, const UiText& text);
    // The same, centred, over a translucent dark backing.
    void drawBackedCentredText(int y, const UiText& text);
    // Text centred across the screen in the 20-pixel line starting at y; leaves white set.
    void drawCentredText(int y, const UiText& text);
    // Shadowed text that marks a place on the picture (a figure's skill, the stage's target):
    // it stands where the picture puts it, so other texts may cover it and it may run off the
    // screen's edge; the record says so.
    void drawMarker(int x, int y, const UiText& text);
    // The same ringed by a dark outline, legible over bright ground without hiding it.
    void drawOutlinedMarker(int x, int y, const UiText& text);

    // A signed decimal on the line starting at y: from x = left if left is non-zero, else
    // ending at x = right. Both non-zero draws nothing. Leaves white set.
    void drawNumber(int left, int right, int y, int value);
    // The same in the colours that mark a value near its maximum, and at it.
    void drawNumberYellow(int left, int right, int y, int value);
    void drawNumberRed(int left, int right, int y, int value);

    // A gradient box with a black inner and a white outer frame around the w x h interior.
    void drawPanel(int x, int y, int w, int h);
    void drawBar(int x, int y, int w, int h);

    // A label that reacts to the mouse when layer is the current menu layer and no scene
    // transition runs. A disabled button still reports hovering, so its help line shows.
    ButtonResult button(int x, int y, int w, int h, const UiText& label, Layer layer, bool enabled);
    // Three invisible buttons over the hundreds, tens and units of value: a left click adds,
    // a right click while hovering subtracts; the value is then kept within min..max.
    void digitSpinner(int x, int y, int& value, int min, int max, Layer layer);

    // A centred message that holds every button still until a click; true once clicked,
    // when the menu layer becomes layerAfter. Call every frame while the message is up.
    bool messagePanel(const UiText& text, Layer layerAfter);
    // One value going from before to before + change; true once clicked.
    bool changePanel(const UiText& title, const UiText& label, int before, int change);
    // The same for one to three values; any other count draws nothing.
    bool changeListPanel(const UiText& title, std::initializer_list<ChangeRow> rows);

    // A left click, or else a right click, taken with its sound.
    bool takeAnyClick();

private:
    // Text at (x, y) over its shadow one pixel right and one pixel down.
    void paintShadowed(int x, int y, std::string_view text, Colour colour);
    void drawNumberIn(Colour colour, int left, int right, int y, int value);
    void recordText(int x, int y, Colour colour, std::string_view shown, const UiText& text);

    Canvas& canvas_;
    UiRecord& record_;
    ToolkitInput input_;
    const TextCatalogue& texts_;
    int hoverStep_ = 0;  // shared by all buttons, so a hovered frame shimmers
};

}  // namespace zk
