/*
 * Checks the world map through what it draws and what its buttons change: labels and panels at
 * exact positions, then the army panel, the commands of the bar, the turn's passing and the loss
 * of the game. WorldMapTest supplies stage 1 with the commander and a second platoon in territory
 * 1, waiting for orders. The tests act by mouse, run frames so that the screen is drawn afresh,
 * and then read the recorded texts, the pixels or the world. Most panels show a change first in
 * the frame after it, so the runFrames calls between a click and a check matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.h"
#include "flow/save_manager.h"
#include "strategy/territory_commands.h"
#include "strategy/turn_flow.h"
#include "support/ui_driver.h"
#include "world_map_fixture.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TextAt;
using testing::WorldMapTest;

TEST_F(WorldMapTest, StatusLineCommandBarAndTheBlinkingTarget) {
    EXPECT_EQ(TextAt(t, 18, 10), territory(1).name.data());
    EXPECT_TRUE(Shows(t, "TURN"));
    EXPECT_TRUE(Shows(t, "資金"));
    for (const char* label : {"開発", "防衛", "研究", "徴兵", "出陣", "雇用", "取引", "システム", "次領へ", "情　報"})
        EXPECT_NE(FindButton(t, label), nullptr) << label;
    // 0 is no territory's number, so it serves as the mark for no target found.
    int target = 0;
    for (int n = 1; n <= kTerritoriesPerStage; ++n)
        if (territory(n).isTarget == 1) target = n;
    ASSERT_NE(target, 0);
    EXPECT_EQ(TextAt(t, territory(target).mapX - 3, territory(target).mapY - 10), "Target");
    keepScreenshot("world_map");
}

// On every stage's map each territory's information panel and the target's label stay on
// the screen, inside the frame around the map.
TEST_F(WorldMapTest, EveryStageMapKeepsItsLabelsInsideTheFrame) {
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        SetupStage(world(), t.game().random(), stage);
        // Set after the stage is built and before its map opens, so that the map waits for orders
        // while the tiles are hovered.
        world().campaign.commandPhase = 1;
        t.game().scenes().requestScene(Scene::WorldMap);  // the stage's own map picture
        t.finishTransition();
        for (int n = 1; n <= kTerritoriesPerStage; ++n) {
            hoverTile(n);
            const Territory& here = territory(n);
            // Tiles lower than 260 get their panel above them, the others below. At mapY 300 its
            // rows start at 164 and the last one checked at 244; at mapY 200 they run from 240 to
            // 340.
            const bool above = here.mapY > 260;
            const int top = above ? here.mapY - 136 : here.mapY + 40;
            const int bottom = above ? here.mapY - 56 : here.mapY + 140;
            EXPECT_EQ(TextAt(t, here.mapX, above ? here.mapY - 36 : here.mapY + 40), here.name.data()) << n;
            EXPECT_GE(top, 20) << n;
            // The bottom value is where the last row starts, so its height of 20 is added before
            // it is held against the frame.
            EXPECT_LE(bottom + 20, 460) << n;
            EXPECT_GE(here.mapX - 20, 20) << n;
            // The leader line runs as far as the name or the kind line reaches.
            const int kindRow = above ? here.mapY - 56 : here.mapY + 140;
            // Widths are reckoned at 8 pixels a byte, so a two-byte character counts 16. A name of
            // four such characters is 64 wide and outreaches the line's minimum of 60.
            const int reach = std::max(8 * static_cast<int>(std::string_view(here.name.data()).size()),
                                       8 * static_cast<int>(TextAt(t, here.mapX, kindRow).size()));
            EXPECT_LE(here.mapX + std::max(60, reach), 620) << n;
            if (here.isTarget == 1) {
                EXPECT_GE(here.mapY - 10, 20) << n;
                // The panel's rows, above the tile or below it, leave the label uncovered.
                const int labelX = here.mapX - 3, labelY = here.mapY - 10;
                // Each recorded text is tested against the label's box of 48 by 16 pixels, six
                // letters of 8. One clear side is enough: with the tile at mapY 300 the label
                // starts at 290, and the name row at 264 ends at 284, just above it.
                for (const RecordedText& text : t.game().uiRecord().texts) {
                    if (text.marker) continue;
                    const int w = 8 * static_cast<int>(text.text.size());
                    const bool apart =
                        text.x + w <= labelX || text.x >= labelX + 48 || text.y + 20 <= labelY || text.y >= labelY + 16;
                    EXPECT_TRUE(apart) << n << ": " << SjisToUtf8(text.text) << " over the target's label";
                }
            }
        }
        // Moves the mouse off the tiles, so that the picture shows the map without a panel.
        t.moveMouse(0, 0);
        t.runFrames();
        keepScreenshot(("stage_" + std::to_string(stage)).c_str());
    }
}

TEST_F(WorldMapTest, HoverPanelHangsBelowOrAboveItsTile) {
    for (int n = 1; n <= kTerritoriesPerStage; ++n) {
        hoverTile(n);
        const int x = territory(n).mapX;
        const int y = territory(n).mapY;
        const bool above = y > 260;
        // Above the tile the panel leaves the rows of its "Target" label free.
        EXPECT_EQ(TextAt(t, x, above ? y - 36 : y + 40), territory(n).name.data()) << n;
        // The rows are not mirrored as a block: the name stays nearest to the tile on both sides.
        // Above a tile it comes last, at y - 36, and below it first, at y + 40.
        EXPECT_EQ(TextAt(t, x + 10, above ? y - 76 : y + 120), "部隊") << n;
        EXPECT_EQ(TextAt(t, x, above ? y - 136 : y + 60), "開発") << n;
    }
    hoverTile(1);
    EXPECT_TRUE(Shows(t, "自軍領地をクリックすると部隊情報を参照できます。"));
    keepScreenshot("hover_panel");
}

// The help line and a hovered territory's information stand on a translucent dark backing,
// so that they read over the frame, tiles, roads and labels: where no letter falls the
// picture shows at half its brightness, and beside the backing it is untouched.
TEST_F(WorldMapTest, TextOverTheMapStandsOnADarkBacking) {
    // The map as it stands without a hover, three frames running: pixels that blink are left out.
    std::vector<Canvas> plain;
    t.moveMouse(0, 0);
    for (int f = 0; f < 3; ++f) {
        t.runFrames();
        plain.push_back(t.game().backBuffer());
    }
    // A pixel counts as steady when three frames in a row agree on it. Blinking ones would differ
    // between the plain picture and the hovered one for reasons that have nothing to do with the
    // backing.
    const auto steady = [&plain](int x, int y) {
        return plain[0].pixel(x, y) == plain[1].pixel(x, y) && plain[1].pixel(x, y) == plain[2].pixel(x, y);
    };
    // Halves the three colour channels in one step. The mask drops the bit that slides from one
    // channel into the next: 0xFF0180 shifts to 0x7F80C0 and is masked to 0x7F0040, which is each
    // channel halved and rounded down.
    const auto half = [](Colour c) { return (c >> 1) & 0x7F7F7F; };
    for (int n : {1, 5, 9}) {
        SCOPED_TRACE(n);
        hoverTile(n);
        const Canvas& shown = t.game().backBuffer();
        const Territory& here = territory(n);
        const bool above = here.mapY > 260;
        // The left edge of each backing, ahead of the first letter.
        const struct {
            int x, top, bottom;
        } edges[] = {
            {144, 10, 29},
            {here.mapX - 1, above ? here.mapY - 120 : here.mapY + 40, above ? here.mapY - 1 : here.mapY + 159}};
        // Along each edge two neighbouring columns are read: the first column of the backing must
        // be dimmed and the one left of it unchanged. This pins the edge to the exact pixel.
        for (const auto& edge : edges) {
            int compared = 0;
            for (int y = edge.top; y <= edge.bottom; ++y) {
                if (!steady(edge.x, y) || !steady(edge.x - 1, y)) continue;
                ++compared;
                EXPECT_EQ(shown.pixel(edge.x, y), half(plain[2].pixel(edge.x, y))) << edge.x << "," << y;
                EXPECT_EQ(shown.pixel(edge.x - 1, y), plain[2].pixel(edge.x - 1, y)) << edge.x - 1 << "," << y;
            }
            // Without this a backing whose rows were all skipped as blinking would pass unchecked.
            // The help line has 20 rows, so more than half of them must count.
            EXPECT_GT(compared, 10);
        }
    }
}

TEST_F(WorldMapTest, ArmyPanelOpensOnlyOnOwnTerritoriesWithArmies) {
    // In this stage the player's one army stands in territory 1, so a click on any other tile must
    // leave the panel closed, which it reports as territory 0.
    for (int n = 2; n <= kTerritoriesPerStage; ++n) {
        t.clickAt(territory(n).mapX + 20, territory(n).mapY + 20);
        EXPECT_EQ(mapScreen().armyPanel().territory(), 0) << n;
    }
    openArmyPanel();
    EXPECT_EQ(mapScreen().armyPanel().territory(), 1);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 25, 110), world().armies.name(army()));
    EXPECT_EQ(TextAt(t, 175, 110), "ゼルギウス");
    EXPECT_EQ(TextAt(t, 325, 110), "ガルド");
    keepScreenshot("organisation");

    // Platoon 0 is the commander himself. The arrows step through the platoons of the army, so the
    // left one is grey here and the right one leads to the hired general, who may be moved.
    clickPlatoon(0, 0);
    t.runFrames();
    EXPECT_FALSE(FindButton(t, "移動")->enabled) << "the commander stays with his army";
    EXPECT_FALSE(FindButton(t, "解雇")->enabled);
    EXPECT_FALSE(FindButton(t, "←")->enabled);
    ASSERT_TRUE(ClickButton(t, "→"));
    t.runFrames();
    EXPECT_TRUE(FindButton(t, "移動")->enabled);
    ASSERT_TRUE(HoverButton(t, "移動"));
    EXPECT_EQ(TextAt(t, 20, 60), "この小隊の所属を移動させます。");
    keepScreenshot("army_panel");

    // Three right clicks lead from the platoon's commands back to the bare map and give the
    // command bar its layer back.
    for (int i = 0; i < 3; ++i) t.rightClick();
    EXPECT_EQ(mapScreen().armyPanel().territory(), 0);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
}

TEST_F(WorldMapTest, MovingAPlatoonUsesUpHisTurn) {
    openArmyPanel();
    clickPlatoon(0, 1);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "移動"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "所属の移動先を決定してください。"));
    keepScreenshot("choose_destination");
    // Row 1 lies 20 pixels below the first, and clicking an empty one founds a new army there. The
    // commander's army shrinks to one platoon, and the move costs the general his turn.
    clickPlatoon(1, 0);  // the empty row below: an army of his own
    const int own = world().territories.armyAt(1, 1);
    EXPECT_EQ(world().armies.leaderAt(own, 0), second);
    EXPECT_EQ(world().armies.platoonCount(army()), 1);
    EXPECT_EQ(world().generals.at(second).ready, 0);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 25, 130), world().armies.name(own));
}

TEST_F(WorldMapTest, APlatoonSentToStandbyWaitsThereOnTheMap) {
    openArmyPanel();
    clickPlatoon(0, 1);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "移動"));
    t.runFrames();
    // Places are 60 pixels wide and counted from 0, so place 2 is clicked at x = 120 + 20 + 30 =
    // 170. The general's standbyOrder counts from 1 and therefore reads 3.
    t.clickAt(60 * 2 + 20 + 30, 265 + 10);  // standby place 2, the third of the first row
    EXPECT_EQ(world().generals.at(second).standbyOrder, 3);
    EXPECT_EQ(world().armies.platoonCount(army()), 1);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 60 * 2 + 25, 265), "ガルド");

    // Only the stage formation takes him back into an army; here he can only be dismissed.
    t.clickAt(60 * 2 + 20 + 30, 265 + 10);
    t.runFrames();
    EXPECT_FALSE(FindButton(t, "移動")->enabled);
    EXPECT_TRUE(FindButton(t, "解雇")->enabled);
    EXPECT_FALSE(FindButton(t, "→")->enabled);
}

TEST_F(WorldMapTest, ANonReadyPlatoonCannotMoveAndDismissalAsksFirst) {
    // Done before the panel opens. A spent turn forbids the move but not the dismissal, which the
    // rest of the test goes on to use.
    world().generals.setReady(second, 0);
    openArmyPanel();
    clickPlatoon(0, 1);
    t.runFrames();
    t.runFrames();
    EXPECT_FALSE(FindButton(t, "移動")->enabled);
    ASSERT_TRUE(ClickButton(t, "解雇"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "解雇しますか？"));
    // Answering no must leave him in service and the button usable, so the same question is asked
    // a second time and then confirmed.
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    EXPECT_TRUE(world().generals.exists(second));
    ASSERT_TRUE(ClickButton(t, "解雇"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "はい"));
    EXPECT_FALSE(world().generals.exists(second));
    EXPECT_EQ(world().armies.platoonCount(army()), 1);
    EXPECT_EQ(world().campaign.dismissalCount, 1);
    EXPECT_EQ(mapScreen().armyPanel().territory(), 1) << "the commander's army is still there";
}

TEST_F(WorldMapTest, TheBarOpensTheTradeScreenAndTheSystemMenu) {
    ASSERT_TRUE(ClickButton(t, "取引"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "名前"));
    ASSERT_TRUE(ClickButton(t, "売却"));
    // One right click closes the trade screen even from the selling list and returns to the bar.
    t.rightClick();
    t.runFrames();
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);

    ASSERT_TRUE(ClickButton(t, "システム"));
    t.runFrames();
    // The label shows the present state, so finding it with ON also proves that music was on
    // before the click.
    ASSERT_TRUE(ClickButton(t, "ＢＧＭ　　　/ON"));
    EXPECT_EQ(t.game().sound().musicSetting(), 0);
}

TEST_F(WorldMapTest, DevelopByTheWholeArmyRaisesTheLevelAndSpendsTheirTurn) {
    const int before = territory(1).development;
    const int funds = world().funds.get();
    ASSERT_TRUE(ClickButton(t, "開発"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "開発を実行する部隊か小隊を決定して下さい。"));
    EXPECT_EQ(TextAt(t, 295, 90), "知");
    t.clickAt(60, 110 + 10);  // the army's row: the whole army
    t.runFrames();
    t.clickAt(320 + 15 + 7, 250);  // tens: 10 levels
    t.runFrames();
    EXPECT_EQ(TextAt(t, 280, 240), "上昇");
    keepScreenshot("develop_panel");
    // Worked out before the command is given, because the experience it brings may raise the very
    // intellect the cost depends on.
    const int cost = LevelCommandCost(world().armies.leadIntellect(army()), 10);
    ASSERT_TRUE(ClickButton(t, "決定"));
    EXPECT_EQ(world().funds.get(), funds - cost);
    // The change, the experience and any level-up wait for a click each.
    for (int i = 0; i < 10 && t.game().screens().menuLayer.value != Layer::Screen; ++i) t.clickAt(320, 240);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
    EXPECT_EQ(territory(1).development, before + 10);
    EXPECT_EQ(world().generals.at(kCommander).ready, 0);
    EXPECT_EQ(world().generals.at(second).ready, 0);
    // The counter grows by the levels gained, ten here, and not by one for each command.
    EXPECT_EQ(world().campaign.developCount, 10);
}

TEST_F(WorldMapTest, NextTerritoryPassesTheTurnWithIncomeAndRecovery) {
    world().campaign.pastDevelopmentIncome = 500;
    // The expected income is a base of 100 plus the development of each territory the player owns.
    // With a single one at level 30 that makes 130.
    int income = 100;
    for (int n = 1; n <= kTerritoriesPerStage; ++n)
        if (territory(n).owner == 0) income += territory(n).development;
    General& commander = *world().generals.find(kCommander);
    // Nearly no hp leaves room for the full recovery, which equals the territory's research: a
    // level of 20 brings him from 1 to 21.
    commander.hp = 1;
    const int funds = world().funds.get();
    ASSERT_TRUE(ClickButton(t, "次領へ"));
    HoverButton(t, "次領へ");
    // The phase is 0 while the pass runs through the other territories and turns 1 when it is the
    // player's turn again. The round limit keeps a stuck pass from hanging the test.
    for (int i = 0; i < 200 && world().campaign.commandPhase == 0; ++i) t.runFrames();
    EXPECT_EQ(world().campaign.currentTerritory, 1);
    EXPECT_EQ(world().campaign.turn, 2);
    EXPECT_EQ(world().funds.get(), funds + income);
    EXPECT_EQ(commander.hp, 1 + territory(1).research);
    EXPECT_EQ(commander.ready, 1);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
}

TEST_F(WorldMapTest, StatusPanelShowsTheCampaign) {
    world().campaign.rebellionChance = 150;
    // The level is shown as a word and not as a number: 3 must read 中敵.
    world().campaign.enemyLevel = 3;
    ASSERT_TRUE(ClickButton(t, "情　報"));
    t.runFrames();
    EXPECT_EQ(TextAt(t, 347, 170), "中敵");
    EXPECT_EQ(TextAt(t, 380, 211), "%");
    EXPECT_TRUE(Shows(t, "ＺＭ図鑑"));
    t.rightClick();
    t.runFrames();
    EXPECT_FALSE(Shows(t, "ＺＭ図鑑"));
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
}

TEST_F(WorldMapTest, LosingTheCommanderEndsTheGameAtTheTitle) {
    world().campaign.autosave = 1;
    world().campaign.saveSlot = 2;
    const std::string file = t.programDir() + "/" + SaveManager::slotFile(2);
    // The file has to exist beforehand, or its absence at the end would prove nothing.
    ASSERT_TRUE(t.game().saves().keep(2));  // the lost game's own file
    // Rebels rise where the commander's army has already fought this turn: nobody can meet
    // them, and the territory is lost with him.
    world().armies.setReady(army(), 0);
    ASSERT_TRUE(RaiseRebellion(world(), t.game().random()));
    // The rebellion was raised directly and not by the pass, so the layer is handed to the alert
    // by hand.
    t.game().screens().menuLayer.value = Layer::Panel;
    t.runFrames();
    ASSERT_TRUE(Shows(t, "反乱が勃発した！"));
    // Three messages follow each other, the rebellion, the loss of the territory and the end of
    // the game, and each waits for its own click.
    t.clickAt(320, 240);
    t.runFrames();
    ASSERT_TRUE(Shows(t, "占領された…"));
    t.clickAt(320, 240);
    t.runFrames();
    EXPECT_TRUE(Shows(t, "GameOver"));
    t.clickAt(320, 240);
    t.finishTransition();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Title);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The mark of the lost game is taken back on the way to the title, so that a new game does not
    // start out as lost.
    EXPECT_EQ(world().campaign.gameOver, 0);
}

}  // namespace
}  // namespace zk
