/*
 * Checks that the game's display and the platform beneath it agree on full screen: after a refused
 * switch, after a switch there and back, and after the game has ended.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;

TEST(DisplayMode, ARefusedFullScreenReportsZeroAndLeavesTheWindow) {
    TestGame t;
    t.platform().refuseFullScreen(true);
    // The result tells whether the switch worked, not the new mode: going back below returns 1
    // while fullScreen() is 0.
    EXPECT_EQ(t.game().display().toggle(), 0);
    EXPECT_EQ(t.game().display().fullScreen(), 0);
    EXPECT_FALSE(t.platform().fullScreen());

    t.platform().refuseFullScreen(false);
    EXPECT_EQ(t.game().display().toggle(), 1);
    EXPECT_EQ(t.game().display().fullScreen(), 1);
    EXPECT_EQ(t.game().display().toggle(), 1) << "going back to the window always works";
    EXPECT_EQ(t.game().display().fullScreen(), 0);
}

TEST(DisplayMode, EndingTheGameInFullScreenGivesTheDesktopBack) {
    HeadlessPlatform platform;
    {
        Game game(platform, ::testing::TempDir());
        ASSERT_EQ(game.display().toggle(), 1);
        ASSERT_TRUE(platform.fullScreen());
    }
    // The inner block ends the game first; the platform must outlive it to be asked here.
    EXPECT_FALSE(platform.fullScreen());
}

}  // namespace
}  // namespace zk
