/*
 * Draws the interface's texts, numbers, panels and buttons straight onto the canvas and, in the
 * same calls, notes texts, panels and buttons in the UI record. Nothing is kept as a widget: a
 * caller draws its controls again each frame, and a button tests the mouse while it is being
 * drawn. The first control to take a click uses it up, so call order matters. The canvas's text
 * colour is shared state that several methods read or reset, and the menu layer decides which
 * buttons respond.
 */
#include "ui/toolkit.h"

#include <string>

#include "core/sjis.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"

namespace zk {

// Counting bytes works because a two-byte character is twice as wide as a one-byte one: 3 two-byte
// characters are 6 bytes, 48 pixels.
int TextWidth(std::string_view text) {
    constexpr int kCharWidth = 8;  // per byte of Shift-JIS
    return static_cast<int>(text.size()) * kCharWidth;
}

Toolkit::Toolkit(Canvas& canvas, UiRecord& record, ToolkitInput input, const TextCatalogue& texts)
    : canvas_(canvas), record_(record), input_(input), texts_(texts) {}

void Toolkit::paintShadowed(int x, int y, std::string_view text, Colour colour) {
    canvas_.setTextColour(colour);
    canvas_.drawShadowedText(x, y, text, colours::kShadow);
}

// Empty text leaves no entry, which drawMarker relies on. panelsBefore counts the panels drawn so
// far, so the record keeps the text's place in the drawing order.
void Toolkit::recordText(int x, int y, Colour colour, std::string_view shown, const UiText& text) {
    if (shown.empty()) return;
    RecordedText& recorded = record_.texts.emplace_back();
    recorded.x = x;
    recorded.y = y;
    recorded.colour = colour;
    recorded.text = shown;
    recorded.key = text.key();
    recorded.typed = text.typed();
    recorded.panelsBefore = static_cast<int>(record_.panels.size());
}

void Toolkit::drawShadowText(int x, int y, const UiText& text) {
    const Colour colour = canvas_.textColour();
    const std::string_view shown = this->shown(text);
    // Painted one pixel right and down, but recorded at the position the caller gave.
    paintShadowed(x + 1, y + 1, shown, colour);
    recordText(x, y, colour, shown, text);
}

void Toolkit::drawMarker(int x, int y, const UiText& text) {
    const size_t before = record_.texts.size();
    drawShadowText(x, y, text);
    // The count is compared because empty text adds no entry, and the flag would then land on an
    // earlier text.
    if (record_.texts.size() > before) record_.texts.back().marker = true;
}

void Toolkit::drawOutlinedMarker(int x, int y, const UiText& text) {
    const std::string_view shown = this->shown(text);
    const Colour colour = canvas_.textColour();
    canvas_.setTextColour(colours::kShadow);
    // The letters are painted at (x + 1, y + 1); the ring lies one pixel around them.
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx)
            if (dx != 1 || dy != 1) canvas_.drawText(x + dx, y + dy, shown);
    // drawMarker takes its colour from the canvas, so the caller's colour must be back before the
    // letters are drawn over the ring.
    canvas_.setTextColour(colour);
    drawMarker(x, y, text);
}

void Toolkit::drawBackedText(int x, int y, const UiText& text) {
    const std::string_view shown = this->shown(text);
    if (shown.empty()) return;
    canvas_.darkenRect(x - 1, y, TextWidth(shown) + 5, 20);
    drawShadowText(x, y, text);
}

void Toolkit::drawBackedCentredText(int y, const UiText& text) {
    // A backing behind each run of words: the blanks that place a line's words, around them
    // and between them, stay clear.
    const std::string_view line = shown(text);
    // The same start as drawCentredText computes, so the backings lie under their words.
    const int left = (Canvas::kScreenWidth - TextWidth(line)) / 2;
    size_t at = 0, runStart = 0, runEnd = 0, blanks = 0;
    bool inRun = false;
    const auto back = [&] {
        if (inRun)
            canvas_.darkenRect(left + 8 * static_cast<int>(runStart) - 1, y,
                               8 * static_cast<int>(runEnd - runStart) + 5, 20);
    };
    while (at < line.size()) {
        const size_t length = IsSjisLeadByte(static_cast<unsigned char>(line[at])) ? 2 : 1;
        const std::string_view character = line.substr(at, length);
        // Blanks are counted in bytes: one full-width space makes two and ends a run, while a
        // single ASCII space stays inside it. "AB CD  E" gives the runs 0 to 5 and 7 to 8.
        if (character == " " || character == "\x81\x40") {
            blanks += length;
        } else {
            if (inRun && blanks >= 2) {
                back();
                inRun = false;
            }
            if (!inRun) runStart = at;
            inRun = true;
            runEnd = at + length;
            blanks = 0;
        }
        at += length;
    }
    // The last run has no word after it to close it, so it is backed here; a blank line has no run
    // and darkens nothing.
    back();
    drawCentredText(y, text);
}

