#pragma once
// What a freshly set-up stage must look like: shared by the tests of the stage rules and by
// those that reach a stage through the real screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "strategy/enemy_generation.h"
#include "world/stage_template.h"
#include "world/world.h"

namespace zk::test {

// The armies standing in territory t, slot by slot, up to the first empty slot.
inline std::vector<int> ArmiesIn(const World& world, int t) {
    std::vector<int> armies;
    for (int slot = 0; slot < kArmySlots && world.territories.armyAt(t, slot) != 0; ++slot)
        armies.push_back(world.territories.armyAt(t, slot));
    return armies;
}

inline std::vector<int> LeadersOf(const World& world, int a) {
    std::vector<int> leaders;
    for (int p = 0; p < kPlatoonsPerArmy; ++p)
        if (world.armies.leaderAt(a, p) != 0) leaders.push_back(world.armies.leaderAt(a, p));
    return leaders;
}

// The level a territory's kind raises: development in a city, defence in a castle,
// research elsewhere.
inline int OwnLevelOf(const World& world, int t) {
    switch (world.territories.at(t).kind) {
    case kCity: return world.territories.level(t, TerritoryLevel::kDevelopment);
    case kCastle: return world.territories.level(t, TerritoryLevel::kDefence);
    default: return world.territories.level(t, TerritoryLevel::kResearch);
    }
}

// The map as the template gives it, with levels in the stage's ranges.
inline void ExpectMapOfStage(const World& world, int stage) {
    constexpr TerritoryLevel kLevels[] = {TerritoryLevel::kDevelopment, TerritoryLevel::kDefence,
                                          TerritoryLevel::kResearch};
    const StageTemplate& map = StageTemplateFor(stage);
    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        SCOPED_TRACE("territory " + std::to_string(t));
        const Territory& r = world.territories.at(t);
        const StageTerritory& preset = map[static_cast<size_t>(t - 1)];
        EXPECT_EQ(world.territories.name(t), preset.name);
        EXPECT_EQ(r.kind, preset.kind);
        EXPECT_EQ(r.terrain, preset.terrain);
        EXPECT_EQ(r.mapX, preset.mapX);
        EXPECT_EQ(r.mapY, preset.mapY);
        EXPECT_EQ(r.isTarget, preset.isTarget);
        for (int j = 1; j <= kTerritoriesPerStage; ++j) {
            EXPECT_EQ(world.territories.borders(t, j), preset.adjacent[j - 1] != 0) << "border " << j;
        }
        if (t == 1) {
            EXPECT_EQ(r.owner, 0);
        } else if (preset.owner != 0) {
            EXPECT_EQ(r.owner, preset.owner);
        } else {
            EXPECT_GE(r.owner, 1);
            EXPECT_LE(r.owner, 7);
        }
        const int low = 5 * stage + 10;
        EXPECT_GE(OwnLevelOf(world, t), low + 10);
        EXPECT_LE(OwnLevelOf(world, t), low + 15);
        int others = 0;
        for (TerritoryLevel level : kLevels) {
            const int value = world.territories.level(t, level);
            if (value >= low && value <= low + 5) ++others;
        }
        EXPECT_EQ(others, 2);
    }
}

