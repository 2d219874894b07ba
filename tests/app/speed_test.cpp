// The battle's speed and the enemy's quick turn: fewer frames shown, every frame still run and
// drawn, and the same game at every speed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/autoplay_session.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "ui/scene_control.h"
#include "world/world.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::TestGame;

// Frames run and shown.
struct Frames {
    int run = 0;
    int shown = 0;
};

// The map of stage 5 with the pass stopped for the player's orders in territory 1, as a turn
// there begins.
void OpenStageFive(TestGame& t) {
    World& world = t.game().world();
    world.startNewGame(0);
    world.campaign.currentTerritory = 1;
    GeneralDraft draft;
    draft.name = "ゼルギウス";
    draft.male = true;
    CreateGeneral(world, t.game().random(), draft, Posting::kCommander, 1, 1);
    SetupStage(world, t.game().random(), 5);
    world.campaign.currentTerritory = 1;
    world.campaign.commandPhase = 1;
    t.game().menuLayer().value = Layer::Screen;
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    t.runFrames();
}

// From " 次領へ " to the next stop for the player's orders or the first engagement: the
// enemy's part of the turn.
Frames EnemyPart(TestGame& t) {
    const HeadlessPlatform& platform = t.platform();
    EXPECT_TRUE(ClickButton(t, "次領へ"));
    const Frames before{platform.framesRun(), platform.framesPresented()};
    const CampaignState& campaign = t.game().campaign();
    for (int f = 0; f < 2000 && !campaign.givingOrders() && !campaign.engagementOpen(); ++f) t.runFrames();
    EXPECT_TRUE(campaign.givingOrders() || campaign.engagementOpen());
    return {platform.framesRun() - before.run, platform.framesPresented() - before.shown};
}

TEST(QuickEnemyTurn, TheEnemysPartOfATurnInStageFiveShowsInASecond) {
    Frames part[2];
    for (bool quick : {false, true}) {
        TestGame t;
        t.game().settings().chooseForRun([quick](Settings& s) { s.quickEnemyTurn = quick; });
        OpenStageFive(t);
        part[quick] = EnemyPart(t);
    }
    std::printf("the enemy's part of the turn: %d frames run; %d shown at normal pace, %d quick\n", part[0].run,
                part[0].shown, part[1].shown);
    EXPECT_EQ(part[1].run, part[0].run) << "the same frames run";
    EXPECT_EQ(part[0].shown, part[0].run);
    EXPECT_LE(part[1].shown, 25) << "a second's worth of frames at 25 a second";
    EXPECT_LE(part[1].shown, part[1].run / 4 + 1);
}

// How many pixels of the top right corner, where the speed's mark goes, differ.
int CornerPixelsApart(const Canvas& a, const Canvas& b) {
    int apart = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 600; x < 640; ++x) apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

TEST(Speed, F5ChangesTheSpeedKeepsItAndShowsItForAMoment) {
    TestGame t;
    t.finishTransition();
    t.runFrames();
    const Canvas before = t.game().backBuffer();
    for (int expected : {2, 4, 1}) {
        t.platform().push({InputKind::KeyF5});
        t.runFrames();
        EXPECT_EQ(t.game().settings().now().speed, expected);
        EXPECT_EQ(t.platform().runSettings().load().speed, expected);
        EXPECT_GT(CornerPixelsApart(t.game().backBuffer(), before), 20) << "the mark shows the speed";
    }
    t.runFrames(50);
    EXPECT_EQ(CornerPixelsApart(t.game().backBuffer(), before), 0) << "and goes after two seconds";
}

// The automatic player's seeded game is the same game at every speed: its event lines and its
// summary do not change.
TEST(Speed, TheAutomaticPlayersGameEndsTheSameAtEachSpeed) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a program under node starts no other process";
#endif
    std::string out[2];
    for (int i = 0; i < 2; ++i) {
        AutoplayOptions options;
        options.seed = 2;
        ASSERT_TRUE(ParseAutoplayGoal("turn12", options.goal));
        options.speed = i == 0 ? 1 : 4;
        HeadlessPlatform platform;
        platform.setClockBase(options.seed);
        std::FILE* lines = std::tmpfile();
        std::FILE* problems = std::tmpfile();
        const GameFolders folders(".", ::testing::TempDir());
        EXPECT_EQ(RunAutoplay(platform, options, folders, lines, problems), ExitStatus::kDone);
        std::rewind(lines);
        for (int c; (c = std::fgetc(lines)) != EOF;) out[i] += static_cast<char>(c);
        std::fclose(lines);
        std::fclose(problems);
    }
    EXPECT_NE(out[0].find("reached turn12"), std::string::npos) << out[0];
    EXPECT_EQ(out[1], out[0]);
}

}  // namespace
}  // namespace zk
