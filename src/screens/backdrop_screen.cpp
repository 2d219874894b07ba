/*
 * Draws the scene's background and, if constructed to, runs the level-up panel after it.
 */
#include "screens/backdrop_screen.h"

#include "screens/level_up_panel.h"
#include "screens/screen_context.h"
#include "ui/scene_control.h"

namespace zk {

void BackdropScreen::frame() {
    context_.scenes.drawBackground(context_.screen);
    if (showsLevelUps_) UpdateLevelUpPanel(context_);
}

}  // namespace zk
