#include "ui/toolkit.h"

#include <string>

#include "app/game.h"

namespace zk {

Toolkit::Toolkit(Game& game) : game_(game), canvas_(game.backBuffer()), record_(game.uiRecord()) {}

void Toolkit::DrawShadowText(int x, int y, std::string_view text) {
    const Colour colour = canvas_.textColour();
    canvas_.setTextColour(colours::kShadow);
    canvas_.drawText(x + 2, y + 1, text);
    canvas_.drawText(x + 1, y + 2, text);
    canvas_.setTextColour(colour);
    canvas_.drawText(x + 1, y + 1, text);
    record_.texts.push_back({x, y, colour, std::string(text)});
}

void Toolkit::DrawCentredText(int y, std::string_view text) {
    const int width = static_cast<int>(text.size()) * 8;
    const int x = (Canvas::kScreenWidth - width) / 2;
    const int top = y + 2;  // a 16-pixel line centred in 20 pixels
    canvas_.setTextColour(colours::kShadow);
    canvas_.drawText(x, top + 1, text);
    canvas_.drawText((Canvas::kScreenWidth + 2 - width) / 2, top, text);
    canvas_.setTextColour(colours::kText);
    canvas_.drawText(x, top, text);
    record_.texts.push_back({x, y, colours::kText, std::string(text)});
}

}  // namespace zk
