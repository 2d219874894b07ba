#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "battle/battle.h"
#include "battle/battle_fixture.h"
#include "core/image_file.h"
#include "screens/battle_screen.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "world/stage_template.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::DescribeScreen;
using testing::FindButton;
using testing::Shows;
using testing::TestGame;

constexpr int kHome = 1;
constexpr int kTarget = 2;
constexpr Colour kEmptyRed = Rgb(170, 0, 0);
constexpr Colour kHpGreen = Rgb(0, 170, 0);

// A sortie from territory 1 into territory 2: the player's three strong platoons (foot, horse
// and dragons, his generals of 知力 40) against three weak enemy platoons of foot.
class BattleScreenTest : public ::testing::Test {
protected:
    BattleScreenTest() {
        world().startNewGame(0);
        for (int territory : {kHome, kTarget}) {
            Territory& r = *world().territories.find(territory);
            r.owner = territory == kHome ? 0 : 1;
            r.kind = kCity;
            r.terrain = kGrassland;
        }
        world().campaign.currentTerritory = kHome;
        world().campaign.battleTerritory = kTarget;
        world().campaign.engagementPhase = 1;
        const int mounts[3] = {0, 202, 211};
        for (int p = 0; p < 3; ++p) {
            general(2 + p, "アルス", 80, 40, mounts[p]);
            soldiers(2 + p, 30, mounts[p]);
            general(101 + p, "ゴズ", 5, 10, 0);
            soldiers(101 + p, 30, 0);
        }
        test::PlaceArmy(world(), 1, kHome, {2, 3, 4});
        test::PlaceArmy(world(), 71, kTarget, {101, 102, 103});
    }

    World& world() { return t.game().world(); }
    Battle& battle() { return t.game().battle(); }

    void general(int g, const char* name, int might, int intellect, int mount) {
        General& r = *world().generals.find(g);
        r = General{};
        world().generals.setName(g, name);
        r.level = 3;
        r.male = 1;
        r.ready = 1;
        r.maxHp = r.hp = might > 50 ? 120 : 30;
        r.maxMp = r.mp = 50;
        r.mp = 30;
        r.stats = {static_cast<uint8_t>(might), 10, static_cast<uint8_t>(intellect), 10, 30, 10};
        r.caps.fill(100);
        r.skills = {12, 1, 44};  // 絶対防御, 全速前進, ヘルファイア
        r.equipment[kRightHand] = 24;
        r.equipment[kLeftHand] = 125;
        r.equipment[kBody] = might > 50 ? 148 : 142;
        r.equipment[kMount] = static_cast<uint8_t>(mount);
    }

    void soldiers(int g, int n, int mount) {
        world().soldiers.clearRow(g);
        world().soldiers.setItem(g, kRightHand, 41);
        world().soldiers.setItem(g, kLeftHand, 122);
        world().soldiers.setItem(g, kBody, 145);
        world().soldiers.setItem(g, kMount, mount);
        world().soldiers.refill(g, n);
    }

    // Into the battle as the strategy side goes there.
    void start() {
        // Screenshots are taken over the game's own battlefield when the build's artwork is at hand.
        if (std::getenv("ZK_SCREENSHOTS") != nullptr && std::filesystem::exists("Scenario/Master"))
            std::filesystem::create_directory_symlink(std::filesystem::absolute("Scenario"), t.programDir() + "/Scenario");
        t.game().scenes().requestScene(Scene::WorldMap);
        t.finishTransition();
        StartBattle(t.game().screens());
        t.finishTransition();
        t.runFrames();
    }

    // With ZK_SCREENSHOTS naming a folder, the frame is kept there to be looked at.
    void screenshot(const char* name) {
        if (const char* dir = std::getenv("ZK_SCREENSHOTS"))
            SavePictureFile(t.game().backBuffer(), std::string(dir) + "/" + name + ".png");
    }

    Colour pixel(int x, int y) { return t.game().backBuffer().pixel(x, y); }

    TestGame t;
};

