#pragma once
// The record of one general, laid out exactly as the save file stores it.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/random.h"

namespace zk {

inline constexpr int kGeneralCount = 293;       // index 0 (none) to 292
inline constexpr int kLastPlayerGeneral = 100;  // 1 is the commander; 101.. are the enemy's
inline constexpr int kExperiencePerLevel = 10000;
inline constexpr int kProgressPerPoint = 10000;
inline constexpr int kGrowthLimit = 30000;  // ceiling of experience and of each progress

// The six attributes, in the order of every record and table.
enum Stat : int { kMight, kMagic, kIntellect, kCharm, kCommand, kAgility, kStatCount };

// The eight figures that grow: the two maxima and the six attributes, in the order of the
// caps and progress counters.
enum Figure : int {
    kFigureMaxHp,
    kFigureMaxMp,
    kFigureMight,
    kFigureMagic,
    kFigureIntellect,
    kFigureCharm,
    kFigureCommand,
    kFigureAgility,
    kFigureCount
};
constexpr Figure FigureOfStat(Stat stat) { return static_cast<Figure>(int{kFigureMight} + int{stat}); }

// The five equipment slots of a general and of his soldiers.
enum EquipSlot : int { kRightHand, kLeftHand, kBody, kAccessory, kMount, kEquipSlotCount };

inline constexpr int kSkillSlots = 3;
inline constexpr int kAwakeningSkills = 6;      // offered at levels 5, 10, ..., 30
inline constexpr int kTranscendentSkill = 100;  // 超越者: the level limit becomes 35
inline constexpr int kTrainingWeights = 191;    // 養成ギブス: the wearer counts 10 levels lower

struct General {
    std::array<char, 15> name;
    std::array<char, 15> face;  // face picture file name, empty = none
    std::array<char, 15> flag;  // flag picture file name
    uint8_t level;
    std::array<uint8_t, 2> reserved46;
    int32_t experience;
    uint8_t race;
    std::array<uint8_t, 3> reserved53;
    int32_t male;
    std::array<uint8_t, kEquipSlotCount> equipment;  // item ids by EquipSlot, 0 = empty
    std::array<uint8_t, kSkillSlots> skills;
    std::array<uint8_t, kAwakeningSkills> awakeningSkills;
    std::array<uint8_t, 2> reserved74;
    int32_t ready;
    uint8_t maxHp;  // 0 marks a free slot
    uint8_t maxMp;
    uint8_t hp;
    uint8_t mp;
    std::array<uint8_t, kStatCount> stats;
    std::array<uint8_t, kFigureCount> caps;
    std::array<uint8_t, 2> reserved98;
    std::array<int32_t, kFigureCount> progress;
    uint8_t standbyOrder;  // place in the standby list, 0 = not on standby
    std::array<uint8_t, 3> reserved133;

    bool operator==(const General&) const = default;
};

static_assert(sizeof(General) == 136);
static_assert(offsetof(General, name) == 0);
static_assert(offsetof(General, face) == 15);
static_assert(offsetof(General, flag) == 30);
static_assert(offsetof(General, level) == 45);
static_assert(offsetof(General, reserved46) == 46);
static_assert(offsetof(General, experience) == 48);
static_assert(offsetof(General, race) == 52);
static_assert(offsetof(General, reserved53) == 53);
static_assert(offsetof(General, male) == 56);
static_assert(offsetof(General, equipment) == 60);
static_assert(offsetof(General, skills) == 65);
static_assert(offsetof(General, awakeningSkills) == 68);
static_assert(offsetof(General, reserved74) == 74);
static_assert(offsetof(General, ready) == 76);
static_assert(offsetof(General, maxHp) == 80);
static_assert(offsetof(General, maxMp) == 81);
static_assert(offsetof(General, hp) == 82);
static_assert(offsetof(General, mp) == 83);
static_assert(offsetof(General, stats) == 84);
static_assert(offsetof(General, caps) == 90);
static_assert(offsetof(General, reserved98) == 98);
static_assert(offsetof(General, progress) == 100);
static_assert(offsetof(General, standbyOrder) == 132);
static_assert(offsetof(General, reserved133) == 133);

// The one description of the record's file layout, walked by both BlockWriter and BlockReader.
template <typename Io, typename G>
requires std::same_as<std::remove_const_t<G>, General>
void Transfer(Io& io, G& g) {
    io(g.name), io(g.face), io(g.flag), io(g.level), io(g.reserved46), io(g.experience);
    io(g.race), io(g.reserved53), io(g.male), io(g.equipment), io(g.skills), io(g.awakeningSkills);
    io(g.reserved74), io(g.ready), io(g.maxHp), io(g.maxMp), io(g.hp), io(g.mp), io(g.stats);
    io(g.caps), io(g.reserved98), io(g.progress), io(g.standbyOrder), io(g.reserved133);
}

constexpr bool IsEnemyGeneral(int g) { return g > kLastPlayerGeneral; }

constexpr bool HasSkill(const General& g, int skill) {
    for (uint8_t s : g.skills) {
        if (s == skill) return true;
    }
    return false;
}

inline constexpr int kLevelLimit = 30;
inline constexpr int kTranscendentLevelLimit = 35;

constexpr int MaxLevel(const General& g) {
    return HasSkill(g, kTranscendentSkill) ? kTranscendentLevelLimit : kLevelLimit;
}

inline constexpr int kEnemyLevels = 5;  // 初敵 to 極敵

// The level of every enemy general raised at this enemy strength (1..5) and stage (1..5).
constexpr int EnemyGeneralLevel(int enemyLevel, int stage) {
    // 初敵 grows with the stages at 3.5 levels each; the others start ten levels apart.
    if (enemyLevel <= 1) return stage * 7 / 2 - 2;
    return 2 * stage + 10 * (Clamp(enemyLevel, kEnemyLevels, 2) - 1);
}

// The level that counts for growth and for the soldiers' figures.
constexpr int EffectiveLevel(const General& g) {
    return g.equipment[kAccessory] == kTrainingWeights ? g.level - 10 : g.level;
}

constexpr int FigureValue(const General& g, Figure f) {
    switch (f) {
    case kFigureMaxHp: return g.maxHp;
    case kFigureMaxMp: return g.maxMp;
    default: return g.stats[f - kFigureMight];
    }
}

constexpr uint8_t& FigureField(General& g, Figure f) {
    switch (f) {
    case kFigureMaxHp: return g.maxHp;
    case kFigureMaxMp: return g.maxMp;
    default: return g.stats[f - kFigureMight];
    }
}

}  // namespace zk
