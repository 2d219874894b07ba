#pragma once
// The battle between the player's army (side 0, right half, advancing left) and the enemy's
// (side 1, left half, advancing right): setup from the engagement in the campaign values,
// deployment, the frame of fighting, orders, and the end with its write-back into the tables.
// It draws nothing: a screen reads the state and drains the sounds, and tests, tools and an
// automatic player step it without a canvas.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/battle_unit.h"
#include "core/sound_effect.h"

namespace zk {

class RandomSource;
class World;

// The sound effects the fighting asks for, by their effect numbers (those of SoundEffect).
// The blows, deaths and breakthroughs play at most once per frame; the weapons' and spells'
// sounds as often as they are asked for, in order: Magic01 .. Magic27 are 10 .. 36,
// Weapon01 .. Weapon04 are 37 .. 40, each named like the picture it goes with.

enum class Engagement { kNone, kSortie, kInterception, kSuppression };

// The four formation settings an army keeps in its record.
enum class FormationSetting { kShape, kArmyPosition, kGeneralPosition, kSoldiersTakePart };
inline constexpr int kShapeColumn = 0;  // 縦列
inline constexpr int kShapeWings = 1;   // 三翼
inline constexpr int kShapeMassed = 2;  // 密集

// One platoon's bars on the status display.
struct PlatoonGauge {
    int hpPercent = 0;
    int moralePercent = 0;
};

// Everything of a battle that is plain data; copyable, so a benchmark or an automatic player
// can keep a snapshot.
struct BattleState {
    std::array<BattleSide, kBattleSides> sides{};
    std::array<int, kGeneralSlots> menuChoice{-1, -1, -1};
    Engagement engagement = Engagement::kNone;
    int endPhase = 0;
    bool formationPhase = false;
    bool firstOrder = false;
    bool menuOpen = false;
    bool victory = false;  // side 1's commander fell or withdrew
    bool defeat = false;   // side 0's commander fell or withdrew, or the battle could not end
    bool stalemate = false;
    bool attackSound = false;
    bool deathSound = false;
    bool criticalSound = false;
    bool breakSound = false;
    int stalemateFrames = 0;  // frames of fighting without a blow and without a way to meet
    bool struckThisFrame = false;
    int walkFrame = 0;  // the figures' walking animation
};

// Why a battle ended, as the end message explains it.
enum class BattleEnd {
    kNone,
    kEnemyCommanderFell,
    kEnemyCommanderWithdrew,
    kOurCommanderFell,
    kWeWithdrew,  // over the rear edge, by order
    kStalemate,   // given up when neither side could strike
    kBothCommandersFell,
};

class Battle {
public:
    // Fighting time after which a battle in which no blow falls and no figure can close with
    // an enemy is given up as the player's withdrawal: 30 seconds.
    static constexpr int kStalemateFrames = 750;

    Battle(World& world, RandomSource& random) : world_(world), random_(random) {}
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // A new battle from the engagement the strategy phase described in the campaign values.
    void setupBattle();

    // One frame: the fighting while it runs, then the step of the end sequence. A screen
    // runs it in its two halves, with the order menu between them.
    void runFrame();
    // The first half, while the fighting runs: the generals' weapons and spells and the
    // archers' volleys.
    void runActs();
    // The second half: the enemy's command, the orders' lag, movement and blows while the
    // fighting runs; then the step of the end sequence and the frame's sounds.
    void finishFrame();

    BattleState& state() { return state_; }
    const BattleState& state() const { return state_; }
    BattleSide& side(int s) { return state_.sides[s]; }
    const BattleSide& side(int s) const { return state_.sides[s]; }
    BattleUnit& unit(int s, int i) { return state_.sides[s].units[i]; }
    const BattleUnit& unit(int s, int i) const { return state_.sides[s].units[i]; }
    bool fighting() const { return !state_.formationPhase && !state_.menuOpen && !state_.victory && !state_.defeat; }
    int battleTick() const { return battleTick_; }
    void setBattleTick(int tick) { battleTick_ = tick; }

    // --- Formation screen ---
    // Stores the player's setting in his army's record and sets his figures out anew.
    void changeFormation(FormationSetting setting, int value);
    int formation(int s, FormationSetting setting) const;
    // Whether the player decides after the enemy, knowing its formation ("決定（後）").
    bool playerDecidesLast() const;
    void confirmFormation();
    void deployPlayer();
    void deployEnemy(bool choose);

    // --- Order menu ---
    void openOrderMenu();
    // Whether the menu offers the order to platoon p now.
    bool canChooseOrder(int p, int code) const;
    void chooseOrder(int p, int code);
    void confirmOrders();

