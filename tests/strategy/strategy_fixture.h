#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "strategy/general_creation.h"
#include "world/world_fixture.h"

namespace zk::test {

// A fresh world with the commander of a new game created, as the prologue leaves it before
// the first stage is set up.
class StrategyTest : public WorldTest {
protected:
    int createCommander() {
        GeneralDraft draft;
        draft.name = "ゼルギウス";
        draft.male = true;
        draft.race = kHuman;
        return CreateGeneral(world, random, draft, Posting::kCommander, 1, 1);
    }

    // The armies standing in territory t, slot by slot, up to the first empty slot.
    std::vector<int> armiesIn(int t) const {
        std::vector<int> armies;
        for (int slot = 0; slot < kArmySlots && world.territories.armyAt(t, slot) != 0; ++slot) {
            armies.push_back(world.territories.armyAt(t, slot));
        }
        return armies;
    }

    std::vector<int> leadersOf(int a) const {
        std::vector<int> leaders;
        for (int p = 0; p < kPlatoonsPerArmy; ++p) {
            if (world.armies.leaderAt(a, p) != 0) leaders.push_back(world.armies.leaderAt(a, p));
        }
        return leaders;
    }
};

}  // namespace zk::test
