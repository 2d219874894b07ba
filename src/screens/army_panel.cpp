/*
 * Runs the panel one frame at a time as a small state machine over three flags. With none set the
 * force list shows; a pick there opens the platoon detail, from which moving switches to the
 * destination choice and dismissing lays a question over the detail. The selection itself is held
 * by the organisation screen, which the list, the detail and the dismissal all go through. A right
 * click is looked at last in a frame and undoes one step.
 */
#include "screens/army_panel.h"

#include "screens/organisation_screen.h"
#include "screens/panel_parts.h"
#include "screens/platoon_panels.h"
#include "screens/screen_context.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

// The general who can be dismissed, or moved outside the world map, only from standby; on the
// world map he cannot be moved at all.
constexpr int kCommander = 1;
constexpr int kButtonY = 275;
constexpr int kButtonWidth = 50;
constexpr int kHelpX = 20;
constexpr int kHelpY = 60;
constexpr int kDetailY = 85;

}  // namespace

void ArmyPanel::update() {
    if (territory_ != 0 && run(territory_)) territory_ = 0;
}

bool ArmyPanel::run(int t) {
    if (choosingDestination_) {
        DrawMapHelpLine(context_.toolkit, "所属の移動先を決定してください。");
        // With platoonShown_ already cleared, the next frame is back at the list.
        if (organisation_.chooseDestination(t)) choosingDestination_ = false;
    } else if (platoonShown_) {
        runDetail(t);
    } else if (organisation_.showForces(t)) {
        platoonShown_ = true;
    }
    return stepBack();
}

void ArmyPanel::runDetail(int t) {
    Toolkit& toolkit = context_.toolkit;
    const World& world = context_.world;
    const int g = organisation_.pickedGeneral(t);
    if (g == 0) {
        // The platoon shown has gone (the turn moved on under the panel): back to the list.
        platoonShown_ = false;
        return;
    }
    const bool standby = organisation_.standbyPicked();
    const bool current = t == world.campaign.currentTerritory;
    if (current) {
        // Under the detail panels, which write the help and item lines on them.
        DrawHelpPanels(toolkit);
        toolkit.drawPanel(425, kButtonY, 200, 20);
    }
    // Only the current territory's platoons take orders; elsewhere they are only described.
    panels_.show(g, kDetailY, current);
    if (!current) return;
    panels_.equipment.frame(g);

    const bool onWorldMap = context_.scenes.currentScene() == Scene::WorldMap;
    // On the world map a platoon must be off standby and its general ready; elsewhere standby
    // platoons can move too, and readiness is not asked.
    const bool movable =
        onWorldMap ? g != kCommander && !standby && world.generals.at(g).ready != 0 : g != kCommander || standby;
    const int army = world.territories.armyAt(t, organisation_.selectedSlot());
    const int platoon = organisation_.selectedPlatoon();
    struct Offer {
        int x;
        const char* label;
        bool enabled;
        const char* help;
    };
    // The order matters, as the switch below acts on the index. For the next platoon the limit is
    // tested before leaderAt, so no place past the army's last is read.
    const Offer offers[] = {
        {425, " 移動 ", movable, "この小隊の所属を移動させます。"},
        {475, " 解雇 ", g != kCommander || standby, "この小隊を解雇します。"},
        {525, "　←　", !standby && platoon > 0, "同じ部隊の前の小隊を表示します。"},
        {575, "　→　", !standby && platoon + 1 < kPlatoonsPerArmy && world.armies.leaderAt(army, platoon + 1) != 0,
         "同じ部隊の次の小隊を表示します。"},
    };
    for (int i = 0; i < 4; ++i) {
        const Offer& offer = offers[i];
        const ButtonResult result =
            toolkit.button(offer.x, kButtonY, kButtonWidth, 20, offer.label, Layer::Panel, offer.enabled);
        if (result == ButtonResult::Hovered) toolkit.drawBackedText(kHelpX, kHelpY, offer.help);
        if (result != ButtonResult::Clicked) continue;
        switch (i) {
        case 0:
            platoonShown_ = false;
            choosingDestination_ = true;
            break;
        case 1:
            // The question's buttons are on Layer::Choice; each way out of the question sets
            // another layer.
            context_.menuLayer.value = Layer::Choice;
            confirmingDismissal_ = true;
            break;
        case 2: organisation_.stepPlatoon(-1); break;
        default: organisation_.stepPlatoon(1); break;
        }
    }
    if (confirmingDismissal_) runDismissal(t);
    panels_.shop.frame(g);
}

void ArmyPanel::runDismissal(int t) {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    toolkit.drawPanel(255, 210, 130, 60);
    toolkit.drawShadowText(260, 220, " 解雇しますか？ ");
    if (toolkit.button(260, 240, 60, 20, "  はい  ", Layer::Choice, true) == ButtonResult::Clicked) {
        Dismiss(world, t, organisation_.pick());
        // With an army still in slot 0 the panel returns to its list; with none it closes, and
        // territory_ 0 stops update from running it.
        if (world.territories.armyAt(t, 0) != 0) {
            context_.menuLayer.value = Layer::Panel;
        } else {
            context_.menuLayer.value = Layer::Screen;
            territory_ = 0;
        }
        organisation_.reset();
        platoonShown_ = false;
        confirmingDismissal_ = false;
    } else if (toolkit.button(320, 240, 60, 20, " いいえ ", Layer::Choice, true) == ButtonResult::Clicked) {
        context_.menuLayer.value = Layer::Panel;
        confirmingDismissal_ = false;
    }
}

bool ArmyPanel::stepBack() {
    // While a message is up the right click is not taken here.
    if (context_.menuLayer.value == Layer::Message || !context_.mouse.takeRightClick()) return false;
    if (choosingDestination_) {
        choosingDestination_ = false;
        platoonShown_ = true;
    } else if (confirmingDismissal_) {
        // Tested before platoonShown_, which is still set under the question.
        confirmingDismissal_ = false;
        context_.menuLayer.value = Layer::Panel;
    } else if (platoonShown_) {
        platoonShown_ = false;
    } else {
        context_.menuLayer.value = Layer::Screen;
        organisation_.reset();
        return true;
    }
    return false;
}

}  // namespace zk
