#pragma once
// Stage 1 of a new game on the world map, for the tests that play it through its screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/image_file.h"
#include "screens/world_map_screen.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "support/test_game.h"
#include "ui/scene_control.h"
#include "world/world.h"

namespace zk::testing {

// Opens the world map with the command bar live, as the pass leaves it for the player's orders.
inline void OpenWorldMap(TestGame& t) {
    t.game().screens().menuLayer.value = Layer::Screen;
    // Screenshots look best over the generated artwork, when a folder of it is named.
    if (const char* scenario = std::getenv("ZK_SCENARIO"))
        std::filesystem::copy(scenario, t.programDir() + "/Scenario", std::filesystem::copy_options::recursive);
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    t.runFrames();
}

// Stage 1 as a new game opens it: the commander's army, joined by a hired second platoon,
// in territory 1, the pass stopped there for the player's orders.
class WorldMapTest : public ::testing::Test {
protected:
    WorldMapTest() {
        World& world = t.game().world();
        RandomSource& random = t.game().random();
        world.startNewGame(0);
        world.campaign.currentTerritory = 1;
        GeneralDraft draft;
        draft.name = "ゼルギウス";
        draft.male = true;
        CreateGeneral(world, random, draft, Posting::kCommander, 1, 1);
        SetupStage(world, random, 1);
        draft.name = "ガルド";
        second = CreateGeneral(world, random, draft, Posting::kJoinArmy, army(), 1);
        world.generals.setReady(second, 1);  // a new turn has begun since he was hired
        // No rebellion interrupts the cases.
        for (int n = 1; n <= kTerritoriesPerStage; ++n)
            world.territories.find(n)->defence =
                static_cast<int8_t>(world.territories.levelCap(n, TerritoryLevel::kDefence));
        world.campaign.currentTerritory = 1;
        world.campaign.commandPhase = 1;
        OpenWorldMap(t);
    }

    World& world() { return t.game().world(); }
    WorldMapScreen& mapScreen() { return static_cast<WorldMapScreen&>(t.game().screenOf(Scene::WorldMap)); }
    int army() { return world().territories.armyAt(1, 0); }
    const Territory& territory(int n) { return world().territories.at(n); }

    void hoverTile(int n) {
        t.moveMouse(territory(n).mapX + 20, territory(n).mapY + 20);
        t.runFrames();
    }
    void openArmyPanel() { t.clickAt(territory(1).mapX + 20, territory(1).mapY + 20); }
    // A platoon cell of the organisation table.
    void clickPlatoon(int slot, int platoon) { t.clickAt(175 + 150 * platoon + 70, 110 + 20 * slot + 10); }

    // Keeps a picture of the screen for a person to look at, when asked for one.
    void keepScreenshot(const char* name) { KeepScreenshot(t, name); }

    static constexpr int kCommander = 1;
    TestGame t;
    int second = 0;
};

}  // namespace zk::testing
