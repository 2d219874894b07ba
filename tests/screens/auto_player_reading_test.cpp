// The automatic player reads the world map's real screens: the castles' hover panels and the
// army table, beside what the game itself holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay_session.h"
#include "autoplay/army_rows.h"
#include "autoplay/map_memory.h"
#include "autoplay/player_hand.h"
#include "support/ui_driver.h"
#include "world_map_fixture.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::DescribeScreen;
using testing::WorldMapTest;

TEST_F(WorldMapTest, TheAutomaticPlayerLearnsEveryCastlesNameAndArmiesFromTheirHoverPanels) {
    // The castles of the map's lower half hang their panels above them, the others below.
    PlayerHand hand(1);
    MapMemory memory(hand);
    const int turn = world().campaign.turn;
    for (int frame = 0; frame < 4 * kTerritoriesPerStage && memory.survey(LookAt(t.game()), turn); ++frame) {
        for (const InputEvent& e : hand.take()) t.platform().push(e);
        t.runFrames();
    }
    for (int n = 1; n <= kTerritoriesPerStage; ++n) {
        const Territory& r = territory(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(memory.castleOf(std::string(world().territories.name(n))), MapPlace(r.mapX, r.mapY));
        EXPECT_EQ(memory.armiesAt({r.mapX, r.mapY}),
                  std::count_if(r.armies.begin(), r.armies.end(), [](int a) { return a != 0; }));
    }
    EXPECT_EQ(memory.stopName(), world().territories.name(1));
}

TEST_F(WorldMapTest, TheAutomaticPlayerReadsTheArmyTableDownToTheStandbyList) {
    // The second platoon's leader waits on standby at the start of the list's second row, in
    // the column of the armies' names: he is no army.
    openArmyPanel();
    clickPlatoon(0, 1);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "移動"));
    t.runFrames();
    t.clickAt(20 + 30, 265 + 20 + 10);
    ASSERT_EQ(world().generals.at(second).standbyOrder, 11);
    t.rightClick();
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "出陣"));
    t.runFrames();

    const SeenScreen screen = LookAt(t.game());
    const std::vector<ArmyRow> rows = ArmyRows(screen);
    ASSERT_EQ(rows.size(), 1u) << DescribeScreen(t);
    EXPECT_EQ(rows[0].name, world().armies.name(army()));
    EXPECT_EQ(rows[0].platoons, 1);
    EXPECT_EQ(rows[0].total, world().soldiers.count(kCommander));
    ASSERT_NE(rows[0].button, nullptr) << "the whole army is picked to march";
}

}  // namespace
}  // namespace zk
