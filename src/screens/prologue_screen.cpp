#include "screens/prologue_screen.h"

#include "screens/screen_context.h"
#include "strategy/stage_setup.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kCommandersArmy = 1;
constexpr int kCommandersLevel = 1;

}  // namespace

void PrologueScreen::enter() {
    phase_ = Phase::Narration;
    narration_.restart();
    wizard_.reset();
    // Only a click, which ends the narration, is taken while it scrolls.
    context_.menuLayer.value = Layer::Message;
}

void PrologueScreen::frame() {
    context_.scenes.drawBackground(context_.screen);
    if (phase_ == Phase::Leaving) return;  // the fade to the world map shows the bare picture
    if (phase_ == Phase::Narration) {
        if (!narration_.frame(context_.toolkit, PrologueNarration(), "")) return;
        phase_ = Phase::Creation;
        context_.menuLayer.value = Layer::Panel;
        wizard_.open(GeneralCreationWizard::Mode::Commander, kCommandersArmy, kCommandersLevel);
    }
    if (!wizard_.frame()) return;
    phase_ = Phase::Leaving;
    World& world = context_.world;
    SetupStage(world, context_.random, world.campaign.stage);
    context_.scenes.requestScene(Scene::WorldMap);
    context_.menuLayer.value = Layer::Screen;
}

}  // namespace zk
