/*
 * Puts the war rules on the world map. The sortie is a small state machine here, from army pick to
 * target to message, while an engagement is kept in the War object: runEngagement asks it for the
 * current step, show draws that step, and the player's reply goes back to War. The step War
 * returns then passes through follow, which sets the menu layer and starts a battle or requests a
 * scene. The organisation screen is shared by both army picks and is reset after each.
 */
#include "screens/war_view.h"

#include "screens/battle_screen.h"
#include "screens/organisation_screen.h"
#include "screens/screen_context.h"
#include "screens/territory_labels.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kHelpX = 145;
constexpr int kDefenceHelpX = 150;  // the help over the interception and suppression picker
constexpr int kHelpY = 10;
constexpr int kAnswerY = 250;
constexpr int kNoX = 320;

// The two questions of an assault share their frame. The next defender's count of beaten
// armies follows its line; the plunder's gain stands inside the parentheses of its line.
struct QuestionLayout {
    int panelX;
    int panelWidth;
    int headingX;  // 0: centred on the screen
    int textX;
    int valueRight;
    int valueY;
    int yesX;
    int answerWidth;
};
// In both layouts the yes button ends where the no button begins, at kNoX: 220 + 100 and 260 + 60
// both give 320. A change to yesX or answerWidth has to keep that sum.
constexpr QuestionLayout kNextDefenderLayout{210, 220, 0, 260, 299, 231, 220, 100};
constexpr QuestionLayout kPlunderLayout{200, 240, 280, 210, 425, 230, 260, 60};

// A negative layerAfter means the step has no layer of its own, and the caller's choice is kept.
Layer LayerAfter(const WarStep& step, Layer kept) {
    return step.layerAfter < 0 ? kept : static_cast<Layer>(step.layerAfter);
}

}  // namespace

WarView::WarView(ScreenContext& context, OrganisationScreen& organisation)
    : context_(context), organisation_(organisation), war_(context.world, context.random) {}

void WarView::helpLine(int x, std::string_view text) { context_.toolkit.drawBackedText(x, kHelpY, text); }

void WarView::forget() {
    war_.forget();
    // sortieMessage_ can stay as it is, since it is read only in the Message state, which is
    // entered right after it is assigned.
    sortie_ = Sortie::Closed;
}

void WarView::openSortie() {
    const World& world = context_.world;
    // Only slot 0 is tested. With no army there the click does nothing, and the layer and the
    // sortie state stay untouched.
    if (world.territories.armyAt(world.campaign.currentTerritory, 0) == 0) return;
    context_.menuLayer.value = Layer::Panel;
    sortie_ = Sortie::PickArmy;
}

void WarView::runSortie() {
    CampaignState& campaign = context_.world.campaign;
    switch (sortie_) {
    case Sortie::Closed: break;
    case Sortie::PickArmy:
        helpLine(kHelpX, "出陣する部隊を決定して下さい。");
        if (organisation_.pickArmy(campaign.currentTerritory, PickForm::kSortie)) {
            // The slot is read before reset(), which prepares the shared picker for its next use.
            campaign.sortieArmySlot = organisation_.selectedSlot();
            organisation_.reset();
            sortie_ = Sortie::PickTarget;
        } else if (context_.mouse.takeRightClick()) {
            organisation_.reset();
            context_.menuLayer.value = Layer::Screen;
            sortie_ = Sortie::Closed;
        }
        break;
    case Sortie::PickTarget: {
        helpLine(kHelpX, "自領を選択すると移動、敵領を選択すると戦闘になります。");
        const int target = ShowLabels(context_, LabelMode::Neighbours);
        if (target != 0) {
            // ShowLabels has already stored the target as the campaign's battleTerritory by the
            // time War is told of it.
            const WarStep step = war_.sendArmy(target);
            if (step.ask == WarAsk::Message) {
                // The step is kept because its message stays up over later frames, when this local
                // one is gone.
                sortieMessage_ = step;
                sortie_ = Sortie::Message;
            } else {
                sortie_ = Sortie::Closed;
                // follow comes before the test below, because it may set the layer itself and the
                // Panel layer has to win when the step asks for nothing.
                follow(step);
                // With nobody to defend the target the occupation's question follows at once.
                if (step.ask == WarAsk::Nothing) context_.menuLayer.value = Layer::Panel;
            }
        } else if (context_.mouse.takeRightClick()) {
            // Goes back one stage only. The layer stays on Panel, which the army pick uses too; a
            // second right click there closes the sortie.
            sortie_ = Sortie::PickArmy;
        }
        break;
    }
    case Sortie::Message:
        // A step without its own layer falls back to Screen here, since the sortie raised the
        // layer to Panel; show() keeps the current layer instead.
        if (context_.toolkit.messagePanel(sortieMessage_.text, LayerAfter(sortieMessage_, Layer::Screen))) {
            // A move ends the sortie; a full territory sends the player back to the targets.
            sortie_ = war_.acknowledge().ask == WarAsk::Done ? Sortie::Closed : Sortie::PickTarget;
        }
        break;
    }
}

void WarView::enemyArmyActs() {
    const World& world = context_.world;
    // The enemy acts in the left operand, so battleTerritory is read only after the action. The
    // layer rises to Panel only for an attack on a territory of owner 0, the player's side; an
    // attack on another owner leaves it alone.
    if (war_.enemyArmyAct() == EnemyAction::Attacks && world.territories.at(world.campaign.battleTerritory).owner == 0)
        context_.menuLayer.value = Layer::Panel;
}