    // --- End ---
    // The message that waits for the player's click while the end sequence is at its start.
    std::string_view endMessage() const;
    void acknowledgeEndMessage();
    // After the message the end waits for the level-ups of the player's army: whoever shows
    // them answers, each frame, whether they are done. With nobody to show them it goes on.
    void setLevelUpShow(std::function<bool(int army)> show) { showLevelUps_ = std::move(show); }
    // Read off the field as the battle ended; kNone while it goes on.
    BattleEnd endReason() const;
    // The sounds asked for since the last call.
    std::vector<SoundEffect> takeSounds();
    // Set once the outcome has been handed back: the scene is to return to the world map with
    // this menu layer.
    std::optional<int> takeReturnToMap();

    // --- Rules, also used by the weapon and spell effects ---
    void makeUnit(BattleUnit& unit, int general, bool asGeneral) const;
    int countAlive(int s, int platoon, bool withGenerals) const;
    PlatoonGauge platoonGauge(int s, int p) const;
    void simulate();
    void advanceStep(int s, int i, bool attacking);
    void retreatStep(int s, int i);
    void pushBack(int s, int i, int killer, bool physical);
    void killUnit(int s, int i, int killer, bool physical);
    void changeMorale(int s, int i, double d);
    void tacticUpkeep(int s, int i, double d);
    void healUnit(int s, int i, int n);
    bool hitRoll(int s, int a, int d, int skill);
    void physicalDamage(int s, int a, int d, int skill);
    void magicDamage(int s, int a, int d, int skill);
    int effPhysAttack(int s, int i) const;
    int effPhysDefence(int s, int i) const;
    int effMagAttack(int s, int i) const;
    int effMagDefence(int s, int i) const;
    int effAccuracy(int s, int i) const;
    int effEvasion(int s, int i) const;
    void issueOrder(int s, int p, int code, bool withLag);
    void applyPendingOrder(int s, int p);
    void enemyCommand();
    void resetEffect(int s, int p, bool counters, bool arrows);
    // --- Weapons, spells and archery (effects.cpp, archery.cpp) ---
    // One frame of general p's act, for a general whose action lies in 31..80.
    void runEffect(int s, int p);
    // The act is over: the general returns to his platoon's standing order.
    void endEffect(int s, int p);
    // The shooting and the arrows in flight of one side.
    void runArchery(int s);
    int volleyPhase(int s) const { return volleyPhase_[s]; }
    // The lag of an order given by the platoon's general, in frames.
    int orderLag(int s, int p) const;

private:
    // The platoon 0..2 of the side whose general is g, -1 if none.
    int platoonOf(int s, int g) const;
    const PlatoonTraits* traitsOf(int s, const BattleUnit& u) const;
    void readPlatoonTraits(int s, int p);
    void runEffects();
    void runBeam(int p);
    void runRam(int p);
    void runSiegeShot(int p);
    void runAreaSpell(int s, int p);
    void runBuff(int s, int p);
    void runHealing(int s, int p);
    void summonSoldier(int s, int p);
    bool summoningPlaceFree(int s, int u) const;
    // Shows the cell of a 192-pixel spell picture at the burst position; returns the new
    // animation counter.
    int spellAnimation(int s, int p, int picture);
    // After a burst: the next one, or the end once the general's power is spent.
    void nextBurst(int s, int p, int bursts);
    // A blow of the act on an enemy figure that left it with hp: death or a push.
    void afterStrike(int s, int p, int e, bool physical);
    void lowerEnemyDefence(int amount);
    void playSound(SoundEffect sound) { sounds_.push_back(sound); }
    void looseArrows(int s, int group);
    void landArrow(int s, int i);
    void changeMoraleWith(int s, int i, double d, int aliveSoldiers);
    void moraleToAll(int s, double d);
    void breakThrough(int s, int i);
    void fallBackToAdvance(int s, int p);
    void actOf(int s, int i);
    void runEnd();
    void settleOutcome();
    void writeBack();
    void checkStalemate();
    bool canEverEnd() const;
    bool anyCanClose() const;

    World& world_;
    RandomSource& random_;
    BattleState state_;
    int battleTick_ = 0;  // 1..6, carried on from battle to battle
    // 2..7 per side, the archers' volley groups taking turns; carried on from battle to battle.
    std::array<int, kBattleSides> volleyPhase_{2, 2};
    std::vector<SoundEffect> sounds_;
    std::optional<int> returnToMap_;
    std::function<bool(int army)> showLevelUps_;
};

}  // namespace zk
