/*
 * Runs the stop between two stages. Entering builds the next stage in the world and closes
 * whatever was open; after that each frame draws the background, header and three buttons, with
 * the briefing or the army panel on demand. Both of these raise the shared menu layer when opened
 * and put it back to Layer::Screen when done, so the buttons of the screen answer again.
 */
#include "screens/intermission_screen.h"

#include "screens/screen_context.h"
#include "screens/story_texts.h"
#include "strategy/stage_setup.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kCommander = 1;
constexpr int kLastStage = 5;

}  // namespace

void IntermissionScreen::enter() {
    World& world = context_.world;
    const int stage = world.campaign.stage;
    // Stages 1 to 4 lead to the next one, so 3 gives 4; stage 5 and values outside the range, such
    // as 0, give 1.
    SetupStage(world, context_.random, stage >= 1 && stage < kLastStage ? stage + 1 : 1);
    briefingShown_ = false;
    formationOpen_ = false;
    briefing_.restart();
    context_.menuLayer.value = Layer::Screen;
}

void IntermissionScreen::frame() {
    context_.scenes.drawBackground(context_.screen);
    const World& world = context_.world;
    // The flag is tested first, so the scroll advances only while it is shown. Its frame returning
    // true ends the briefing.
    if (briefingShown_ &&
        briefing_.frame(context_.toolkit, BriefingOf(world.campaign.stage), world.generals.name(kCommander))) {
        briefingShown_ = false;
        context_.menuLayer.value = Layer::Screen;
    }
    drawHeader();
    runButtons();
    if (formationOpen_) runFormationPanel();
}

void IntermissionScreen::drawHeader() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(15, 10, 120, 20);
    ui.drawPanel(15, 35, 610, 20);
    ui.drawPanel(435, 60, 190, 20);
    ui.drawShadowText(15, 10, "　　編制画面　　");
    ui.drawShadowText(480, 61, "Stage");
    ui.drawShadowText(535, 60, "資金");
    ui.drawNumber(0, 480, 60, context_.world.campaign.stage);
    ui.drawNumber(0, 615, 60, context_.world.funds.get());
}

void IntermissionScreen::runButtons() {
    Toolkit& ui = context_.toolkit;
    struct Offer {
        int x;
        const char* label;
        const char* help;
    };
    constexpr Offer kOffers[] = {
        {15, "　　現在状況　　", "現在の状況を確認します。"},
        {260, "　　部隊編制　　", "このステージの初期部隊を編制します。"},
        {505, "　　編制終了　　", "編制を終了して政略マップへ移ります。"},
    };
    for (int i = 0; i < 3; ++i) {
        const Offer& offer = kOffers[i];
        const ButtonResult result = ui.button(offer.x, 35, 120, 20, offer.label, Layer::Screen, true);
        // A clicked button passes this test too, so its help text is still drawn in the frame of
        // the click.
        if (result == ButtonResult::None) continue;
        ui.drawBackedText(145, 10, offer.help);
        if (result != ButtonResult::Clicked) continue;
        switch (i) {
        case 0:
            context_.menuLayer.value = Layer::Message;
            briefingShown_ = true;
            break;
        case 1:
            context_.menuLayer.value = Layer::Panel;
            formationOpen_ = true;
            break;
        case 2: finishFormation(); break;
        }
    }
}

void IntermissionScreen::runFormationPanel() {
    // The stage's armies all start in its first territory, which the setup made current.
    if (!armyPanel_.run(context_.world.campaign.currentTerritory)) return;
    formationOpen_ = false;
    context_.menuLayer.value = Layer::Screen;
}

void IntermissionScreen::finishFormation() {
    World& world = context_.world;
    context_.scenes.requestScene(Scene::WorldMap);
    // The army panel works on this same object, so a pick left unfinished there is dropped before
    // leaving.
    organisation_.reset();
    // The generals who start the stage in an army count towards the bonus screen's tally.
    for (int g = 2; g <= kLastPlayerGeneral; ++g) {
        if (world.generals.exists(g) && world.generals.at(g).standbyOrder == 0) ++world.campaign.fieldedGeneralTally;
    }
}

}  // namespace zk
