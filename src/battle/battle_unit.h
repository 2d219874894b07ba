#pragma once
// One figure on the battlefield and the plain data of a battle in progress, laid out so that a
// screen can draw it and a test or tool can set it up by hand.
#include <array>
#include <cstdint>
#include <string_view>

namespace zk {

inline constexpr int kBattleSides = 2;
inline constexpr int kBattleSlots = 100;  // per side: slots 0..2 the generals, 3..99 the soldiers
inline constexpr int kGeneralSlots = 3;
inline constexpr int kFirstSoldierSlot = 3;
inline constexpr int kFieldWidth = 640;
inline constexpr int kRowHeight = 15;  // one row line, one 段
inline constexpr int kTopRowY = 75;
inline constexpr int kBottomRowY = 435;
inline constexpr double kFullMorale = 100.0;

// Order codes: the standing orders are negative; 1..40 the tactics and weapons, 41..80 the
// spells of the skill catalogue.
inline constexpr int kAdvance = -1;  // 前進
inline constexpr int kDefend = -2;   // 防御
inline constexpr int kRetreat = -3;  // 後退
inline constexpr int kFullAdvance = 1;
inline constexpr int kGuardedAdvance = 2;
inline constexpr int kFullRetreat = 3;
inline constexpr int kGuardedRetreat = 4;
inline constexpr int kRecoverHp = 5;
inline constexpr int kRecoverMorale = 6;
inline constexpr int kArchery = 7;
inline constexpr int kQuickAdvance = 8;  // 8..10 turn into -1..-3 when issued
inline constexpr int kQuickRetreat = 10;
inline constexpr int kQuickOrderMp = 5;
inline constexpr int kTortoise = 11;  // 亀甲前進
inline constexpr int kAbsoluteDefence = 12;
inline constexpr int kFirstWeapon = 31;  // 破城槌, 投石器, 床子弩
inline constexpr int kLastWeapon = 33;
inline constexpr int kBatteringRam = 31;  // 破城槌
inline constexpr int kCatapult = 32;      // 投石器
inline constexpr int kBallista = 33;      // 床子弩
inline constexpr int kVarius = 41;        // ヴァリウス
inline constexpr int kFirstSpell = 41;
inline constexpr int kFirstAreaSpell = 44;  // ヘルファイア .. デスヴィッシュ: 44 to 64
inline constexpr int kLastAreaSpell = 64;
inline constexpr int kFirstBuff = 65;  // パワーアップ .. フリーアップ: 65 to 70
inline constexpr int kLastBuff = 70;
inline constexpr int kHealing = 71;  // ヒーリング
inline constexpr int kSummon = 72;   // サモンライズ
inline constexpr int kLastSkillOrder = 80;

// Off-field x of each side: a figure that broke through or stays out of the fight.
inline constexpr std::array<int, kBattleSides> kOffFieldX = {-100, 740};

struct BattleUnit {
    // Kept as full ints rather than bytes: a heavy blow must take HP below zero, not wrap it.
    int maxHp = 0;
    int maxMp = 0;
    int hp = 0;  // the slot holds a living figure while hp > 0
    int mp = 0;
    int physAttack = 0;
    int physDefence = 0;
    int magAttack = 0;
    int magDefence = 0;
    int accuracy = 0;
    int evasion = 0;
    int speed = 0;
    double morale = 0.0;
    int action = 0;        // order being carried out
    int baseOrder = 0;     // standing order a tactic or spell falls back to
    int pendingOrder = 0;  // becomes action when the platoon's lag runs out
    int size = 0;          // 1 foot, 2 cavalry, 3 dragon; 0 in an empty slot
    int x = 0;             // left edge in screen pixels
    int y = 0;             // row line
    int charge = 0;        // frames of unhindered advance
    int leader = 0;        // the platoon's general (his own index for a general)
    bool flagBearer = false;

    bool alive() const { return hp > 0; }
    int width() const { return 20 * size; }
};

// A general's weapon or spell in progress: animation counter, burst or distance, chant.
// While he chants, effectFrame holds the chant picture's cell times 96 and effectStep counts
// the frames to the next cell.
struct GeneralAct {
    int effectFrame = 0;
    int effectStep = 0;
    bool reciting = false;
};

// What a screen draws of one general's act in the frame just run: the cell of `picture`
// ("Recite", "Magic01" .. "Magic27", "Weapon01" .. "Weapon03") whose left edge is sourceX,
// width x height, with its top-left at (x, y) on the field. No picture: nothing to draw. The
// frame that ends an act still shows it; the end of the battle clears them all.
struct EffectPicture {
    std::string_view picture;
    int sourceX = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// The place and class of the soldier a サモンライズ is calling up; all 0 between summonings.
struct Summoning {
    int x = 0;
    int y = 0;
    int size = 0;
};

// The arrow in flight from one figure. It lives 20 frames: rising over frames 1 to 8, level
// over 9 to 13, falling over 14 to 20, when it comes down on its own row line.
struct Arrow {
    int power = 0;
    int x = 0;
    int y = 0;
    int frame = 0;
};

// What a side's platoon brings into the fight that never changes during it: read once at the
// start so that the blows of a crowded frame need no catalogue look-ups.
struct PlatoonTraits {
    int charm = 0;  // effective 魅力 of the general
    int intellect = 0;
    std::array<bool, 3> generalWeapons{};  // weapon types in the general's hands
    std::array<bool, 3> soldierWeapons{};
    std::array<int, 3> generalWeaponAttack{};
    std::array<int, 3> soldierWeaponAttack{};
    std::array<int, 3> generalWeaponDefence{};
    std::array<int, 3> soldierWeaponDefence{};
    bool soulReaper = false;     // 魂の簒奪者
    bool gatheredMagic = false;  // 魔力の集約
    bool archerCorps = false;    // 弓戦士団
};

struct BattleSide {
    std::array<BattleUnit, kBattleSlots> units{};
    std::array<int, kGeneralSlots> leaders{};  // general of each platoon, 0 = none
    std::array<int, kGeneralSlots> lag{};
    std::array<bool, kGeneralSlots> orderPending{};
    std::array<GeneralAct, kGeneralSlots> acts{};
    std::array<EffectPicture, kGeneralSlots> pictures{};
    Summoning summoning{};
    std::array<Arrow, kBattleSlots> arrows{};
    // The arrows that came down in the frame just run, as they were when they fell: a screen
    // shows them there once more.
    std::array<Arrow, kBattleSlots> landedArrows{};
    std::array<PlatoonTraits, kGeneralSlots> traits{};
    int army = 0;
    int territory = 0;
    int deaths = 0;
};

}  // namespace zk
