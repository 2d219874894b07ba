/*
 * Plays the screen between two stages: entering it, its header and help lines, the briefing, the
 * formation panel and the way on to the world map. The fixture builds a game with three generals,
 * and enterAfterStage sets the stage just cleared before it requests the scene, because entering
 * is what moves the campaign to the next stage. The transition has to be finished before the tests
 * use the screen. The menu layer tells which part takes clicks: Screen for the screen's own
 * buttons, Panel for the formation and Message for the briefing.
 */
#include <gtest/gtest.h>

#include <string>

#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "strategy/standby_list.h"
#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;

// A game that has just cleared a stage: the commander "ザルク" and general 2 lead armies,
// general 3 waits on standby.
class IntermissionTest : public ::testing::Test {
protected:
    IntermissionTest() {
        World& w = world();
        w.startNewGame(0);
        const Posting postings[] = {Posting::kCommander, Posting::kNewArmy, Posting::kJoinArmy};
        const char* names[] = {"ザルク", "リナ", "トール"};
        for (int g = 0; g < 3; ++g) {
            GeneralDraft draft;
            draft.name = names[g];
            CreateGeneral(w, t.game().random(), draft, postings[g], 2, 1);
        }
        // General 3 was created as the second platoon of army 2, behind general 2, so he is taken
        // out of it before he goes to standby.
        w.armies.removePlatoon(2, 1);
        SendToStandby(w, 3);
        SetupStage(w, t.game().random(), 1);
    }

    void enterAfterStage(int stage) {
        world().campaign.stage = stage;
        t.game().scenes().requestScene(Scene::Intermission);
        t.finishTransition();
        t.runFrames();
    }
    World& world() { return t.game().world(); }

    TestGame t;
};

TEST_F(IntermissionTest, EnteringSetsUpTheNextStageWithThePlayersArmiesInTerritoryOne) {
    struct Case {
        int cleared;
        int next;
        const char* firstTerritory;
    };
    // Covers an ordinary step, the step into stage 5, which is the last, and the wrap from 5 back
    // to 1.
    for (const Case c : {Case{1, 2, "ファルス"}, Case{4, 5, "メンフィス"}, Case{5, 1, "アトラス"}}) {
        enterAfterStage(c.cleared);
        const World& w = world();
        EXPECT_EQ(w.campaign.stage, c.next) << c.cleared;
        EXPECT_EQ(w.campaign.turn, 1);
        EXPECT_EQ(w.campaign.currentTerritory, 1);
        EXPECT_EQ(w.territories.name(1), c.firstTerritory);
        EXPECT_EQ(w.armies.leaderAt(w.territories.armyAt(1, 0), 0), 1) << "the commander's army comes along";
        EXPECT_NE(w.territories.armyAt(1, 1), 0) << "so does general 2's";
        EXPECT_EQ(t.game().menuLayer().value, Layer::Screen);
        EXPECT_TRUE(Shows(t, "編制画面"));
        EXPECT_EQ(TextAt(t, 480 - 8, 60), std::to_string(c.next)) << "the stage number ends at x 480";
        // Leaves for the title so that the next pass enters the scene anew.
        t.game().scenes().requestScene(Scene::Title);
        t.finishTransition();
    }
}

TEST_F(IntermissionTest, TheHeaderShowsFundsAndEachButtonsHelpLine) {
    world().funds.set(1234);
    enterAfterStage(1);
    // Four digits of 8 each end at x 615, so the text starts at 583.
    EXPECT_EQ(TextAt(t, 615 - 32, 60), "1234");
    const std::pair<const char*, const char*> helps[] = {
        {"現在状況", "現在の状況を確認します。"},
        {"部隊編制", "このステージの初期部隊を編制します。"},
        {"編制終了", "編制を終了して政略マップへ移ります。"},
    };
    for (const auto& [label, help] : helps) {
        ASSERT_TRUE(HoverButton(t, label));
        EXPECT_EQ(TextAt(t, 145, 10), help);
    }
}

TEST_F(IntermissionTest, TheBriefingScrollsWithTheCommandersNameAndAClickEndsIt) {
    enterAfterStage(3);
    world().generals.setName(1, "ゼルギウス");  // a rename shows at once
    ASSERT_TRUE(ClickButton(t, "現在状況"));
    EXPECT_EQ(t.game().menuLayer().value, Layer::Message);
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ゼルギウス軍は、ついに大陸の南方へと足を踏み入れた。")) << testing::DescribeScreen(t);
    EXPECT_TRUE(Shows(t, "だが今、彼らはゼルギウスの前に立ちはだかろうとしている。"));
    EXPECT_TRUE(Shows(t, "編制画面")) << "the header stays over the text";
    EXPECT_FALSE(HoverButton(t, "編制終了")) << "the buttons are still while it scrolls";

    // The middle of the screen is clicked, with no button looked up; ending the briefing gives the
    // layer back and leaves stage 4 as entering set it.
    t.clickAt(320, 240);
    EXPECT_EQ(t.game().menuLayer().value, Layer::Screen);
    t.runFrames();
    EXPECT_FALSE(Shows(t, "南の地を、我らの手に。"));
    EXPECT_EQ(world().campaign.stage, 4);
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Intermission);
}

TEST_F(IntermissionTest, TheFormationPanelOpensAndARightClickClosesIt) {
    enterAfterStage(1);
    ASSERT_TRUE(ClickButton(t, "部隊編制"));
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel);
    t.runFrames();
    EXPECT_FALSE(HoverButton(t, "編制終了"));
    t.rightClick();
    EXPECT_EQ(t.game().menuLayer().value, Layer::Screen);
    t.runFrames();
    EXPECT_TRUE(HoverButton(t, "編制終了"));
}

