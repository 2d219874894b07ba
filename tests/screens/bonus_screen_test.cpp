/*
 * Brings up the ending scene in a test game and checks the bonus list, its paging and help lines,
 * and the choice of enemy strength that leads into the next cycle. A test first sets campaign
 * fields, then enterEnding() shows the scene and runs frames, so that the UI record holds what was
 * drawn. After a click that changes the screen, frames run again before the record is read. The
 * world lives through a whole test, so a second visit to the ending starts from what the first one
 * left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/image_file.h"
#include "flow/bonus.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "world/item_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;

// A game that has just cleared the last stage of its first cycle.
class BonusScreenTest : public ::testing::Test {
protected:
    BonusScreenTest() {
        // The member t is built before this body runs, so its world can be used here. The high
        // turn and save counts keep out the rows that the paging test brings in with 25 turns and
        // 3 saves.
        World& w = world();
        w.startNewGame(1);
        w.campaign.stage = 5;
        w.campaign.cycle = 1;
        w.campaign.totalTurns = 120;
        w.campaign.saveCount = 40;
        w.campaign.hireLevelTally = 2;
        // Screenshots look best over the generated artwork, when a folder of it is named.
        if (const char* scenario = std::getenv("ZK_SCENARIO"))
            std::filesystem::copy(scenario, t.programDir() + "/Scenario", std::filesystem::copy_options::recursive);
    }
    void enterEnding() {
        t.game().scenes().requestScene(Scene::Ending);
        t.finishTransition();
        t.runFrames();
    }
    // Keeps a picture of the screen for a person to look at, when asked for one.
    void keepScreenshot(const char* name) {
        if (const char* folder = std::getenv("ZK_SCREENSHOTS"))
            SavePictureFile(t.game().backBuffer(), std::string(folder) + "/" + name + ".png");
    }
    World& world() { return t.game().world(); }

    TestGame t;
};

TEST_F(BonusScreenTest, TheEndingShowsTheClearedCyclesInTheBanner) {
    world().campaign.cycle = 12;
    enterEnding();
    EXPECT_TRUE(Shows(t, "～～～～～～　　　周目クリア　 　～～～～～～"));
    EXPECT_EQ(TextAt(t, 280 - 16, 100), "12");
    EXPECT_TRUE(Shows(t, "ボーナス選択"));
}

TEST_F(BonusScreenTest, ABareCycleOffersOnlyTheEveryCycleBonusAndNoPaging) {
    enterEnding();
    ASSERT_NE(FindButton(t, "初心の心得"), nullptr) << testing::DescribeScreen(t);
    EXPECT_EQ(FindButton(t, "秘薬セット"), nullptr);
    EXPECT_FALSE(FindButton(t, "↑")->enabled);
    EXPECT_FALSE(FindButton(t, "↓")->enabled);
}

TEST_F(BonusScreenTest, PagesOfFiveWalkTheWholeList) {
    CampaignState& c = world().campaign;
    c.totalTurns = 25;  // the large potion set and the quick cycle's row
    c.saveCount = 3;    // the few saves' row
    enterEnding();
    // 1 + 7 + 7 + 1 candidates: pages of five, four and a last one alone.
    std::vector<std::string> expected = {"秘薬セット×５"};
    // The potion set's label is written by hand above because it isn't a catalogue name; the
    // filter skips its id and takes the names of the larger ids in the order they are offered.
    for (int id : BonusCandidates(c)) {
        if (id > kPotionSet) expected.push_back(std::string(ItemCatalogue::lookup(id).name));
    }
    ASSERT_EQ(expected.size(), 16u);
    std::vector<std::string> shown;
    // 16 labels at five a page make three full pages and a fourth with one, so only page 0 lacks a
    // way up and only page 3 a way down.
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(FindButton(t, "↑")->enabled, page > 0) << page;
        EXPECT_EQ(FindButton(t, "↓")->enabled, page < 3) << page;
        for (const RecordedButton& b : t.game().uiRecord().buttons) {
            // The list's rows are picked out by their place, which keeps the arrows and other
            // buttons out of the comparison.
            if (b.x == 245 && b.y >= 190 && b.y < 290) shown.push_back(b.label);
        }
        // The last page's down arrow is disabled, so a click on it would fail the assertion below.
        if (page == 3) break;
        ASSERT_TRUE(ClickButton(t, "↓"));
        t.runFrames();
    }
    EXPECT_EQ(shown, expected);
    ASSERT_TRUE(ClickButton(t, "↑"));
    t.runFrames();
    // Pages start at indices 0, 5, 10 and 15, so expected[10] heads the third page.
    EXPECT_NE(FindButton(t, expected[10]), nullptr) << "back on the third page";
}

TEST_F(BonusScreenTest, HoveringExplainsTheBonus) {
    // Enemy level 5 is what brings the potion set into the list; the bare cycle above goes without
    // it.
    world().campaign.enemyLevel = 5;
    enterEnding();
    ASSERT_TRUE(HoverButton(t, "秘薬セット"));
    EXPECT_EQ(TextAt(t, 20, 60), "各パラメーターを上昇させる秘薬のセット。");
    keepScreenshot("bonus_potions");
    ASSERT_TRUE(HoverButton(t, "初心の心得"));
    EXPECT_EQ(TextAt(t, 20, 60), std::string(ItemCatalogue::lookup(12).description));
    keepScreenshot("bonus_item");
}

TEST_F(BonusScreenTest, TheChosenBonusAndStrengthLeadToStageOneOfTheNextCycle) {
    world().campaign.enemyLevel = 5;
    enterEnding();
    keepScreenshot("ending");
    ASSERT_TRUE(ClickButton(t, "秘薬セット"));
    EXPECT_EQ(world().items.countOf(13), 3);
    EXPECT_EQ(world().campaign.bonusStock[0], 4);
    t.runFrames();
    EXPECT_EQ(FindButton(t, "秘薬セット"), nullptr) << "one bonus a cycle";
    EXPECT_TRUE(Shows(t, "次周の敵の強さを選択して下さい。"));
    EXPECT_EQ(TextAt(t, 290, 291), "(Lv42 ～ Lv50)");
    keepScreenshot("strength");
    ASSERT_TRUE(ClickButton(t, "弱敵"));
    EXPECT_EQ(world().campaign.enemyLevel, 2);
    t.finishTransition();
    t.runFrames();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Intermission);
    EXPECT_EQ(world().campaign.stage, 1);
    EXPECT_TRUE(Shows(t, "編制画面"));

    // The next cycle's end starts again with the bonus choice on its first page.
    world().campaign.saveCount = 0;
    // Few turns and no saves lengthen the list past one page, which gives the down arrow something
    // to do.
    world().campaign.totalTurns = 10;
    enterEnding();
    EXPECT_TRUE(Shows(t, "ボーナス選択"));
    EXPECT_FALSE(FindButton(t, "↑")->enabled);
    // Leaving the first page matters: without this click the last check would pass even if the
    // page were kept from one visit to the next.
    ASSERT_TRUE(ClickButton(t, "↓"));
    enterEnding();
    EXPECT_FALSE(FindButton(t, "↑")->enabled);
}

TEST_F(BonusScreenTest, EachStrengthSetsItsEnemyLevel) {
    const std::pair<const char*, int> strengths[] = {{"弱敵", 2}, {"中敵", 3}, {"強敵", 4}, {"極敵", 5}};
    for (const auto& [label, level] : strengths) {
        enterEnding();
        ASSERT_TRUE(Shows(t, "ボーナス選択"));
        // Clicked by place, not by label, because the enemy level set in one pass carries into the
        // next and can change which bonus comes first.
        t.clickAt(245 + 75, 190 + 10);  // the first bonus offered
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, label));
        EXPECT_EQ(world().campaign.enemyLevel, level) << label;
        t.finishTransition();
    }
}

}  // namespace
}  // namespace zk