void Toolkit::drawCentredText(int y, const UiText& text) {
    const std::string_view shown = this->shown(text);
    const int x = (Canvas::kScreenWidth - TextWidth(shown)) / 2;
    paintShadowed(x, y + 2, shown, colours::kText);  // a 16-pixel line centred in 20 pixels
    recordText(x, y, colours::kText, shown, text);
}

void Toolkit::drawNumber(int left, int right, int y, int value) {
    drawNumberIn(colours::kNumber, left, right, y, value);
}

void Toolkit::drawNumberYellow(int left, int right, int y, int value) {
    drawNumberIn(colours::kNumberYellow, left, right, y, value);
}

void Toolkit::drawNumberRed(int left, int right, int y, int value) {
    drawNumberIn(colours::kNumberRed, left, right, y, value);
}

// Zero means an edge is not given. With left 0 the number ends at right: 125 with right 340 is 24
// pixels wide and starts at 316. With both edges set nothing is drawn, yet the text colour is
// still reset.
void Toolkit::drawNumberIn(Colour colour, int left, int right, int y, int value) {
    if (left == 0 || right == 0) {
        const std::string text = std::to_string(value);
        const int x = left != 0 ? left : right - TextWidth(text);
        paintShadowed(x, y + 2, text, colour);
        recordText(x, y, colour, text, text);
    }
    canvas_.setTextColour(colours::kText);
}

void Toolkit::drawPanel(int x, int y, int w, int h) {
    // Recorded before any text is drawn on it, so those texts count this panel in panelsBefore.
    record_.panels.push_back({x, y, w, h});
    const int band = h / colours::kPanelBands;
    for (int i = 0; i < colours::kPanelBands; ++i) canvas_.fillRect(x, y + i * band, w, band, colours::PanelBand(i));
    // Heights that are a multiple of 5 end in black; other remainders keep what lay below.
    const int rest = h % colours::kPanelBands;
    if (rest == 5 || rest == 10 || rest == 15)
        canvas_.fillRect(x, y + colours::kPanelBands * band, w, rest, colours::kBlack);

    canvas_.hLine(x, x + w - 1, y - 1, colours::kBlack);
    canvas_.hLine(x, x + w - 1, y + h, colours::kBlack);
    canvas_.vLine(x - 1, y, y + h - 1, colours::kBlack);
    canvas_.vLine(x + w, y, y + h - 1, colours::kBlack);
    // These four pixels join the ends of the outer lines diagonally. The whole frame reaches two
    // pixels beyond the given rectangle on each side.
    for (const int cx : {x - 1, x + w})
        for (const int cy : {y - 1, y + h}) canvas_.setPixel(cx, cy, colours::kText);

    // The outer line leaves its corners out, which rounds them.
    canvas_.hLine(x - 1, x + w, y - 2, colours::kText);
    canvas_.hLine(x - 1, x + w, y + h + 1, colours::kText);
    canvas_.vLine(x - 2, y - 1, y + h, colours::kText);
    canvas_.vLine(x + w + 1, y - 1, y + h, colours::kText);
}

void Toolkit::drawBar(int x, int y, int w, int h) {
    canvas_.fillRect(x, y, w, h, colours::kBarBody);
    // The stripe's offset and height are fixed, so it is centred only in a bar 20 pixels high.
    canvas_.fillRect(x, y + 6, w, 8, colours::kBarStripe);
}