TEST_F(BattleScreenTest, AWholeBattleIsPlayedThroughTheScreensAndReturnsToTheMap) {
    world().generals.find(2)->experience = 10000;  // his level-up is offered at the end
    start();
    ASSERT_EQ(t.game().scenes().currentScene(), Scene::Battle);
    EXPECT_TRUE(Shows(t, "布陣形状")) << DescribeScreen(t);
    ASSERT_TRUE(ClickButton(t, "三翼"));
    EXPECT_EQ(world().armies.at(1).shape, kShapeWings);
    t.runFrames();
    screenshot("formation");
    // The player's generals are the wiser: the enemy has chosen already.
    ASSERT_TRUE(ClickButton(t, "決定（後）"));
    EXPECT_FALSE(battle().state().formationPhase);

    EXPECT_TRUE(Shows(t, "アルス"));
    ASSERT_TRUE(FindButton(t, "絶対防御") != nullptr);
    EXPECT_TRUE(FindButton(t, "絶対防御")->enabled);
    EXPECT_TRUE(FindButton(t, "ヘルファイア")->enabled);  // a spell he has the MP for
    ASSERT_TRUE(ClickButton(t, "防御"));
    EXPECT_EQ(battle().state().menuChoice[0], kDefend);
    t.runFrames();
    screenshot("order_menu");
    ASSERT_TRUE(ClickButton(t, "決　定"));
    t.runFrames();
    EXPECT_EQ(battle().unit(0, 0).action, kDefend);  // the first orders have no lag
    EXPECT_TRUE(battle().fighting());

    // A click on the field pauses for the menu; the platoon goes back to advancing.
    t.runFrames(40);
    t.clickAt(320, 440);
    EXPECT_TRUE(battle().state().menuOpen);
    ASSERT_TRUE(ClickButton(t, "前進"));
    ASSERT_TRUE(ClickButton(t, "決　定"));

    t.audio().clearLog();
    bool melee = false;
    for (int f = 0; f < 3000 && battle().endMessage().empty(); ++f) {
        t.runFrames();
        if (!melee && battle().side(1).deaths >= 10) {
            melee = true;
            screenshot("melee");
        }
    }
    ASSERT_TRUE(Shows(t, "勝利！")) << DescribeScreen(t);
    screenshot("end_message");
    const auto& played = t.audio().effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), NumberOf(SoundEffect::Attack)), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), NumberOf(SoundEffect::Death)), played.end());

    t.clickAt(320, 240);
    bool levelUpShown = false;
    for (int f = 0; f < 50 && t.game().scenes().currentScene() == Scene::Battle; ++f) {
        t.runFrames();
        if (Shows(t, "Ｌｖ") && !levelUpShown) {
            levelUpShown = true;
            screenshot("level_up");
            t.clickAt(320, 240);
        } else if (FindButton(t, "習得しない") != nullptr) {
            ASSERT_TRUE(ClickButton(t, "習得しない"));
        }
    }
    EXPECT_TRUE(levelUpShown);
    for (int f = 0; f < 30 && t.game().scenes().currentScene() == Scene::Battle; ++f) t.runFrames();
    ASSERT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
    // The map takes over at the layer the assault goes on at, with the next defender.
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel);
    t.finishTransition();
    EXPECT_EQ(world().campaign.defeatedArmies, 1);
    EXPECT_EQ(world().armies.at(71).ready, 0);
    EXPECT_GE(world().generals.at(2).level, 4);
}

TEST_F(BattleScreenTest, APlatoonWithoutMaximumHpShowsEmptyBars) {
    start();
    // The enemy's second platoon: every one of its figures without maximum HP.
    const int g = battle().side(1).leaders[1];
    for (BattleUnit& u : battle().side(1).units) {
        if (u.leader == g) u.maxHp = 0;
    }
    t.runFrames();
    for (int x : {111, 160, 209}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixel(x, 20), kEmptyRed);  // HP
        EXPECT_EQ(pixel(x, 27), kEmptyRed);  // morale
    }
    // Its neighbours at full strength.
    EXPECT_EQ(pixel(300, 20), kHpGreen);
    EXPECT_EQ(pixel(60, 20), kHpGreen);
    EXPECT_EQ(pixel(330, 20), kHpGreen);
}

}  // namespace
}  // namespace zk
