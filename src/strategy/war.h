#pragma once
// The war on the map: the player's sorties and assaults with their conquest and plunder, the
// enemy armies' turn, invasions, rebellions and the clashes between enemy factions. These are
// the rules only: the world-map screen drives them frame by frame and shows what each call
// says it must show or ask next. The battles themselves are set up and fought by the battle
// scene from the campaign values these rules leave behind.
#include <string_view>

namespace zk {

class RandomSource;
class World;

// Each plunder adds five percentage points (in hundredths) to the chance of rebellion.
inline constexpr int kPlunderRebellion = 500;

// What the screen must show or do next.
enum class WarAsk {
    Nothing,         // nothing waits for the player; call step() again next frame
    Message,         // a message panel with `text`, waiting for a click: acknowledge()
    Question,        // `heading`, a line of `text`, `value` and `label`, and two answers: answer()
    FundsChange,     // the change panel `text` with `label`, `before` and `value`: acknowledge()
    PickArmy,        // help line `text` over the army picker of `territory`: pickArmy()
    Clash,           // two enemy factions clash: the labels of both territories, nothing to click
    StageClear,      // `heading`, then `label` and the bonus `value`: acknowledge() on a click
    Battle,          // the campaign values name a battle: set it up and go to the battle scene
    ToIntermission,  // the stage is cleared: on to the next stage's intermission
    ToEnding,        // the last stage is cleared: on to the ending
    Done,            // the engagement or the command is over
};

struct WarStep {
    WarAsk ask = WarAsk::Nothing;
    std::string_view heading;
    std::string_view text;
    std::string_view label;
    std::string_view yes;
    std::string_view no;
    std::string_view yesHelp;  // help lines while an answer is hovered
    std::string_view noHelp;
    int value = 0;
    int before = 0;
    int territory = 0;    // the picker's territory, or the one being fought over, marked on the map
    int layerAfter = -1;  // the menu layer to leave behind once the step is taken; -1 keeps it
};

inline WarStep StepOf(WarAsk ask, int layerAfter = -1) {
    WarStep step;
    step.ask = ask;
    step.layerAfter = layerAfter;
    return step;
}

inline WarStep MessageOf(std::string_view text, int layerAfter) {
    WarStep step = StepOf(WarAsk::Message, layerAfter);
    step.text = text;
    return step;
}

// What an enemy army did with its action.
enum class EnemyAction {
    Reinforced,  // moved to a neighbour of its own faction
    Attacks,     // an engagement has started against battleTerritory (the player's: menu layer 2)
    Worked,      // worked at home, platoon by platoon
};

// The first army slot of battleTerritory whose army has a leader and is ready, -1 if none.
int FirstReadyDefender(const World& world);

// The ready army with a leader that has the most soldiers in territory t (ties to the later
// slot), -1 if none.
int StrongestReadyArmy(const World& world, int t);

class War {
public:
    War(World& world, RandomSource& random) : world_(world), random_(random) {}
    War(const War&) = delete;
    War& operator=(const War&) = delete;

    // --- The sortie command ---
    // The army in slot sortieArmySlot of the current territory is sent to the neighbour
    // `target`: into an own territory it moves (a message first), into an enemy territory
    // the assault begins with a battle against the strongest ready army there. Where no army
    // stands ready to defend there is no battle: the occupation follows on the map.
    WarStep sendArmy(int target);

    // --- The enemy turn ---
    // The army in slot engagedArmySlot of the current (enemy) territory acts once.
    EnemyAction enemyArmyAct();

    // --- Engagements ---
    // Each frame while engagementPhase is 1, gameOver is 0 and no scene transition is in
    // progress: the assault, the occupation and the stage clear, an invasion, a rebellion or
    // a clash, by the owners of the current and the battle territory.
    WarStep step();
    // The player's reply to what step() or sendArmy() last showed.
    WarStep acknowledge();
    WarStep answer(bool yes);
    WarStep pickArmy(int slot);

    // A new game, a loaded one or a new stage: nothing of an earlier engagement is kept.
    void forget();

private:
    enum class Waiting {
        None,
        Moved,
        Full,
        NextDefender,
        Plunder,
        Plundered,
        StageClear,
        Alert,
        InterceptionWon,
        SuppressionWon,
        Lost,
        Picker,
    };

    WarStep assaultStep();
    WarStep occupationStep();
    WarStep stageClearStep();
    WarStep defenceStep(bool rebellion);
    WarStep clashStep();
    WarStep wait(Waiting waiting, WarStep step);

    void completeMove();
    WarStep fightNextDefender();
    WarStep withdraw();
    WarStep plunderQuestion() const;
    WarStep plunderedPanel() const;
    WarStep occupy();
    WarStep clearStage();
    WarStep loseTerritory();
    WarStep endSuccessfulDefence(bool rebellion);
    void workAtHome(int army);
    void settleClash();

    World& world_;
    RandomSource& random_;
    Waiting waiting_ = Waiting::None;
    int conquestState_ = 0;
    int plunderBefore_ = 0;
    int plunderGain_ = 0;
    bool alertShown_ = false;
    int clashFrame_ = -1;
};

}  // namespace zk
