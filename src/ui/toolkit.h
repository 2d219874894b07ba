#pragma once
#include <initializer_list>
#include <string_view>

#include "ui/canvas.h"
#include "ui/rename_dialog.h"
#include "ui/ui_record.h"

namespace zk {

class Game;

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

// One value line of a ChangeListPanel.
struct ChangeRow {
    std::string_view label;
    int before = 0;
    int change = 0;
};

// The immediate-mode drawing primitives every screen paints with. Each frame they draw
// into the BackBuffer and note what they drew in the frame's UiRecord. Button results:
// 1 clicked, 2 hovered, 0 neither.
class Toolkit {
public:
    static constexpr int kClicked = 1;
    static constexpr int kHovered = 2;

    explicit Toolkit(Game& game);

    Canvas& canvas() { return canvas_; }
    UiRecord& record() { return record_; }
    RenameDialog& renameDialog() { return renameDialog_; }

    // Text in the colour set before the call, over a two-pixel shadow.
    void DrawShadowText(int x, int y, std::string_view text);
    // Text centred across the screen in the 20-pixel line starting at y; leaves white set.
    void DrawCentredText(int y, std::string_view text);

    // A signed decimal on the line starting at y: from x = left if left is non-zero, else
    // ending at x = right. Both non-zero draws nothing. Leaves white set.
    void DrawNumber(int left, int right, int y, int value);
    // The same in the colours that mark a value near its maximum, and at it.
    void DrawNumberYellow(int left, int right, int y, int value);
    void DrawNumberRed(int left, int right, int y, int value);

    // A gradient box with a black inner and a white outer frame around the w x h interior.
    void DrawPanel(int x, int y, int w, int h);
    void DrawBar(int x, int y, int w, int h);

    // A label that reacts to the mouse when layer is the current MenuLayer and no scene
    // transition runs. A disabled button still reports hovering, so its help line shows.
    int Button(int x, int y, int w, int h, std::string_view label, int layer, bool enabled);
    // Three invisible buttons over the hundreds, tens and units of value: a left click adds,
    // a right click while hovering subtracts; the value is then kept within min..max.
    void DigitSpinner(int x, int y, int& value, int min, int max, int layer);

    // A centred message that holds every button still until a click; 1 once clicked, when
    // the MenuLayer becomes layerAfter. Call every frame while the message is up.
    int MessagePanel(std::string_view text, int layerAfter);
    // One value going from before to before + change; 1 once clicked.
    int ChangePanel(std::string_view title, std::string_view label, int before, int change);
    // The same for one to three values; any other count draws nothing.
    int ChangeListPanel(std::string_view title, std::initializer_list<ChangeRow> rows);

private:
    void drawNumberIn(Colour colour, int left, int right, int y, int value);
    // A left click, or else a right click, taken with its sound.
    int takeAnyClick();

    Game& game_;
    Canvas& canvas_;
    UiRecord& record_;
    RenameDialog renameDialog_;
    int hoverStep_ = 0;  // shared by all buttons, so a hovered frame shimmers
};

}  // namespace zk
