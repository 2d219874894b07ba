/*
 * Carries a territory command through its three phases: picking the workers, the steps of the
 * derived command in work(), and the level-ups of the army that worked. startPicking() has to come
 * first, finishWork() moves on from the second phase, and frame() returns true only when the
 * picking is cancelled or the level-ups are done. The picked workers are not stored here but read
 * from the organisation screen each time.
 */
#include "screens/territory_command.h"

#include "screens/level_up_panel.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kAmountLabelX = 280;
constexpr int kAmountRight = 360;

}  // namespace

Workers TerritoryCommand::workers() const {
    const int t = context_.world.campaign.currentTerritory;
    return Workers{context_.world.territories.armyAt(t, organisation_.selectedSlot()), organisation_.wholeArmy(),
                   organisation_.selectedPlatoon()};
}

void TerritoryCommand::startPicking(std::string_view help, PickForm form) {
    phase_ = Phase::PickWorkers;
    // Kept as a view, not a copy: the text must outlive the picking.
    pickHelp_ = help;
    pickForm_ = form;
    amount_ = 0;
}

bool TerritoryCommand::frame() {
    switch (phase_) {
    case Phase::PickWorkers:
        DrawMapHelpLine(context_.toolkit, pickHelp_);
        if (organisation_.pickArmy(context_.world.campaign.currentTerritory, pickForm_)) {
            context_.menuLayer.value = Layer::Panel;
            phase_ = Phase::Work;
            return false;
        }
        return context_.mouse.takeRightClick();
    case Phase::Work: work(); return false;
    case Phase::ShowLevelUps: break;
    }
    return context_.levelUps.showArmy(workers().army);
}

void TerritoryCommand::drawAmountPanel(std::string_view help, std::string_view label, int value, int cost) {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(270, 180, 100, 120);
    DrawMapHelpLine(context_.toolkit, help);
    toolkit.drawShadowText(kAmountLabelX, 190, label);
    toolkit.drawNumber(0, kAmountRight, 190, value);
    toolkit.drawShadowText(kAmountLabelX, 210, "費用");
    toolkit.drawNumber(0, kAmountRight, 210, cost);
}

void TerritoryCommand::amountSpinner(std::string_view label, int labelY, int min, int max) {
    context_.toolkit.drawShadowText(kAmountLabelX, labelY, label);
    context_.toolkit.digitSpinner(320, 240, amount_, min, max, Layer::Panel);
}

TerritoryCommand::AmountAnswer TerritoryCommand::answerAmountPanel(int cost, bool possible) {
    // Funds equal to the cost are enough: 300 pays for 300. An amount of 0 never passes, even at
    // no cost.
    const bool enabled = amount_ > 0 && context_.world.funds.get() >= cost && possible;
    if (context_.toolkit.button(280, 270, 80, 20, "　 決定 　", Layer::Panel, enabled) == ButtonResult::Clicked)
        return AmountAnswer::Confirmed;
    if (context_.mouse.takeRightClick()) {
        // Drops the selection so that the player picks anew; amount_ is not touched here.
        organisation_.reset();
        phase_ = Phase::PickWorkers;
        return AmountAnswer::SteppedBack;
    }
    return AmountAnswer::Waiting;
}

void TerritoryCommand::pay(int cost) {
    context_.sound.playSound(SoundEffect::Power);
    // Nothing here checks the funds; the caller relies on the enabled test in answerAmountPanel().
    context_.world.funds.add(-cost);
    context_.menuLayer.value = Layer::Message;
}

TerritoryCommand::AmountAnswer TerritoryCommand::confirmAndPay(int cost) {
    // possible stays at its default of true; a command with a further condition has to call
    // answerAmountPanel() and pay() itself.
    const AmountAnswer answer = answerAmountPanel(cost);
    if (answer == AmountAnswer::Confirmed) pay(cost);
    return answer;
}

bool TerritoryCommand::showChanges(std::string_view label, const std::array<ChangeRow, kPlatoonsPerArmy>& rows,
                                   int count) {
    Toolkit& toolkit = context_.toolkit;
    // The rows are the working generals, named as the player named them.
    if (count == 1) return toolkit.changePanel(Typed(rows[0].label), label, rows[0].before, rows[0].change);
    if (count == 2) return toolkit.changeListPanel(label, {rows[0], rows[1]});
    // Every count other than 1 and 2 ends up here and shows three rows.
    return toolkit.changeListPanel(label, {rows[0], rows[1], rows[2]});
}

bool TerritoryCommand::showExperience(int base, const Shares& shares, int count) {
    const World& world = context_.world;
    const Workers w = workers();
    std::array<ChangeRow, kPlatoonsPerArmy> rows{};
    // The rows are worked out anew in each frame from the current experience, so it must not be
    // paid before the panel is clicked, or the values shown would move. A base of 10 and a share
    // of 3 pass 30 to ExperienceIncrease().
    for (int i = 0; i < kPlatoonsPerArmy; ++i) {
        const int g = WorkingLeader(world, w, i);
        rows[static_cast<size_t>(i)] =
            ChangeRow{world.generals.name(g), world.generals.at(g).experience / 100,
                      ExperienceIncrease(world, g, base * shares[static_cast<size_t>(i)]), true};
    }
    return showChanges("経 験 値", rows, count);
}

}  // namespace zk
