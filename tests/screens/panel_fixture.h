#pragma once
// A new game on the world map with territory 1 as the current territory and general 1, a
// ready human, for the panels reached from the map.
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/test_general.h"
#include "support/ui_driver.h"
#include "world/race_catalogue.h"
#include "world/world.h"

namespace zk::testing {

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        World& w = world();
        w.startNewGame(0);
        w.campaign.currentTerritory = kTerritory;
        w.funds.set(1000);
        MakeRaceGeneral(w, t.game().random(), kGeneral, kHuman, 5, "ガルド");
        t.game().scenes().requestScene(Scene::WorldMap);
        t.finishTransition();
    }

    World& world() { return t.game().world(); }
    General& general() { return *world().generals.find(kGeneral); }

    static constexpr int kTerritory = 1;
    static constexpr int kGeneral = 1;
    TestGame t;
};

}  // namespace zk::testing