// Every enemy territory holds 1 to stage + 2 armies of its faction, each of one to three
// platoons at the enemy's level; no enemy army or general exists outside them, and every
// other army stands in territory 1.
inline void ExpectGarrisons(const World& world, int stage, int minPlatoons) {
    const int level = EnemyGeneralLevel(world.campaign.enemyLevel, stage);
    std::set<int> enemyGenerals;
    std::set<int> placedArmies;
    for (int t = 2; t <= kTerritoriesPerStage; ++t) {
        SCOPED_TRACE("territory " + std::to_string(t));
        const std::vector<int> armies = ArmiesIn(world, t);
        EXPECT_GE(armies.size(), 1u);
        EXPECT_LE(armies.size(), static_cast<size_t>(stage + 2));
        for (int slot = static_cast<int>(armies.size()); slot < kArmySlots; ++slot) {
            EXPECT_EQ(world.territories.armyAt(t, slot), 0) << "slot " << slot;
        }
        for (int a : armies) {
            placedArmies.insert(a);
            EXPECT_EQ(world.armies.at(a).ready, 1);
            const std::vector<int> leaders = LeadersOf(world, a);
            EXPECT_GE(static_cast<int>(leaders.size()), minPlatoons);
            EXPECT_EQ(world.armies.platoonCount(a), static_cast<int>(leaders.size()));  // no gaps
            for (int g : leaders) {
                enemyGenerals.insert(g);
                const General& r = world.generals.at(g);
                EXPECT_TRUE(IsEnemyGeneral(g));
                EXPECT_EQ(r.race, world.territories.at(t).owner - 1);
                EXPECT_EQ(r.level, level);
                const int capacity = std::min(world.capacity(g), kSoldierPlaces);
                EXPECT_EQ(world.soldiers.count(g), world.campaign.enemyLevel == 5 ? capacity : capacity / 2);
            }
        }
    }
    for (int g = kLastPlayerGeneral + 1; g < kGeneralCount; ++g) {
        EXPECT_EQ(world.generals.exists(g), enemyGenerals.count(g) == 1) << "enemy general " << g;
    }
    for (int a : ArmiesIn(world, 1)) placedArmies.insert(a);
    for (int a = 1; a < kArmyCount; ++a) {
        EXPECT_EQ(world.armies.exists(a), placedArmies.count(a) == 1) << "army " << a;
    }
}

inline void ExpectEveryoneHealed(const World& world) {
    for (int g = 1; g < kGeneralCount; ++g) {
        if (!world.generals.exists(g)) continue;
        SCOPED_TRACE("general " + std::to_string(g));
        const General& r = world.generals.at(g);
        EXPECT_EQ(r.hp, r.maxHp);
        EXPECT_EQ(r.mp, r.maxMp);
        EXPECT_EQ(r.ready, 1);
        const int full = world.soldierFigures(g).maxHp;
        for (int i = 0; i < kSoldierPlaces; ++i) {
            const int hp = world.soldiers.hpAt(g, i);
            if (hp != 0) {
                EXPECT_EQ(hp, full) << "soldier " << i;
            }
        }
    }
}

// The entries of a stock list up to the first empty one.
inline std::vector<int> Filled(const std::array<uint8_t, kStockEntries>& list) {
    std::vector<int> ids;
    for (uint8_t id : list) {
        if (id == 0) break;
        ids.push_back(id);
    }
    return ids;
}

// What every shop of a stage offers: weapons and armour of each tier up to the newest, the
// accessories and mounts of the stage, goods 1 to 7 and one territory's gem (0 for none).
struct ShopStock {
    int tiers;
    std::vector<int> newestWeapons;
    std::vector<int> newestArmour;
    std::vector<int> accessories;
    std::vector<int> mounts;
    int gemShop;
    int gem;
};

inline const ShopStock kStageOneShopStock = {
    1, {21, 22, 41, 42, 61, 62, 121, 122}, {141, 142, 161, 162}, {191, 181, 182, 183, 184}, {201, 202, 203}, 0, 0};

inline void ExpectShopStock(const World& world, const ShopStock& stock) {
    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        SCOPED_TRACE("territory " + std::to_string(t));
        const Territory& r = world.territories.at(t);
        const std::vector<int> weapons = Filled(r.weaponStock);
        ASSERT_EQ(weapons.size(), static_cast<size_t>(8 * stock.tiers));
        EXPECT_EQ(weapons.front(), 21);
        EXPECT_EQ(std::vector<int>(weapons.end() - 8, weapons.end()), stock.newestWeapons);
        const std::vector<int> armour = Filled(r.armourStock);
        ASSERT_EQ(armour.size(), static_cast<size_t>(4 * stock.tiers));
        EXPECT_EQ(std::vector<int>(armour.end() - 4, armour.end()), stock.newestArmour);
        EXPECT_EQ(Filled(r.accessoryStock), stock.accessories);
        EXPECT_EQ(Filled(r.mountStock), stock.mounts);
        const std::vector<int> goods(r.itemStock.begin(), r.itemStock.begin() + 9);
        const int gem = t == stock.gemShop ? stock.gem : 0;
        EXPECT_EQ(goods, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, gem, 0}));
    }
}

}  // namespace zk::test
