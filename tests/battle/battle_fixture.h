#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/battle.h"
#include "core/random.h"
#include "core/scripted_clock.h"
#include "support/test_general.h"
#include "world/world.h"

namespace zk::test {

inline constexpr int kHome = 1;    // the player's territory
inline constexpr int kTarget = 2;  // an enemy territory
inline constexpr int kHorse = 201;
inline constexpr int kDragon = 210;

// Army `index` in slot 0 of the territory, ready, with the formation settings of a new army.
inline int PlaceArmy(World& world, int index, int territory, std::initializer_list<int> leaders) {
    Army& a = *world.armies.find(index);
    a = Army{};
    int p = 0;
    for (int g : leaders) a.leaders[static_cast<size_t>(p++)] = g;
    a.armyPosition = 1;
    a.generalPosition = 1;
    a.ready = 1;
    world.territories.setArmyAt(territory, 0, index);
    return index;
}

// A small world with one player and one enemy territory, and generals built to order.
class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        clock.source = &random;
        world.startNewGame(0);
        for (int t : {kHome, kTarget}) {
            Territory& r = *world.territories.find(t);
            r.owner = t == kHome ? 0 : 1;
            r.kind = kCity;
            r.terrain = kGrassland;
            r.defence = 20;
            r.research = 40;
        }
        world.campaign.currentTerritory = kHome;
        world.campaign.battleTerritory = kTarget;
    }

    // A level-1 human with even attributes; 統率 30 lets him lead a full platoon.
    int general(int g, int intellect = 10, int mount = 0) {
        General& r = zk::testing::MakeGeneral(world, g, {.stats = zk::testing::Stats(10, intellect)});
        r.equipment[kMount] = static_cast<uint8_t>(mount);
        return g;
    }

    void soldiers(int g, int n, int mount = 0) {
        world.soldiers.clearRow(g);
        world.soldiers.setItem(g, kMount, mount);
        world.soldiers.refill(g, n);
    }

    int army(int index, int territory, std::initializer_list<int> leaders) {
        return PlaceArmy(world, index, territory, leaders);
    }

    // The usual sortie: army 1 of the player's territory against army 71 of the enemy's.
    void sortie(std::initializer_list<int> player, std::initializer_list<int> enemy) {
        army(1, kHome, player);
        army(71, kTarget, enemy);
        battle.setupBattle();
    }

    void force(int low, int high, int value) { clock.forced.push_back({low, high, value}); }

    // Past the formation screen and the first order menu, with everyone under 前進.
    void startFighting() {
        battle.confirmFormation();
        battle.confirmOrders();
    }

    // Empties both sides' slots except the generals, for a hand-made scene.
    void clearSoldiers() {
        for (int s = 0; s < kBattleSides; ++s) {
            for (int i = kFirstSoldierSlot; i < kBattleSlots; ++i) battle.unit(s, i) = BattleUnit{};
        }
    }

    BattleUnit& put(int s, int i, int x, int y) {
        BattleUnit& u = battle.unit(s, i);
        u.x = x;
        u.y = y;
        return u;
    }

    ScriptedClock clock;
    RandomSource random{clock};
    World world;
    Battle battle{world, random};
};

}  // namespace zk::test
