/*
 * Walks the world's tables and reports the first broken rule as text, or an empty string when none
 * is broken. BrokenInvariant tests the funds first, then runs the territory, level, army and
 * general checks in turn, each only while the earlier ones found nothing. Within a check, records
 * are visited by rising index, so the same world yields the same message. Nothing is changed or
 * repaired. Indices read from a table are range-checked before they are used to look into another.
 */
#include "world/world_invariants.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "world/skill_catalogue.h"
#include "world/stage_template.h"
#include "world/world.h"

namespace zk {
namespace {

std::string Where(const char* what, int index) { return std::string(what) + " " + std::to_string(index); }

// seatOf[a] remembers the territory where army a was found, with 0 for not yet seen; that works
// because territories count from 1. The caller must pass it filled with zeros.
std::string CheckTerritories(const World& w, std::array<int, kArmyCount>& seatOf) {
    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        // Set at the first empty slot, after which any army breaks the packing: 5, 0, 8 is
        // reported at slot 2.
        bool gap = false;
        for (int s = 0; s < kArmySlots; ++s) {
            const int a = w.territories.armyAt(t, s);
            if (a == 0) {
                gap = true;
                continue;
            }
            const std::string slot = Where("territory", t) + " slot " + std::to_string(s);
            if (gap) return slot + " follows an empty slot";
            // This must come before exists() and seatOf, since a damaged record may hold a
            // negative or too large number.
            if (a < 1 || a >= kArmyCount) return slot + " names army " + std::to_string(a) + ", no army index";
            if (!w.armies.exists(a)) return slot + " names army " + std::to_string(a) + ", which has no leader";
            // Catches an army repeated within one territory as well as across two.
            if (seatOf[static_cast<size_t>(a)] != 0)
                return Where("army", a) + " stands in territory " + std::to_string(seatOf[static_cast<size_t>(a)]) +
                       " and in " + slot;
            seatOf[static_cast<size_t>(a)] = t;
        }
    }
    return {};
}

// An army without platoons passes, and so does one that stands in no territory slot, as a rebel
// army does until conquer() seats it.
std::string CheckArmies(const World& w) {
    // Shared by all armies, unlike gap, so a general leading in two different armies is found; 0
    // means not yet seen leading.
    std::array<int, kGeneralCount> ledArmy{};
    for (int a = 1; a < kArmyCount; ++a) {
        bool gap = false;
        for (int p = 0; p < kPlatoonsPerArmy; ++p) {
            const int g = w.armies.leaderAt(a, p);
            if (g == 0) {
                gap = true;
                continue;
            }
            const std::string platoon = Where("army", a) + " platoon " + std::to_string(p);
            if (gap) return platoon + " follows an empty platoon";
            // Keeps a bad number from indexing ledArmy or reaching the general table.
            if (g < 1 || g >= kGeneralCount)
                return platoon + " names general " + std::to_string(g) + ", no general index";
            if (!w.generals.exists(g)) return platoon + " is led by general " + std::to_string(g) + ", a free record";
            if (ledArmy[static_cast<size_t>(g)] != 0)
                return Where("general", g) + " leads in army " + std::to_string(ledArmy[static_cast<size_t>(g)]) +
                       " and in " + platoon;
            if (w.generals.at(g).standbyOrder != 0)
                return Where("general", g) + " leads " + platoon + " while on standby";
            ledArmy[static_cast<size_t>(g)] = a;
        }
    }
    return {};
}

// Each level of a territory lies within the cap its kind gives it.
std::string CheckTerritoryLevels(const World& w) {
    static constexpr std::pair<TerritoryLevel, const char*> kLevels[] = {
        {TerritoryLevel::kDevelopment, "development"},
        {TerritoryLevel::kDefence, "defence"},
        {TerritoryLevel::kResearch, "research"},
    };
    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        for (const auto& [level, name] : kLevels) {
            // Levels are stored as int8_t, so a byte above 127 arrives here as a negative number
            // and fails the lower bound.
            const int value = w.territories.level(t, level);
            // The cap depends on the kind: a castle with development 60 is reported as outside
            // 0..50, while defence 60 passes.
            const int cap = w.territories.levelCap(t, level);
            if (value < 0 || value > cap)
                return Where("territory", t) + " has " + name + " " + std::to_string(value) + " outside 0.." +
                       std::to_string(cap);
        }
    }
    return {};
}

// Both ends are allowed values.
struct LevelRange {
    int lowest;
    int highest;
};

// An enemy general keeps the level he was raised at, whatever the strength and stage were.
constexpr LevelRange EnemyLevelRange() {
    // Starting from a real level rather than 0 keeps a bound that no enemy has out of the range.
    LevelRange range{EnemyGeneralLevel(1, 1), EnemyGeneralLevel(1, 1)};
    // Every pairing of strength and stage is tried, so the result is one span for all enemies. A
    // level that suits another stage than the current one still passes.
    for (int enemyLevel = 1; enemyLevel <= kEnemyLevels; ++enemyLevel) {
        for (int stage = 1; stage <= kStageCount; ++stage) {
            range.lowest = std::min(range.lowest, EnemyGeneralLevel(enemyLevel, stage));
            range.highest = std::max(range.highest, EnemyGeneralLevel(enemyLevel, stage));
        }
    }
    return range;
}

// The player's generals start at level 1 and grow up to the limit of 超越者 where their race
// and sex may learn it; one who gives the skill up later keeps the level he reached.
LevelRange PlayerLevelRange(const General& g) {
    // Holding the skill counts by itself, so a general who has it keeps the higher limit even
    // where canLearn would refuse him.
    const bool transcends = HasSkill(g, kTranscendentSkill) || SkillCatalogue::canLearn(kTranscendentSkill, g);
    return {1, transcends ? kTranscendentLevelLimit : kLevelLimit};
}

std::string CheckGenerals(const World& w) {
    for (int g = 1; g < kGeneralCount; ++g) {
        // Whatever values a free record still holds are not judged.
        if (!w.generals.exists(g)) continue;
        const General& r = w.generals.at(g);
        const LevelRange levels = IsEnemyGeneral(g) ? EnemyLevelRange() : PlayerLevelRange(r);
        if (r.level < levels.lowest || r.level > levels.highest)
            return Where("general", g) + " has level " + std::to_string(r.level) + " outside " +
                   std::to_string(levels.lowest) + ".." + std::to_string(levels.highest);
        // Equality passes: a general at full HP is within the rule.
        if (r.hp > r.maxHp)
            return Where("general", g) + " has HP " + std::to_string(r.hp) + " over " + std::to_string(r.maxHp);
        if (r.mp > r.maxMp)
            return Where("general", g) + " has MP " + std::to_string(r.mp) + " over " + std::to_string(r.maxMp);
    }
    return {};
}

}  // namespace

std::string BrokenInvariant(const World& world) {
    const int funds = world.funds.get();
    if (funds < 0 || funds > Funds::kLimit) return "funds " + std::to_string(funds) + " outside 0..99999";
    std::array<int, kArmyCount> seatOf{};
    std::string broken = CheckTerritories(world, seatOf);
    // A later check runs only while broken is empty, so the first message found is not
    // overwritten.
    if (broken.empty()) broken = CheckTerritoryLevels(world);
    if (broken.empty()) broken = CheckArmies(world);
    if (broken.empty()) broken = CheckGenerals(world);
    return broken;
}

}  // namespace zk
