#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "strategy/general_creation.h"
#include "strategy/stage_checks.h"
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

    std::vector<int> armiesIn(int t) const { return ArmiesIn(world, t); }
    std::vector<int> leadersOf(int a) const { return LeadersOf(world, a); }
};

}  // namespace zk::test
