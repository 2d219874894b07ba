/*
 * Raises one of a territory's levels in three steps spread over frames: choose and pay for the
 * amount, show the rise, then pay out the experience. start() sets the level and the first step
 * and opens the picker for the workers; work() moves step_ on only when the running step reports
 * that it is done.
 */
#include "screens/level_command.h"

#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "world/world.h"

namespace zk {

namespace {

struct LevelTexts {
    const char* pickHelp;
    const char* amountHelp;
    const char* label;
    const char* changeLabel;
};

// By TerritoryLevel.
constexpr LevelTexts kLevelTexts[] = {
    {"開発を実行する部隊か小隊を決定して下さい。", "開発する値を設定して下さい。", "開発", " 開　発 "},
    {"防衛を実行する部隊か小隊を決定して下さい。", "防衛する値を設定して下さい。", "防衛", " 防　衛 "},
    {"研究を実行する部隊か小隊を決定して下さい。", "研究する値を設定して下さい。", "研究", " 研　究 "},
};

// The enum value is the index, unchecked, so the table's rows must keep the order of
// TerritoryLevel.
const LevelTexts& TextsOf(TerritoryLevel level) { return kLevelTexts[static_cast<int>(level)]; }

}  // namespace

void LevelCommand::start(TerritoryLevel level) {
    level_ = level;
    step_ = Step::SetAmount;
    startPicking(TextsOf(level).pickHelp, PickForm::kIntellect);
}

void LevelCommand::work() {
    World& world = context_.world;
    const int t = world.campaign.currentTerritory;
    const LevelTexts& texts = TextsOf(level_);
    switch (step_) {
    case Step::SetAmount: {
        const int cost = LevelCommandCost(WorkerIntellect(world, workers()), amount_);
        drawAmountPanel(texts.amountHelp, texts.label, world.territories.level(t, level_), cost);
        amountSpinner("上昇", 240, 0, LevelRoom(world, t, level_));
        if (confirmAndPay(cost) == AmountAnswer::Confirmed) step_ = Step::ShowRise;
        break;
    }
    case Step::ShowRise:
        if (context_.toolkit.changePanel(world.territories.name(t), texts.changeLabel,
                                         world.territories.level(t, level_), amount_)) {
            context_.sound.playSound(SoundEffect::Power);
            step_ = Step::PayExperience;
        }
        break;
    case Step::PayExperience: {
        const Workers w = workers();
        Shares shares{};
        shares.fill(amount_);
        if (showExperience(100, shares, WorkingPlatoons(world, w))) {
            // The level changes only here, after the last panel. ShowRise reads the level afresh
            // each frame as its starting value, so raising it earlier would show a wrong rise.
            RaiseLevel(world, context_.random, t, level_, w, amount_);
            finishWork();
        }
        break;
    }
    }
}

}  // namespace zk