void WarView::runEngagement() {
    const CampaignState& campaign = context_.world.campaign;
    // Nothing is asked of War once the game is over or while the scene changes, so a step that
    // requests a scene is not followed again during the transition.
    if (!campaign.engagementOpen() || campaign.isGameOver() || context_.scenes.transitionInProgress()) return;
    show(war_.step());
}

void WarView::show(const WarStep& step) {
    Toolkit& toolkit = context_.toolkit;
    // The territory being fought over stays named on the map under whatever the step shows;
    // an invasion names where the invaders come from as well.
    if (step.territory != 0 && step.ask != WarAsk::PickArmy) {
        const World& world = context_.world;
        // A current territory with a nonzero owner is not the player's, so the attack comes from
        // there and both sides are named. With owner 0 the player is attacking and only the battle
        // territory is named.
        const bool invaded = world.territories.at(world.campaign.currentTerritory).owner != 0;
        ShowLabels(context_, invaded ? LabelMode::Engagement : LabelMode::BattleTerritory);
    }
    switch (step.ask) {
    case WarAsk::Message:
        // The panel returns true once it is dismissed. Only then is War told, and the step it
        // answers with is followed at once.
        if (toolkit.messagePanel(step.text, LayerAfter(step, context_.menuLayer.value))) follow(war_.acknowledge());
        break;
    case WarAsk::Question: drawQuestion(step); break;
    case WarAsk::FundsChange:
        if (toolkit.changePanel(step.text, step.label, step.before, step.value)) follow(war_.acknowledge());
        break;
    case WarAsk::PickArmy:
        helpLine(kDefenceHelpX, step.text);
        if (organisation_.pickArmy(step.territory, PickForm::kDefence)) {
            const int slot = organisation_.selectedSlot();
            organisation_.reset();
            follow(war_.pickArmy(slot));
        }
        break;
    case WarAsk::Clash: ShowLabels(context_, LabelMode::Engagement); break;
    case WarAsk::StageClear: drawStageClear(step); break;
    case WarAsk::Nothing: break;
    // The steps left over, such as a battle or a change of scene, have nothing to draw and are
    // followed without waiting for the player.
    default: follow(step); break;
    }
}

void WarView::drawQuestion(const WarStep& step) {
    Toolkit& toolkit = context_.toolkit;
    // An empty label marks the plunder question. The next defender's question has one, drawn after
    // its number.
    const QuestionLayout& at = step.label.empty() ? kPlunderLayout : kNextDefenderLayout;
    // The answers wait on the panel's layer, whichever way the engagement came here.
    context_.menuLayer.value = Layer::Panel;
    toolkit.drawPanel(at.panelX, 200, at.panelWidth, 80);
    if (at.headingX == 0)
        toolkit.drawCentredText(210, step.heading);
    else
        toolkit.drawShadowText(at.headingX, 210, step.heading);
    toolkit.drawShadowText(at.textX, 230, step.text);
    toolkit.drawNumber(0, at.valueRight, at.valueY, step.value);
    if (!step.label.empty()) toolkit.drawShadowText(310, 230, step.label);
    const ButtonResult yes = toolkit.button(at.yesX, kAnswerY, at.answerWidth, 20, step.yes, Layer::Panel, true);
    const ButtonResult no = toolkit.button(kNoX, kAnswerY, at.answerWidth, 20, step.no, Layer::Panel, true);
    if (yes == ButtonResult::Hovered && !step.yesHelp.empty()) helpLine(kHelpX, step.yesHelp);
    if (no == ButtonResult::Hovered && !step.noHelp.empty()) helpLine(kHelpX, step.noHelp);
    // At most one answer is passed on in a frame, because each call to answer moves War to its
    // next step.
    if (yes == ButtonResult::Clicked)
        follow(war_.answer(true));
    else if (no == ButtonResult::Clicked)
        follow(war_.answer(false));
}

void WarView::drawStageClear(const WarStep& step) {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(240, 210, 160, 60);
    toolkit.drawCentredText(220, step.heading);
    toolkit.drawShadowText(270, 240, step.label);
    toolkit.drawNumber(0, 360, 240, step.value);
    // Either button goes on; both clicks of one frame are used up.
    const bool left = context_.mouse.takeLeftClick();
    // Both clicks are taken into variables first, since calling them inside the || would skip the
    // right one whenever the left was pressed.
    const bool right = context_.mouse.takeRightClick();
    if (left || right) follow(war_.acknowledge());
}

void WarView::follow(const WarStep& step) {
    // The layer is set before the switch, so anything StartBattle or a scene request does comes
    // after it. For other steps the layer is all that changes here, and a later frame shows what
    // War asks next.
    context_.menuLayer.value = LayerAfter(step, context_.menuLayer.value);
    switch (step.ask) {
    case WarAsk::Battle: StartBattle(context_); break;
    case WarAsk::ToIntermission: context_.scenes.requestScene(Scene::Intermission); break;
    case WarAsk::ToEnding: context_.scenes.requestScene(Scene::Ending); break;
    default: break;
    }
}

}  // namespace zk
