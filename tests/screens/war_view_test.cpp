/*
 * Plays the war on the world map through clicks, from a sortie to a cleared stage, and checks the
 * world, the campaign's phases and the shown messages after each step. The fixture rebuilds stage
 * 1 with hand-placed armies, so the outcome of each battle hangs on lopsided strengths and not on
 * luck. Helpers then click through sorties and whole battles, and run frames until the pass
 * reaches a wanted state. The campaign's commandPhase and engagementPhase are the signals the
 * tests wait on: the first is 1 when the player may give orders, the second while an attack or
 * rebellion is being settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "battle/battle.h"
#include "core/image_file.h"
#include "screens/world_map_screen.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "support/test_game.h"
#include "support/test_general.h"
#include "support/ui_driver.h"
#include "ui/scene_control.h"
#include "world_map_fixture.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::DescribeScreen;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;

constexpr int kCommander = 1;
constexpr int kSecond = 2;
constexpr int kHome = 1;
constexpr int kFirstConquest = 2;  // two defenders of faction 1
constexpr int kOwnEmpty = 3;       // the player's, empty: a move, then a rebellion
constexpr int kTarget = 4;         // the stage's target, faction 1
constexpr int kInvaders = 5;       // faction 2; its only neighbour is the first conquest
constexpr int kClashHome = 9;      // faction 3 attacks faction 4 in territory 10
constexpr int kClashTarget = 10;

// Stage 1's map with its armies replaced by hand, so that each situation of the war comes up
// in the pass exactly once: the commander's strong army A and the weaker army B in the home
// territory, feeble defenders wherever the player attacks or is attacked, and enemy armies
// that have already acted wherever nothing should happen in the first turn.
class WarViewTest : public ::testing::Test {
protected:
    WarViewTest() {
        World& w = world();
        w.startNewGame(0);
        w.campaign.currentTerritory = 1;
        GeneralDraft draft;
        draft.name = "ゼルギウス";
        draft.male = true;
        CreateGeneral(w, t.game().random(), draft, Posting::kCommander, 1, 1);
        SetupStage(w, t.game().random(), 1);
        // Taken before the clearing below, which starts at territory 2 and so leaves the
        // commander's army in place.
        armyA = w.territories.armyAt(kHome, 0);
        for (int n = 2; n <= kTerritoriesPerStage; ++n) {
            for (int slot = 0; slot < kArmySlots; ++slot) {
                if (const int a = w.territories.armyAt(n, slot); a != 0) w.armies.deleteArmy(a);
                w.territories.setArmyAt(n, slot, 0);
            }
        }
        // Owner 0 is the player, the other numbers are factions. The list starts with territory 1,
        // so the target, territory 4, reads owners[3] = 1.
        const int owners[kTerritoriesPerStage] = {0, 1, 0, 1, 2, 1, 3, 3, 3, 4};
        for (int n = 1; n <= kTerritoriesPerStage; ++n) {
            Territory& r = *w.territories.find(n);
            r.owner = static_cast<uint8_t>(owners[n - 1]);
            r.isTarget = n == kTarget ? 1 : 0;
            // Defence at its cap keeps the player's territories quiet. The rebellion test further
            // down lowers it by hand in the one place where unrest is wanted.
            r.defence = static_cast<int8_t>(w.territories.levelCap(n, TerritoryLevel::kDefence));
        }
        w.territories.find(kClashTarget)->defence = 0;
        w.campaign.rebellionChance = 0;

        // The commander already leads army A, so he just gets new figures here. The second general
        // has no army yet and is given army B, which lands in the home territory's slot 1, behind
        // A.
        strong(kCommander);
        strong(kSecond);
        armyB = army(20, kHome, {kSecond}, true);

        army(30, kFirstConquest, {feeble(101)}, true);
        army(31, kFirstConquest, {feeble(102)}, true);
        // The target's defender has acted this turn; it stands ready again in the next.
        army(32, kTarget, {feeble(103, 1, false)}, true);
        // The one army in territory 5 whose general can still act, so the invasion comes from it
        // and from none of the three placed beside it.
        invader = army(33, kInvaders, {feeble(104)}, true);
        for (int i = 0; i < 3; ++i) army(34 + i, kInvaders, {feeble(105 + i, 30, false)}, true);
        // The clash: the attacker's comrades at home outweigh the one soldier across the border,
        // and its own faction's neighbours hold too many armies to be reinforced.
        attacker = army(40, kClashHome, {strongEnemy(110)}, true);
        army(41, kClashHome, {feeble(111, 30, false)}, true);
        army(42, kClashHome, {feeble(112, 30, false)}, true);
        // Armies 43 to 46 with generals 113 to 116: for n = 8 and i = 1 that is army 43 + 2 + 1 =
        // 46 under general 113 + 2 + 1 = 116. The numbers stay below army 50 and general 120,
        // which the clash's defender uses.
        for (int n : {7, 8})
            for (int i = 0; i < 2; ++i) army(43 + 2 * (n - 7) + i, n, {feeble(113 + 2 * (n - 7) + i, 0, false)}, true);
        clashDefender = army(50, kClashTarget, {feeble(120, 1, false)}, true);

        // Set before the map opens, so that it comes up waiting for the player's orders in
        // territory 1 instead of running the pass.
        w.campaign.commandPhase = 1;
        testing::OpenWorldMap(t);
    }

    World& world() { return t.game().world(); }
    CampaignState& campaign() { return world().campaign; }
    Layer layer() { return t.game().screens().menuLayer.value; }
    const Territory& territory(int n) { return world().territories.at(n); }

    // The name merely follows the number: below 100 the general gets the first one, from 100 on
    // the second. Callers keep their own generals below 100 and enemies above, so the numbers must
    // not be mixed.
    General& makeGeneral(int g, int might, int hp, bool ready) {
        return testing::MakeGeneral(world(), g,
                                    {.name = g < 100 ? "アルス" : "ゴズ",
                                     .level = 3,
                                     .hp = hp,
                                     .mp = 20,
                                     .stats = testing::Stats(might, 40),
                                     .ready = ready});
    }
    void arm(int g, int soldiers) {
        // The row is emptied before it is filled, so nothing stays from an earlier use of the same
        // number.
        world().soldiers.clearRow(g);
        world().soldiers.setItem(g, kRightHand, 41);
        world().soldiers.setItem(g, kLeftHand, 122);
        world().soldiers.setItem(g, kBody, 145);
        world().soldiers.refill(g, soldiers);
    }
    // The player's generals: might enough to end a battle against the feeble ones quickly.
    void strong(int g) {
        // The general's own gear is set here on his record, while arm() equips his soldiers. Both
        // are needed for a quick win.
        General& r = makeGeneral(g, 90, 200, true);
        r.race = 0;
        r.equipment[kRightHand] = 24;
        r.equipment[kBody] = 148;
        arm(g, 20);
    }
    // Hands the number back, as feeble() does, so that a call can stand inside the leader list of
    // army() and the general exists before the army that names him.
    int strongEnemy(int g) {
        makeGeneral(g, 60, 100, true);
        arm(g, 30);
        return g;
    }
    // One point of might and three of hp make him fall at the first serious blow. With soldiers at
    // 0 he stands alone, which is how the rebels are weakened later.
    int feeble(int g, int soldiers = 1, bool ready = true) {
        makeGeneral(g, 1, 3, ready);
        world().soldiers.clearRow(g);
        world().soldiers.refill(g, soldiers);
        return g;
    }
    // Overwrites the whole record at that index, so the index must not belong to an army still
    // standing somewhere on the map. Leaders fill the platoons from the first one on, and the list
    // must not be longer than the army's leader array.
    int army(int index, int n, std::initializer_list<int> leaders, bool ready) {
        Army& a = *world().armies.find(index);
        a = Army{};
        int p = 0;
        for (int g : leaders) a.leaders[static_cast<size_t>(p++)] = g;
        a.originalLeaders = a.leaders;
        a.armyPosition = 1;
        a.generalPosition = 1;
        // This flag belongs to the army and is separate from its generals' own. Army 32, for
        // example, is placed with the flag set although its leader has already acted.
        a.ready = ready ? 1 : 0;
        world().territories.placeArmy(n, index);
        return index;
    }

    void clickTile(int n) { t.clickAt(territory(n).mapX + 20, territory(n).mapY + 20); }
    // An army's row in the picker of the organisation table.
    void clickArmyRow(int slot) { t.clickAt(60, 110 + 20 * slot + 10); }
    void clickAnywhere() { t.clickAt(320, 240); }
    // Runs the pass until the condition holds (at most a few turns' worth of frames).
    template <typename Condition>
    bool runUntil(Condition condition) {
        // The condition is tested before any frame runs. A state that already holds is therefore
        // not run past, which matters because the pass would move on to the next event.
        for (int i = 0; i < 300; ++i) {
            if (condition()) return true;
            t.runFrames();
        }
        // The last round ends with frames, so their result still has to be looked at once.
        return condition();
    }

    // Slots count from 0 as the picker's rows do: slot 1 is clicked at y = 110 + 20 + 10 = 140.
    // The tile click comes last with no frame after it, so the caller decides whether a move or a
    // battle follows. The ASSERT macros return from the function they stand in, which is why these
    // helpers are void.
    void sortie(int slot, int target) {
        ASSERT_TRUE(ClickButton(t, "出陣"));
        t.runFrames();
        ASSERT_TRUE(Shows(t, "出陣する部隊を決定して下さい。")) << DescribeScreen(t);
        clickArmyRow(slot);
        t.runFrames();
        ASSERT_TRUE(Shows(t, "自領を選択すると移動、敵領を選択すると戦闘になります。")) << DescribeScreen(t);
        clickTile(target);
    }

    // From the switch into the battle scene to the map again, won by the player.
    void winBattle() {
        t.finishTransition();
        ASSERT_EQ(t.game().scenes().currentScene(), Scene::Battle);
        t.runFrames();
        // The confirming button carries one of two labels, depending on the battle. If neither is
        // on the screen, the click below fails and prints what is.
        const char* decide = FindButton(t, "決定（後）") != nullptr ? "決定（後）" : "決定（先）";
        ASSERT_TRUE(ClickButton(t, decide)) << DescribeScreen(t);
        t.runFrames();
        // The first orders: everyone as the formation placed them.
        ASSERT_TRUE(ClickButton(t, "決　定")) << DescribeScreen(t);
        Battle& battle = t.game().battle();
        // Frames run until the battle names its result. The limit of 3000 rounds turns a battle
        // that does not end into a failed check instead of a hanging test.
        for (int f = 0; f < 3000 && battle.endMessage().empty(); ++f) t.runFrames();
        ASSERT_TRUE(Shows(t, "勝利！")) << DescribeScreen(t);
        t.runFrames(25);  // the end message takes no click in its first second
        clickAnywhere();
        // After the victory there may be level-ups and skills on offer, and how many depends on
        // the fight. Each offered skill is declined and each level page clicked away until the
        // scene changes.
        for (int f = 0; f < 100 && t.game().scenes().currentScene() == Scene::Battle; ++f) {
            t.runFrames();
            if (FindButton(t, "習得しない") != nullptr)
                ClickButton(t, "習得しない");
            else if (Shows(t, "Ｌｖ"))
                clickAnywhere();
        }
        ASSERT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
        // The new scene is current before its transition is over, so the transition is finished
        // first and the caller can read the map at once.
        t.finishTransition();
        t.runFrames();
    }

    void keepScreenshot(const char* name) {
        // Pictures are kept just when the variable names a folder; without it the checks run the
        // same.
        if (const char* folder = std::getenv("ZK_SCREENSHOTS"))
            SavePictureFile(t.game().backBuffer(), std::string(folder) + "/" + name + ".png");
    }

    TestGame t;
    // Numbers of the armies whose fate the tests follow, filled in by the constructor. 0 means no
    // army, as it does in a territory's slots.
    int armyA = 0;
    int armyB = 0;
    int invader = 0;
    int attacker = 0;
    int clashDefender = 0;
};

// The blocks form one story and cannot be reordered: each starts from the world the last one left.
// Army B moves to territory 3 and later puts down the rebellion there, army A takes territory 2,
// defends it against territory 5 and finally attacks the target from it. The home territory is
// empty from then on, which is why the pass makes its next stop in territory 2.
TEST_F(WarViewTest, AStageIsPlayedFromTheFirstSortieToTheTakenTarget) {
    {
        SCOPED_TRACE("a sortie into an own territory moves the army");
        sortie(1, kOwnEmpty);
        EXPECT_EQ(TextAt(t, territory(kFirstConquest).mapX, territory(kFirstConquest).mapY + 40),
                  territory(kFirstConquest).name.data());
        t.runFrames();
        ASSERT_TRUE(Shows(t, "移動しました。")) << DescribeScreen(t);
        clickAnywhere();
        EXPECT_EQ(world().territories.armyAt(kOwnEmpty, 0), armyB);
        EXPECT_EQ(world().territories.armyAt(kHome, 1), 0);
        EXPECT_EQ(world().generals.at(kSecond).ready, 0);
        EXPECT_EQ(layer(), Layer::Screen);
    }
    {
        SCOPED_TRACE("an assault won over two defenders, then the plunder");
        // The steps of sortie() by hand, so that a picture can be taken while the targets are on
        // show.
        ASSERT_TRUE(ClickButton(t, "出陣"));
        t.runFrames();
        clickArmyRow(0);
        t.runFrames();
        keepScreenshot("sortie_targets");
        clickTile(kFirstConquest);
        winBattle();
        // Territory 2 holds two defending armies, so the first win does not take it. The second
        // army steps forward and needs a battle of its own before the plunder question comes.
        ASSERT_TRUE(Shows(t, "新たな敵が出撃して来た！")) << DescribeScreen(t);
        EXPECT_EQ(TextAt(t, 310, 230), "部隊撃破");
        EXPECT_EQ(campaign().defeatedArmies, 1);
        ASSERT_TRUE(ClickButton(t, "戦闘！！"));
        winBattle();

        // A reference to the live record, so the owner checked further down is the one after the
        // conquest.
        const Territory& taken = territory(kFirstConquest);
        // The three levels are added and divided by 4 before the might is multiplied in, and the
        // division drops the rest. Levels adding up to 30 give 7, so a might sum of 90 yields 630,
        // not 675.
        const int plunder =
            world().armies.sumMightPlus(armyA) * ((taken.development + taken.defence + taken.research) / 4);
        ASSERT_TRUE(Shows(t, "略奪しますか？(増加資金　　)")) << DescribeScreen(t);
        EXPECT_TRUE(Shows(t, std::to_string(plunder)));
        EXPECT_TRUE(Shows(t, taken.name.data())) << "the territory being taken is named on the map";
        ASSERT_TRUE(HoverButton(t, "はい"));
        EXPECT_EQ(TextAt(t, 145, 10), "増加資金は部隊にいる武将の総合武力と領地能力に影響します。");
        keepScreenshot("plunder_question");
        const int funds = world().funds.get();
        ASSERT_TRUE(ClickButton(t, "はい"));
        // Funds stop at 99999: with 99900 in hand a plunder of 630 adds just 99.
        EXPECT_EQ(world().funds.get(), std::min(funds + plunder, 99999));
        t.runFrames();
        ASSERT_TRUE(Shows(t, "略奪した！")) << DescribeScreen(t);
        clickAnywhere();
        t.runFrames(3);
        // Plundering raised the chance from 0 to 500. The last block takes the target without
        // plunder and finds it unchanged at 0.
        EXPECT_EQ(campaign().rebellionChance, 500);
        EXPECT_EQ(taken.owner, 0);
        EXPECT_EQ(world().territories.armyAt(kFirstConquest, 0), armyA);
        EXPECT_EQ(world().territories.armyAt(kFirstConquest, 1), 0) << "the beaten defenders are gone";
        EXPECT_EQ(campaign().engagementPhase, 0);
        EXPECT_EQ(layer(), Layer::Screen);
    }
    {
        SCOPED_TRACE("a rebellion suppressed");
        // The plunder's 500 is taken back, so that the pass reaches territory 2 without an
        // unplanned rebellion.
        campaign().rebellionChance = 0;
        ASSERT_TRUE(ClickButton(t, "次領へ"));
        ASSERT_TRUE(runUntil([&] { return campaign().commandPhase == 1; }));
        ASSERT_EQ(campaign().currentTerritory, kFirstConquest);
        // Certain unrest where the pass comes next.
        campaign().rebellionChance = 10000;
        world().territories.find(kOwnEmpty)->defence = 0;
        ASSERT_TRUE(ClickButton(t, "次領へ"));
        ASSERT_TRUE(runUntil([&] { return campaign().engagementPhase == 1; }));
        // Lowered again as soon as the rebellion has started, or the later stops of the pass could
        // bring another one.
        campaign().rebellionChance = 0;
        t.runFrames();
        ASSERT_TRUE(Shows(t, "反乱が勃発した！")) << DescribeScreen(t);
        // Noted now, because the campaign sets it back to 0 once the rebellion is over, and the
        // number is still needed to check that the army is gone.
        const int rebels = campaign().intruderArmy;
        // The rebels are raised by the game at a strength the test does not choose, so each leader
        // is weakened before the battle. Platoons without a leader read 0 and are skipped.
        for (int p = 0; p < kPlatoonsPerArmy; ++p) {
            if (const int g = world().armies.leaderAt(rebels, p); g != 0) feeble(g, 0, true);
        }
        clickAnywhere();
        t.runFrames();
        ASSERT_TRUE(Shows(t, "鎮圧する部隊を決定してください。")) << DescribeScreen(t);
        clickArmyRow(0);
        winBattle();
        ASSERT_TRUE(Shows(t, "鎮圧に成功した！")) << DescribeScreen(t);
        clickAnywhere();
        EXPECT_FALSE(world().armies.exists(rebels));
        EXPECT_EQ(campaign().intruderArmy, 0);
        EXPECT_EQ(campaign().engagementPhase, 0);
        EXPECT_EQ(territory(kOwnEmpty).owner, 0);
        EXPECT_EQ(layer(), Layer::Screen) << "the orders of the territory go on";
    }
    {
        SCOPED_TRACE("an invasion intercepted");
        ASSERT_TRUE(ClickButton(t, "次領へ"));
        ASSERT_TRUE(runUntil([&] { return campaign().engagementPhase == 1; }));
        // During an engagement currentTerritory is where the attacker comes from and
        // battleTerritory where he strikes. The clash below uses the pair the same way.
        EXPECT_EQ(campaign().currentTerritory, kInvaders);
        EXPECT_EQ(campaign().battleTerritory, kFirstConquest);
        t.runFrames();
        ASSERT_TRUE(Shows(t, "敵が攻めてきた！")) << DescribeScreen(t);
        EXPECT_TRUE(Shows(t, territory(kInvaders).name.data())) << "where they come from";
        EXPECT_TRUE(Shows(t, territory(kFirstConquest).name.data())) << "and where they strike";
        keepScreenshot("invasion_alert");
        clickAnywhere();
        t.runFrames();
        ASSERT_TRUE(Shows(t, "迎撃する部隊を決定してください。")) << DescribeScreen(t);
        keepScreenshot("interception_picker");
        clickArmyRow(0);
        winBattle();
        ASSERT_TRUE(Shows(t, "迎撃に成功した！")) << DescribeScreen(t);
        clickAnywhere();
        EXPECT_EQ(campaign().engagementPhase, 0);
        EXPECT_EQ(territory(kFirstConquest).owner, 0);
        EXPECT_EQ(world().armies.at(invader).ready, 0);
    }
    {
        SCOPED_TRACE("a clash between two enemy factions");
        // From here to the end of the clash the test clicks nothing: two enemy factions settle it
        // while frames run.
        ASSERT_TRUE(runUntil([&] { return campaign().engagementPhase == 1; }));
        EXPECT_EQ(campaign().currentTerritory, kClashHome);
        EXPECT_EQ(campaign().battleTerritory, kClashTarget);
        t.runFrames();
        EXPECT_TRUE(Shows(t, territory(kClashHome).name.data())) << DescribeScreen(t);
        EXPECT_TRUE(Shows(t, territory(kClashTarget).name.data()));
        EXPECT_EQ(FindButton(t, "戦闘！！"), nullptr) << "no battle scene and nothing to answer";
        keepScreenshot("clash");
        ASSERT_TRUE(runUntil([&] { return campaign().engagementPhase == 0; }));
        EXPECT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
        // Both territories are compared with each other: faction 4's territory now has the
        // attacker's owner.
        EXPECT_EQ(territory(kClashTarget).owner, territory(kClashHome).owner);
        EXPECT_EQ(world().territories.armyAt(kClashTarget, 0), attacker);
        EXPECT_FALSE(world().armies.exists(clashDefender));
    }
    {
        SCOPED_TRACE("the target taken without plunder clears the stage");
        ASSERT_TRUE(runUntil([&] { return campaign().commandPhase == 1; }));
        ASSERT_EQ(campaign().currentTerritory, kFirstConquest);
        EXPECT_EQ(campaign().turn, 2);
        sortie(0, kTarget);
        winBattle();
        ASSERT_TRUE(Shows(t, "略奪しますか？(増加資金　　)")) << DescribeScreen(t);
        ASSERT_TRUE(HoverButton(t, "いいえ"));
        EXPECT_EQ(TextAt(t, 145, 10), "略奪せずに占領するので反乱確率が増加することはありません。");
        ASSERT_TRUE(ClickButton(t, "いいえ"));
        // The bonus shrinks by 100 a turn and does not fall below 100: two turns in total give
        // 1800, nineteen or more give 100.
        const int bonus = std::clamp(2000 - campaign().totalTurns * 100, 100, 9999);
        t.runFrames(3);
        ASSERT_TRUE(Shows(t, "ステージクリア！")) << DescribeScreen(t);
        EXPECT_TRUE(Shows(t, std::to_string(bonus)));
        EXPECT_EQ(campaign().rebellionChance, 0);
        EXPECT_EQ(territory(kTarget).owner, 0);
        // Read while the message is still up, since the bonus is paid by the click that closes it.
        const int funds = world().funds.get();
        keepScreenshot("stage_clear");
        clickAnywhere();
        EXPECT_EQ(world().funds.get(), funds + bonus);
        EXPECT_EQ(campaign().engagementPhase, 0);
        t.finishTransition();
        EXPECT_EQ(t.game().scenes().currentScene(), Scene::Intermission);
    }
}

TEST_F(WarViewTest, TheSortieStepsBackAndAFullTerritoryTakesNoMoreArmies) {
    // A right click on the targets goes back to the armies, and on the armies ends the sortie.
    ASSERT_TRUE(ClickButton(t, "出陣"));
    t.runFrames();
    clickArmyRow(0);
    t.runFrames();
    t.rightClick();
    t.runFrames();
    EXPECT_TRUE(Shows(t, "出陣する部隊を決定して下さい。")) << DescribeScreen(t);
    t.rightClick();
    t.runFrames();
    EXPECT_FALSE(Shows(t, "出陣する部隊を決定して下さい。"));
    EXPECT_EQ(layer(), Layer::Screen);

    // Seven armies already stand in the territory: the player chooses again.
    for (int i = 0; i < kArmySlots; ++i) army(60 + i, kOwnEmpty, {feeble(10 + i)}, true);
    // Territory 3 belongs to the player, so the click asks for a move. With each slot taken it is
    // refused, and after the message the choice of target is open again with army A still at home.
    sortie(0, kOwnEmpty);
    t.runFrames();
    ASSERT_TRUE(Shows(t, "すでに７部隊が駐留しています。")) << DescribeScreen(t);
    clickAnywhere();
    t.runFrames();
    EXPECT_TRUE(Shows(t, "自領を選択すると移動、敵領を選択すると戦闘になります。")) << DescribeScreen(t);
    EXPECT_EQ(world().territories.armyAt(kHome, 0), armyA);
    EXPECT_EQ(world().generals.at(kCommander).ready, 1) << "nobody went anywhere";
}

// Puts the campaign straight into the moment after the target's fall instead of playing up to it.
// Stage 1 must lead on to the intermission, stage 5 to the ending with one more cycle counted.
TEST_F(WarViewTest, TheLastStageClearedLeadsToTheEndingAndCountsTheCycle) {
    struct Case {
        int stage;
        Scene next;
        int cycles;
    };
    for (const Case c : {Case{1, Scene::Intermission, 0}, Case{5, Scene::Ending, 1}}) {
        SCOPED_TRACE(c.stage);
        // Just the stage number changes. The territories stay as the fixture built them, so
        // territory 4 serves as the target in both cases.
        campaign().stage = c.stage;
        campaign().cycle = 0;
        // The target has just been occupied: the engagement stays open for the clear.
        Territory& target = *world().territories.find(kTarget);
        target.owner = 0;
        target.isTarget = 1;
        campaign().currentTerritory = kHome;
        campaign().battleTerritory = kTarget;
        campaign().engagementPhase = 1;
        // The map is entered anew in each case, because the first one ends in the intermission.
        t.game().scenes().requestScene(Scene::WorldMap);
        t.finishTransition();
        t.runFrames();
        ASSERT_TRUE(Shows(t, "ステージクリア！")) << DescribeScreen(t);
        t.rightClick();
        t.finishTransition();
        EXPECT_EQ(t.game().scenes().currentScene(), c.next);
        EXPECT_EQ(campaign().cycle, c.cycles);
        EXPECT_EQ(campaign().engagementPhase, 0);
    }
}

TEST_F(WarViewTest, AGameThatComesToTheMapAgainRemembersNoEarlierEngagement) {
    // Sets by hand what the pass leaves when territory 5 attacks the home territory. The panel
    // layer goes with it, so that the command bar does not take the clicks meant for the alert.
    auto invade = [&] {
        campaign().commandPhase = 0;
        campaign().currentTerritory = kInvaders;
        campaign().battleTerritory = kHome;
        campaign().engagedArmySlot = 0;
        campaign().engagementPhase = 1;
        t.game().screens().menuLayer.value = Layer::Panel;
        t.runFrames();
    };
    invade();
    ASSERT_TRUE(Shows(t, "敵が攻めてきた！")) << DescribeScreen(t);
    clickAnywhere();
    t.runFrames();
    // The first invasion is deliberately left halfway, at the choice of the army. A map that kept
    // this step would open the second invasion here and skip its alert.
    ASSERT_TRUE(Shows(t, "迎撃する部隊を決定してください。"));
    // The game is left and a saved one comes in: no engagement is loaded with it.
    campaign().engagementPhase = 0;
    campaign().commandPhase = 1;
    t.game().scenes().requestScene(Scene::Title);
    t.finishTransition();
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    invade();
    EXPECT_TRUE(Shows(t, "敵が攻めてきた！")) << "a new invasion is announced again";
}

}  // namespace
}  // namespace zk
