#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/random.h"
#include "core/scripted_clock.h"
#include "strategy/war.h"
#include "support/test_general.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace zk::test {

inline constexpr int kPlayerHome = 1;  // the player's territory the turn stands at
inline constexpr int kEnemyHome = 2;   // faction 1
inline constexpr int kPlayerOther = 3;
inline constexpr int kRivalHome = 4;  // faction 2

// A four-territory map built by hand, generals and armies made to order, and forced draws.
class WarTest : public ::testing::Test {
protected:
    WarTest() {
        // The clock and the random source refer to each other: random is built on the clock, and
        // the clock gets its pointer back here, once both exist.
        clock.source = &random;
        world.startNewGame(0);
        world.setEvents(events);
        world.campaign.stage = 2;
        territory(kPlayerHome, 0);
        territory(kEnemyHome, 1);
        territory(kPlayerOther, 0);
        territory(kRivalHome, 2);
        for (int t = kRivalHome + 1; t < kTerritoryCount; ++t) territory(t, 7);  // far away
        // The player's two territories and kEnemyHome all touch one another, while kRivalHome
        // borders only kEnemyHome. The territories beyond have no border set here.
        border(kPlayerHome, kEnemyHome);
        border(kPlayerHome, kPlayerOther);
        border(kEnemyHome, kPlayerOther);
        border(kEnemyHome, kRivalHome);
        world.campaign.currentTerritory = kPlayerHome;
    }

    // Sets owner, ground and levels but leaves borders and armies as they are, so a test may call
    // it again to change the owner.
    Territory& territory(int t, int owner) {
        Territory& r = *world.territories.find(t);
        r.owner = static_cast<uint8_t>(owner);
        r.kind = kCity;
        r.terrain = kGrassland;
        r.development = 20;
        r.defence = 25;
        r.research = 30;
        return r;
    }

    void border(int a, int b) {
        // The list counts from 0 and territories from 1: border(1, 2) sets entry 1 of territory 1
        // and entry 0 of territory 2. Both sides are needed for a border that works in either
        // direction.
        world.territories.find(a)->adjacent[static_cast<size_t>(b - 1)] = 1;
        world.territories.find(b)->adjacent[static_cast<size_t>(a - 1)] = 1;
    }

    // A level-1 human of even attributes but for 武力 and 知力; 統率 30 lets him lead 30.
    int general(int g, int soldiers, int might = 10, int intellect = 10) {
        zk::testing::MakeGeneral(world, g, {.stats = zk::testing::Stats(might, intellect)});
        world.soldiers.clearRow(g);
        world.soldiers.refill(g, soldiers);
        return g;
    }

    // Army `index` led by the generals, ready, in the first free slot of territory t (none
    // for t = 0).
    int army(int index, int t, std::initializer_list<int> leaders) {
        Army& a = *world.armies.find(index);
        a = Army{};
        int p = 0;
        // Leaders fill the platoons in the order given, the first one leading the army, and the
        // list may hold no more of them than an army has platoons.
        for (int g : leaders) a.leaders[static_cast<size_t>(p++)] = g;
        a.originalLeaders = a.leaders;
        a.armyPosition = 1;
        a.generalPosition = 1;
        a.ready = 1;
        if (t != 0) world.territories.placeArmy(t, index);
        return index;
    }

    std::vector<int> armiesIn(int t) const {
        std::vector<int> armies;
        for (int slot = 0; slot < kArmySlots; ++slot) {
            if (world.territories.armyAt(t, slot) != 0) armies.push_back(world.territories.armyAt(t, slot));
        }
        return armies;
    }

    std::vector<int> soldierHp(int g) const {
        std::vector<int> hp;
        for (int k = 0; k < kSoldierPlaces && world.soldiers.hpAt(g, k) != 0; ++k)
            hp.push_back(world.soldiers.hpAt(g, k));
        return hp;
    }

    void force(int low, int high, int value) { clock.forced.push_back({low, high, value}); }

    // Members are built in the order declared: random needs the clock, and war needs world and
    // random, so these lines must keep their order.
    ScriptedClock clock;
    RandomSource random{clock};
    RecordingEvents events;
    World world;
    War war{world, random};
};

}  // namespace zk::test
