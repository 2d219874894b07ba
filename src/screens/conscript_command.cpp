/*
 * Takes a conscription through three displays: the amount and its cost, the soldiers each leader
 * gains, and the experience earned. Each call of work() draws the step in step_ and moves on once
 * that step reports it is finished. The shares are not stored but worked out again on each call
 * from the world and amount_, so both must stay unchanged until the last step ends.
 */
#include "screens/conscript_command.h"

#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "world/world.h"

namespace zk {

void ConscriptCommand::start() {
    step_ = Step::SetAmount;
    startPicking("徴兵を実行する部隊か小隊を決定して下さい。", PickForm::kRoom);
}

void ConscriptCommand::work() {
    World& world = context_.world;
    const Workers w = workers();
    switch (step_) {
    case Step::SetAmount: {
        const int room = ConscriptRoom(world, w);
        const int cost = ConscriptCost(world, w, amount_);
        drawAmountPanel("徴兵する値を設定して下さい。", "最大", room, cost);
        amountSpinner("徴兵", 240, 0, room);
        if (confirmAndPay(cost) == AmountAnswer::Confirmed) step_ = Step::ShowSoldiers;
        break;
    }
    case Step::ShowSoldiers: {
        const Shares shares = ConscriptShares(world, w, amount_);
        std::array<ChangeRow, kPlatoonsPerArmy> rows{};
        for (int i = 0; i < kPlatoonsPerArmy; ++i) {
            const int g = WorkingLeader(world, w, i);
            rows[static_cast<size_t>(i)] =
                ChangeRow{world.generals.name(g), world.soldiers.count(g), shares[static_cast<size_t>(i)], true};
        }
        const int count = WorkingPlatoons(world, w);
        // One platoon takes the whole amount.
        if (count == 1) rows[0].change = amount_;
        if (showChanges(" 兵　数 ", rows, count)) {
            context_.sound.playSound(SoundEffect::Power);
            step_ = Step::PayExperience;
        }
        break;
    }
    case Step::PayExperience:
        if (showExperience(100, ConscriptShares(world, w, amount_), WorkingPlatoons(world, w))) {
            // The soldiers are added only after both displays: added earlier, the counts and
            // shares shown would come from platoons that are already filled.
            Conscript(world, context_.random, w, amount_);
            finishWork();
        }
        break;
    }
}

}  // namespace zk