TEST_F(IntermissionTest, TheFormationMovesAStandbyGeneralIntoAnArmyAndBackWithoutSpendingHisTurn) {
    enterAfterStage(1);
    World& w = world();
    const int commandersArmy = w.territories.armyAt(1, 0);
    ASSERT_EQ(w.armies.leaderAt(commandersArmy, 0), 1);
    ASSERT_TRUE(ClickButton(t, "部隊編制"));
    t.runFrames();
    // The order counts from 1, with 0 for a general who is not on standby, while places on the
    // screen count from 0. Columns are 60 wide: order 3 is place 2, clicked at x 170.
    const int place = w.generals.at(3).standbyOrder - 1;
    t.clickAt(60 * place + 20 + 30, 265 + 10);  // トール on the standby list
    t.runFrames();
    EXPECT_EQ(TextAt(t, 145, 85 + 15), "トール");
    ASSERT_TRUE(ClickButton(t, "移動"));
    t.runFrames();
    // Platoons lie 150 apart, the first from x 175 and the second from 325.
    t.clickAt(325 + 70, 110 + 10);  // the commander's army, second platoon
    EXPECT_EQ(w.armies.leaderAt(commandersArmy, 1), 3);
    EXPECT_EQ(w.generals.at(3).standbyOrder, 0);
    // Ready stays 1: moving here does not count as the general's action, in either direction.
    EXPECT_EQ(w.generals.at(3).ready, 1);

    t.runFrames();
    t.clickAt(325 + 70, 110 + 10);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "移動"));
    t.runFrames();
    t.clickAt(60 * 5 + 20 + 30, 265 + 10);  // standby place 5
    // The place clicked is kept even though earlier places are empty: place 5 becomes order 6.
    EXPECT_EQ(w.generals.at(3).standbyOrder, 6);
    EXPECT_EQ(w.armies.platoonCount(commandersArmy), 1);
    EXPECT_EQ(w.generals.at(3).ready, 1);

    // The commander stays at the head of his army.
    t.runFrames();
    t.clickAt(175 + 70, 110 + 10);
    t.runFrames();
    EXPECT_FALSE(FindButton(t, "移動")->enabled);
    EXPECT_FALSE(FindButton(t, "解雇")->enabled);
    // Two, because the commander is still selected; with no one selected the single right click of
    // the panel's own test above is enough.
    for (int i = 0; i < 2; ++i) t.rightClick();
    EXPECT_EQ(t.game().menuLayer().value, Layer::Screen);
    t.runFrames();
    EXPECT_TRUE(HoverButton(t, "編制終了"));
}

TEST_F(IntermissionTest, FinishingGoesToTheWorldMapAndCountsTheFieldedGeneralsOnce) {
    enterAfterStage(1);
    world().campaign.fieldedGeneralTally = 5;
    ASSERT_TRUE(ClickButton(t, "編制終了"));
    // Were this second click taken, the generals could be counted twice; the tally must end at 5 +
    // 1.
    EXPECT_FALSE(ClickButton(t, "編制終了")) << "the fade holds the button still";
    t.finishTransition();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
    EXPECT_EQ(world().campaign.fieldedGeneralTally, 6) << "general 2 leads an army; 3 stands by, 1 is not counted";
    EXPECT_EQ(world().campaign.stage, 2);
}

TEST_F(IntermissionTest, AllToStandbyLeavesOnlyTheCommanderInAnArmy) {
    World& w = world();
    GeneralDraft draft;
    draft.name = "ミラ";
    // Both extra generals are created before the scene is entered, so that the two armies come
    // along with two platoons each.
    const int withCommander = CreateGeneral(w, t.game().random(), draft, Posting::kJoinArmy, 1, 1);
    draft.name = "ボルグ";
    const int withSecond = CreateGeneral(w, t.game().random(), draft, Posting::kJoinArmy, 2, 1);
    enterAfterStage(1);
    ASSERT_EQ(w.armies.platoonCount(w.territories.armyAt(1, 0)), 2);
    ASSERT_EQ(w.armies.platoonCount(w.territories.armyAt(1, 1)), 2);
    EXPECT_EQ(FindButton(t, "全員待機"), nullptr) << "it belongs to the formation panel";
    ASSERT_TRUE(ClickButton(t, "部隊編制"));
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, "全員待機"));
    EXPECT_EQ(TextAt(t, 145, 10), "王の小隊以外の全小隊を待機欄へ移動させます。");
    ASSERT_TRUE(ClickButton(t, "全員待機"));

    const int commandersArmy = w.territories.armyAt(1, 0);
    EXPECT_EQ(w.armies.leaderAt(commandersArmy, 0), 1);
    EXPECT_EQ(w.armies.platoonCount(commandersArmy), 1);
    EXPECT_EQ(w.territories.armyAt(1, 1), 0) << "the other army went with its generals";
    // General 3 was on standby before and ends under the same rule as the others: his order is his
    // number, whatever the sequence of moves.
    for (int g : {2, 3, withCommander, withSecond}) EXPECT_EQ(w.generals.at(g).standbyOrder, g) << g;
    t.runFrames();
    // Order 3 is place 2, so his name starts at 60 * 2 + 25 = 145.
    EXPECT_EQ(TextAt(t, 60 * 2 + 25, 265), "トール") << "each at the place of his own number";
    testing::KeepScreenshot(t, "formation_all_to_standby");
}

}  // namespace
}  // namespace zk
