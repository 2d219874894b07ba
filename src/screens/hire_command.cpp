/*
 * Carries a hire through four steps: setting the level, shaping the general through the plugged-in
 * hiringStep_, a message, and the experience for those who hired him. work runs the current step
 * and moves step_ on when that step reports its end. The cost and the platoon count are fixed
 * before the general exists and used after he is made.
 */
#include "screens/hire_command.h"

#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "strategy/general_creation.h"
#include "world/world.h"

namespace zk {

void HireCommand::start() {
    step_ = Step::SetLevel;
    startPicking("雇用を実行する部隊か小隊を決定して下さい。", PickForm::kCharm);
}

void HireCommand::work() {
    World& world = context_.world;
    const Workers w = workers();
    switch (step_) {
    case Step::SetLevel: {
        const int highest = HireMaxLevel(world, w);
        cost_ = HireCost(amount_, WorkerCharm(world, w));
        drawAmountPanel("雇用する小隊のレベルを設定して下さい。", "最大", highest, cost_);
        amountSpinner("Ｌｖ", 241, 1, highest);
        // A hire needs one of the player's general records free as well as the money; it is
        // paid once the general is made.
        const AmountAnswer answer = answerAmountPanel(cost_, HasRoomForGeneral(world));
        if (answer == AmountAnswer::Confirmed) {
            // Counted before the hire, because a general who joins this army would change the
            // count and with it the shares of experience.
            platoons_ = world.armies.platoonCount(w.army);
            step_ = Step::ShapeGeneral;
        } else if (answer == AmountAnswer::SteppedBack) {
            context_.menuLayer.value = Layer::Panel;
            amount_ = 0;
        }
        break;
    }
    case Step::ShapeGeneral: {
        // Without a plugged-in step this counts as stepping back, so the command returns to the
        // level.
        const HiringAnswer answer = hiringStep_ ? hiringStep_(w.army, amount_) : HiringAnswer::SteppedBack;
        if (answer == HiringAnswer::Hired) {
            // Paid on Hired alone; stepping back from the creation costs nothing and keeps the
            // level chosen.
            pay(cost_);
            step_ = Step::ShowHired;
        } else if (answer == HiringAnswer::SteppedBack) {
            step_ = Step::SetLevel;
        }
        break;
    }
    case Step::ShowHired:
        if (context_.toolkit.messagePanel("雇用しました", Layer::Message)) {
            context_.sound.playSound(SoundEffect::Power);
            step_ = Step::PayExperience;
        }
        break;
    case Step::PayExperience:
        // The reward is given once, when showExperience returns true, and finishWork follows it at
        // once.
        if (showExperience(500, HireShares(w, platoons_, amount_), HiringPlatoons(w, platoons_))) {
            RewardHire(world, context_.random, w, platoons_, amount_);
            finishWork();
        }
        break;
    }
}

}  // namespace zk
