#include "flow/title_screen.h"

#include "app/game.h"

namespace zk {

void TitleScreen::frame() {
    game_.backBuffer().fill(colours::kBlack);
    game_.toolkit().DrawCentredText(200, "ザルクモア戦記");
}

}  // namespace zk
