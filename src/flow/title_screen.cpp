#include "flow/title_screen.h"

#include "app/game.h"
#include "ui/sprite.h"

namespace zk {

TitleScreen::TitleScreen(Game& game) : game_(game), picture_(0, 0) { LoadEmbeddedPicture("Title", picture_); }

void TitleScreen::frame() {
    Canvas& screen = game_.backBuffer();
    Toolkit& ui = game_.toolkit();
    screen.fill(colours::kBlack);
    screen.copyFrom(picture_, 0, 0, 640, 240, 0, 100);
    // "ver 2.56", drawn as its pieces so the digits take the number colour.
    ui.DrawShadowText(290, 280, "ver");
    ui.DrawNumber(315, 0, 280, 2);
    ui.DrawShadowText(323, 280, ".");
    ui.DrawNumber(330, 0, 280, 5);
    ui.DrawNumber(338, 0, 280, 6);
}

}  // namespace zk
