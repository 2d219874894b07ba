#include "screens/title_screen.h"

#include "resources/resources.h"
#include "screens/screen_context.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

TitleScreen::TitleScreen(ScreenContext& context) : context_(context), picture_(0, 0) {
    LoadEmbeddedPicture("Title", picture_);
}

void TitleScreen::enter() {
    context_.menuLayer.value = Layer::Screen;
    CampaignState& campaign = context_.world.campaign;
    campaign.commandPhase = 1;
    campaign.engagementPhase = 0;
    campaign.autosave = 0;
}

void TitleScreen::frame() {
    Canvas& screen = context_.screen;
    Toolkit& ui = context_.toolkit;
    screen.fill(colours::kBlack);
    screen.copyFrom(picture_, 0, 0, 640, 240, 0, 100);
    // "ver 2.56", drawn as its pieces so the digits take the number colour.
    ui.drawShadowText(290, 280, "ver");
    ui.drawNumber(315, 0, 280, 2);
    ui.drawShadowText(323, 280, ".");
    ui.drawNumber(330, 0, 280, 5);
    ui.drawNumber(338, 0, 280, 6);
}

}  // namespace zk