// Draws, tests and records the button in one call. It responds only while its layer is the current
// one and no transition runs, but it is recorded either way.
ButtonResult Toolkit::button(int x, int y, int w, int h, const UiText& label, Layer layer, bool enabled) {
    canvas_.setTextColour(enabled ? colours::kText : colours::kDisabled);
    drawShadowText(x, y, label);
    canvas_.setTextColour(colours::kText);

    MouseState& mouse = input_.mouse;
    ButtonResult result = ButtonResult::None;
    const bool inside = mouse.x() >= x && mouse.x() <= x + w - 1 && mouse.y() >= y && mouse.y() <= y + h - 1;
    if (inside && input_.menuLayer.value == layer && !input_.scenes.transitionInProgress()) {
        const Colour frame = colours::kHoverSteps[hoverStep_];
        // The step is shared by all buttons of this toolkit and advances once per hovered button
        // drawn, which makes the frame cycle through three colours.
        hoverStep_ = (hoverStep_ + 1) % 3;
        canvas_.hLine(x, x + w - 1, y, frame);
        canvas_.hLine(x, x + w - 1, y + h - 1, frame);
        canvas_.vLine(x, y, y + h - 1, frame);
        canvas_.vLine(x + w - 1, y, y + h - 1, frame);
        // The click is used up even when the button is disabled, so nothing drawn later can take
        // it. A click from Space is left pending and the button counts as hovered.
        if (mouse.takeLeftClickSilently()) {
            // A disabled button answers a click with the "back" sound and does nothing.
            input_.sound.playSound(enabled ? SoundEffect::Lclick : SoundEffect::Rclick);
            result = enabled ? ButtonResult::Clicked : ButtonResult::None;
        } else {
            result = ButtonResult::Hovered;
        }
    }
    record_.buttons.push_back({std::string(shown(label)), x, y, w, h, static_cast<int>(layer), enabled,
                               static_cast<int>(result), std::string(label.key())});
    return result;
}

// Three unlabelled buttons lie over the digits: a left click adds the digit's step, a right click
// subtracts it. Clamping follows, so 250 plus 100 with max 300 becomes 300.
void Toolkit::digitSpinner(int x, int y, int& value, int min, int max, Layer layer) {
    constexpr int kSteps[3] = {100, 10, 1};
    for (int i = 0; i < 3; ++i) {
        const ButtonResult result = button(x + 15 * i, y, 15, 20, "", layer, true);
        if (result == ButtonResult::Clicked) value += kSteps[i];
        if (result == ButtonResult::Hovered && input_.mouse.takeRightClick()) value -= kSteps[i];
    }
    if (value < min) value = min;
    if (value > max) value = max;
    // Division drops the lower digits and the remainder the higher ones: 250 shows 2, 5 and 0.
    // Only the last three digits of a larger value would show.
    for (int i = 0; i < 3; ++i) drawNumber(0, x + 10 + 15 * i, y, value / kSteps[i] % 10);
}

bool Toolkit::messagePanel(const UiText& text, Layer layerAfter) {
    MenuLayer& layer = input_.menuLayer;
    // Set on every call, so buttons of other layers drawn after this stay still until a click
    // hands the layer to layerAfter.
    layer.value = Layer::Message;
    const int n = static_cast<int>(shown(text).size());
    // Ten pixels of margin on each side of the text: 20 bytes give a panel 180 wide from x 230,
    // centred on 320.
    drawPanel(310 - 4 * n, 220, 8 * n + 20, 40);
    drawCentredText(230, text);
    // Both clicks are tested, so a left and a right click of one frame are both used up.
    bool taken = false;
    if (input_.mouse.takeLeftClick()) {
        layer.value = layerAfter;
        taken = true;
    }
    if (input_.mouse.takeRightClick()) {
        layer.value = layerAfter;
        taken = true;
    }
    return taken;
}

// The menu layer is left alone here, unlike in messagePanel. The change may be negative: 50 with
// -5 shows 50 and 45.
bool Toolkit::changePanel(const UiText& title, const UiText& label, int before, int change) {
    drawPanel(230, 210, 180, 60);
    drawCentredText(220, title);
    drawShadowText(250, 240, label);
    drawShadowText(345, 240, "→");
    drawNumber(0, 340, 240, before);
    drawNumber(365, 0, 240, before + change);
    return takeAnyClick();
}

bool Toolkit::changeListPanel(const UiText& title, std::initializer_list<ChangeRow> rows) {
    const int count = static_cast<int>(rows.size());
    if (count >= 1 && count <= 3) {
        // Each extra row grows the panel by a line, half above and half below.
        const int titleY = 230 - 10 * count;
        drawPanel(220, titleY - 10, 200, 40 + 20 * count);
        drawCentredText(titleY, title);
        int y = titleY;
        for (const ChangeRow& row : rows) {
            y += 20;
            drawShadowText(230, y, row.typed ? UiText(Typed(row.label)) : UiText(row.label));
            drawShadowText(365, y, "→");
            drawNumber(0, 360, y, row.before);
            drawNumber(0, 410, y, row.before + row.change);
        }
    }
    // Tested even when the row count is outside 1 to 3 and nothing was drawn, so a click still
    // ends the wait.
    return takeAnyClick();
}

bool Toolkit::takeAnyClick() {
    MouseState& mouse = input_.mouse;
    // The right click is tested only if no left click was pending; when both are, the right one
    // stays pending.
    return mouse.takeLeftClick() || mouse.takeRightClick();
}

}  // namespace zk
