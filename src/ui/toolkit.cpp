#include "ui/toolkit.h"

#include <string>

#include "app/game.h"

namespace zk {

namespace {

constexpr int kLeftClickSound = 1;
constexpr int kRightClickSound = 2;
constexpr int kCharWidth = 8;  // per byte of Shift-JIS

int textWidth(std::string_view text) { return static_cast<int>(text.size()) * kCharWidth; }

}  // namespace

Toolkit::Toolkit(Game& game)
    : game_(game), canvas_(game.backBuffer()), record_(game.uiRecord()), renameDialog_(game) {}

void Toolkit::DrawShadowText(int x, int y, std::string_view text) {
    const Colour colour = canvas_.textColour();
    canvas_.setTextColour(colours::kShadow);
    canvas_.drawText(x + 2, y + 1, text);
    canvas_.drawText(x + 1, y + 2, text);
    canvas_.setTextColour(colour);
    canvas_.drawText(x + 1, y + 1, text);
    if (!text.empty()) record_.texts.push_back({x, y, colour, std::string(text)});
}

void Toolkit::DrawCentredText(int y, std::string_view text) {
    const int width = textWidth(text);
    const int x = (Canvas::kScreenWidth - width) / 2;
    const int top = y + 2;  // a 16-pixel line centred in 20 pixels
    canvas_.setTextColour(colours::kShadow);
    canvas_.drawText(x, top + 1, text);
    canvas_.drawText((Canvas::kScreenWidth + 2 - width) / 2, top, text);
    canvas_.setTextColour(colours::kText);
    canvas_.drawText(x, top, text);
    if (!text.empty()) record_.texts.push_back({x, y, colours::kText, std::string(text)});
}

void Toolkit::DrawNumber(int left, int right, int y, int value) { drawNumberIn(colours::kNumber, left, right, y, value); }

void Toolkit::DrawNumberYellow(int left, int right, int y, int value) {
    drawNumberIn(colours::kNumberYellow, left, right, y, value);
}

void Toolkit::DrawNumberRed(int left, int right, int y, int value) {
    drawNumberIn(colours::kNumberRed, left, right, y, value);
}

void Toolkit::drawNumberIn(Colour colour, int left, int right, int y, int value) {
    if (left == 0 || right == 0) {
        const std::string text = std::to_string(value);
        const int x = left != 0 ? left : right - textWidth(text);
        const int top = y + 2;
        canvas_.setTextColour(colours::kShadow);
        canvas_.drawText(x, top + 1, text);
        canvas_.drawText(x + 1, top, text);
        canvas_.setTextColour(colour);
        canvas_.drawText(x, top, text);
        record_.texts.push_back({x, y, colour, text});
    }
    canvas_.setTextColour(colours::kText);
}

void Toolkit::DrawPanel(int x, int y, int w, int h) {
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
    for (const int cx : {x - 1, x + w})
        for (const int cy : {y - 1, y + h}) canvas_.setPixel(cx, cy, colours::kText);

    // The outer line leaves its corners out, which rounds them.
    canvas_.hLine(x - 1, x + w, y - 2, colours::kText);
    canvas_.hLine(x - 1, x + w, y + h + 1, colours::kText);
    canvas_.vLine(x - 2, y - 1, y + h, colours::kText);
    canvas_.vLine(x + w + 1, y - 1, y + h, colours::kText);
}

void Toolkit::DrawBar(int x, int y, int w, int h) {
    canvas_.fillRect(x, y, w, h, colours::kBarBody);
    canvas_.fillRect(x, y + 6, w, 8, colours::kBarStripe);
}

int Toolkit::Button(int x, int y, int w, int h, std::string_view label, int layer, bool enabled) {
    canvas_.setTextColour(enabled ? colours::kText : colours::kDisabled);
    DrawShadowText(x, y, label);
    canvas_.setTextColour(colours::kText);

    MouseState& mouse = game_.mouse();
    int result = 0;
    const bool inside = mouse.x() >= x && mouse.x() <= x + w - 1 && mouse.y() >= y && mouse.y() <= y + h - 1;
    if (inside && game_.menuLayer().value == layer && !game_.scenes().transitionInProgress()) {
        const Colour frame = colours::kHoverSteps[hoverStep_];
        hoverStep_ = (hoverStep_ + 1) % 3;
        canvas_.hLine(x, x + w - 1, y, frame);
        canvas_.hLine(x, x + w - 1, y + h - 1, frame);
        canvas_.vLine(x, y, y + h - 1, frame);
        canvas_.vLine(x + w - 1, y, y + h - 1, frame);
        if (mouse.takeLeftClickSilently()) {
            // A disabled button answers a click with the "back" sound and does nothing.
            game_.sound().playSound(enabled ? kLeftClickSound : kRightClickSound);
            result = enabled ? kClicked : 0;
        } else {
            result = kHovered;
        }
    }
    record_.buttons.push_back({std::string(label), x, y, w, h, layer, enabled, result});
    return result;
}

void Toolkit::DigitSpinner(int x, int y, int& value, int min, int max, int layer) {
    constexpr int kSteps[3] = {100, 10, 1};
    for (int i = 0; i < 3; ++i) {
        const int result = Button(x + 15 * i, y, 15, 20, "", layer, true);
        if (result == kClicked) value += kSteps[i];
        if (result == kHovered && game_.mouse().takeRightClick()) value -= kSteps[i];
    }
    if (value < min) value = min;
    if (value > max) value = max;
    for (int i = 0; i < 3; ++i) DrawNumber(0, x + 10 + 15 * i, y, value / kSteps[i] % 10);
}

int Toolkit::MessagePanel(std::string_view text, int layerAfter) {
    MenuLayer& layer = game_.menuLayer();
    layer.value = 0;
    const int n = static_cast<int>(text.size());
    DrawPanel(310 - 4 * n, 220, 8 * n + 20, 40);
    DrawCentredText(230, text);
    // Both clicks are tested, so a left and a right click of one frame are both used up.
    int taken = 0;
    if (game_.mouse().takeLeftClick()) {
        layer.value = layerAfter;
        taken = 1;
    }
    if (game_.mouse().takeRightClick()) {
        layer.value = layerAfter;
        taken = 1;
    }
    return taken;
}

int Toolkit::ChangePanel(std::string_view title, std::string_view label, int before, int change) {
    DrawPanel(230, 210, 180, 60);
    DrawCentredText(220, title);
    DrawShadowText(250, 240, label);
    DrawShadowText(345, 240, "→");
    DrawNumber(0, 340, 240, before);
    DrawNumber(365, 0, 240, before + change);
    return takeAnyClick();
}

int Toolkit::ChangeListPanel(std::string_view title, std::initializer_list<ChangeRow> rows) {
    const int count = static_cast<int>(rows.size());
    if (count >= 1 && count <= 3) {
        // Each extra row grows the panel by a line, half above and half below.
        const int titleY = 230 - 10 * count;
        DrawPanel(220, titleY - 10, 200, 40 + 20 * count);
        DrawCentredText(titleY, title);
        int y = titleY;
        for (const ChangeRow& row : rows) {
            y += 20;
            DrawShadowText(230, y, row.label);
            DrawShadowText(365, y, "→");
            DrawNumber(0, 360, y, row.before);
            DrawNumber(0, 410, y, row.before + row.change);
        }
    }
    return takeAnyClick();
}

int Toolkit::takeAnyClick() {
    MouseState& mouse = game_.mouse();
    return mouse.takeLeftClick() || mouse.takeRightClick() ? 1 : 0;
}

}  // namespace zk
