#include "screens/backdrop_screen.h"

#include "flow/campaign_progress.h"
#include "screens/level_up_panel.h"
#include "screens/screen_context.h"
#include "ui/scene_control.h"
#include "world/world.h"

namespace zk {

void BackdropScreen::frame() {
    context_.scenes.drawBackground(context_.screen);
    if (showsLevelUps_) UpdateLevelUpPanel(context_);
}

void IntermissionScreen::enter() {
    AdvanceStage(context_.world);
    context_.world.campaign.currentTerritory = 1;
}

}  // namespace zk
