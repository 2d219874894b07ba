/*
 * Plays the world map's orders as a player does, by clicking buttons and platoons, and then checks
 * the world behind them. Most tests follow one path: a command is clicked, a platoon is picked, an
 * amount or level is decided, the result panels are clicked away, and funds, soldiers and
 * readiness are compared. The later tests follow turns, autosave and the system menu down to the
 * files in the slots. A frame has to run between a click and a look at what it opened, because
 * buttons and texts are recorded as they are drawn.
 */
#include "screens/strategy_hud.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flow/save_manager.h"
#include "strategy/territory_commands.h"
#include "support/ui_driver.h"
#include "world/combat_figures.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world_map_fixture.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TextAt;
using testing::WorldMapTest;

class StrategyHudTest : public WorldMapTest {
protected:
    Layer layer() { return t.game().screens().menuLayer.value; }
    // Clicks through the change, experience and level-up panels of a finished command.
    void acknowledgePanels() {
        // The limit of 20 clicks keeps a panel that never closes from hanging the test; the checks
        // after it then fail instead.
        for (int i = 0; i < 20 && layer() != Layer::Screen; ++i) t.clickAt(320, 240);
    }
    // Takes the level shown and makes the hire a random human man.
    void shapeARandomHuman() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next step fails as well.
        ASSERT_TRUE(ClickButton(t, "決定"));
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, "ランダム男性"));
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, "人間"));
        t.runFrames();
    }
    // The ones digit of the amount spinner, clicked n times.
    void raiseAmount(int n) {
        // The amount starts at zero and each click adds one, so three clicks ask for three
        // soldiers.
        for (int i = 0; i < n; ++i) t.clickAt(320 + 30 + 7, 250);
    }
    std::string fileOfSlot(int slot) { return t.programDir() + "/" + SaveManager::slotFile(slot); }
    // Read in binary mode, so that no line ending is translated and two saves can be compared byte
    // by byte.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(StrategyHudTest, TheStatusPanelLeadsToTheEncyclopaediaAndRightClicksLeadBack) {
    ASSERT_TRUE(ClickButton(t, "情　報"));
    t.runFrames();
    keepScreenshot("status_panel");
    ASSERT_TRUE(ClickButton(t, "ＺＭ図鑑"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "種　族"));
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, "エルフ"));
    const auto& elf = RaceCatalogue::description(kElf);
    EXPECT_EQ(TextAt(t, 20, 12), std::string(elf[0]) + std::string(elf[1]));
    EXPECT_EQ(TextAt(t, 20, 32), std::string(elf[2]) + std::string(elf[3]));
    keepScreenshot("encyclopaedia_races");

    t.rightClick();
    t.runFrames();
    EXPECT_NE(FindButton(t, "武　器"), nullptr) << "back on the encyclopaedia's menu";
    keepScreenshot("encyclopaedia");
    t.rightClick();
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ＺＭ図鑑")) << "back on the status panel";
    t.rightClick();
    t.runFrames();
    EXPECT_FALSE(Shows(t, "ＺＭ図鑑"));
    EXPECT_EQ(layer(), Layer::Screen);
}

TEST_F(StrategyHudTest, AConscriptFillsThePickedPlatoonAndSpendsOnlyItsLeadersTurn) {
    // Soldiers and funds are noted before the command, since the checks below are about the
    // difference.
    const int soldiers = world().soldiers.count(second);
    const int funds = world().funds.get();
    ASSERT_TRUE(ClickButton(t, "徴兵"));
    t.runFrames();
    EXPECT_EQ(TextAt(t, 295, 90), "空");
    clickPlatoon(0, 1);
    t.runFrames();
    raiseAmount(3);
    // The last 1 is the index of the platoon clicked above. The cost is worked out before
    // deciding, while the world is still as the command sees it.
    const int cost = ConscriptCost(world(), Workers{army(), false, 1}, 3);
    // With a cost of zero the check of the funds would pass without any payment.
    ASSERT_GT(cost, 0);
    ASSERT_TRUE(ClickButton(t, "決定"));
    // The money is gone with the click itself, before the result panels have been acknowledged.
    EXPECT_EQ(world().funds.get(), funds - cost);
    acknowledgePanels();
    EXPECT_EQ(world().soldiers.count(second), soldiers + 3);
    EXPECT_EQ(world().generals.at(second).ready, 0);
    EXPECT_EQ(world().generals.at(kCommander).ready, 1);
    EXPECT_EQ(world().campaign.conscriptCount, 3);
}

TEST_F(StrategyHudTest, AHireIsShapedInTheCreationScreenAndLeadsANewArmy) {
    const int funds = world().funds.get();
    // The price depends on the level hired and on the charm of the general who does the hiring,
    // here the commander, whose platoon is picked below.
    const int cost = HireCost(1, EffStat(world().generals.at(kCommander), kCharm));
    ASSERT_TRUE(ClickButton(t, "雇用"));
    t.runFrames();
    clickPlatoon(0, 0);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 280, 241), "Ｌｖ");
    ASSERT_TRUE(ClickButton(t, "決定"));
    t.runFrames();
    EXPECT_NE(FindButton(t, "ランダム男性"), nullptr) << "the creation screen's keyboard";
    keepScreenshot("hire_wizard");

    // With no name typed, a right click goes back to the level.
    t.rightClick();
    t.runFrames();
    EXPECT_EQ(TextAt(t, 280, 241), "Ｌｖ");
    shapeARandomHuman();
    // Level, sex and race have been chosen by now, but the payment comes only with the choice of
    // where the general goes.
    EXPECT_EQ(world().funds.get(), funds) << "nothing is paid before the general is made";
    ASSERT_TRUE(ClickButton(t, "領地に配属"));
    EXPECT_EQ(world().funds.get(), funds - cost);
    t.runFrames();
    EXPECT_TRUE(Shows(t, "雇用しました"));
    acknowledgePanels();

    // The commander's army holds place 0 in the territory, so the new one is looked for in place
    // 1. A leader of 0 means that nobody is there.
    const int hired = world().armies.leaderAt(world().territories.armyAt(1, 1), 0);
    ASSERT_NE(hired, 0);
    EXPECT_EQ(world().generals.at(hired).ready, 0);
    EXPECT_EQ(world().generals.at(kCommander).ready, 0) << "the hire was the commander's work";
    EXPECT_EQ(world().generals.at(second).ready, 1);
    EXPECT_EQ(world().campaign.hireLevelTally, 1);
}

// The experience is paid to the platoons the army had when the hire was decided: a
// single-platoon army shows one change panel for its leader, not a row for the new hire.
TEST_F(StrategyHudTest, AHireIntoASinglePlatoonArmyPaysItsOneLeader) {
    // With the second platoon gone the commander stands alone, and the hire later takes the free
    // place at index 1.
    world().armies.removePlatoon(army(), 1);
    world().generals.setStandbyOrder(second, 2);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "雇用"));
    t.runFrames();
    t.clickAt(25 + 70, 110 + 10);  // the whole army
    t.runFrames();
    shapeARandomHuman();
    ASSERT_TRUE(ClickButton(t, "部隊に配属"));
    t.runFrames();
    t.clickAt(320, 240);  // 雇用しました
    t.runFrames();
    const int hired = world().armies.leaderAt(army(), 1);
    ASSERT_NE(hired, 0);
    EXPECT_TRUE(Shows(t, "経 験 値"));
    EXPECT_EQ(TextAt(t, 250, 240), "経 験 値") << "one leader's change panel";
    // The new general is in the army by now, so a panel that read the platoons afresh would list
    // the name too.
    EXPECT_FALSE(Shows(t, world().generals.name(hired)));
    acknowledgePanels();
    EXPECT_EQ(world().generals.at(kCommander).ready, 0);
}

TEST_F(StrategyHudTest, ABoughtWeaponIsPutInAGeneralsHandFromTheArmyPanel) {
    // A stock entry of 0 is an empty place, which could not be bought.
    const int weapon = world().territories.stockAt(1, StockList::kWeapon, 0);
    ASSERT_NE(weapon, 0);
    const int price = ItemCatalogue::lookup(weapon).price;
    // Exactly the price, so that one purchase empties the purse and the same button must then be
    // disabled.
    world().funds.set(price);
    ASSERT_TRUE(ClickButton(t, "取引"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, ItemCatalogue::lookup(weapon).name));
    EXPECT_EQ(world().funds.get(), 0);
    EXPECT_EQ(world().items.countOf(weapon), 1);
    t.runFrames();
    EXPECT_FALSE(FindButton(t, ItemCatalogue::lookup(weapon).name)->enabled) << "no money left";
    t.rightClick();

    openArmyPanel();
    clickPlatoon(0, 1);
    t.runFrames();
    t.clickAt(25 + 90, 335 + 10);  // the store's first hand item, under the general's own
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "左　手"));
    // The weapon moves and is not copied: the store's count goes from 1 back to 0 as the hand
    // receives it.
    EXPECT_EQ(world().generals.at(second).equipment[kLeftHand], weapon);
    EXPECT_EQ(world().items.countOf(weapon), 0);
}

// What a failed command must leave as it was.
struct Snapshot {
    int funds;
    std::array<int, 3> levels;
    int soldiers;
    int commanderReady;
    int secondReady;
    // The default comparison takes in each member, so a value added to the struct is compared
    // without further work. It must also be filled in by the test's snapshot function, in the
    // order of declaration.
    bool operator==(const Snapshot&) const = default;
};

TEST_F(StrategyHudTest, ACommandThatCannotBeDoneChangesNothing) {
    auto snapshot = [&] {
        const Territory& home = territory(1);
        return Snapshot{world().funds.get(),
                        {home.development, home.defence, home.research},
                        world().soldiers.count(second),
                        world().generals.at(kCommander).ready,
                        world().generals.at(second).ready};
    };
    // The flag fullPlatoon tells the two kinds of refusal apart: either the platoon cannot be
    // picked at all, or it can but the decision is disabled.
    struct Case {
        const char* what;
        const char* command;
        int funds;
        bool fullPlatoon;
    };
    // The first case lacks money. The second has plenty and relies on territory 1 starting with
    // its defence at the cap, as nothing here raises it. The third fills the platoon and never
    // empties it again, so it stands last.
    const Case cases[] = {
        {"develop without funds", "開発", 0, false},
        {"defend at the level cap", "防衛", 5000, false},
        {"conscript into a full platoon", "徴兵", 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().funds.set(c.funds);
        if (c.fullPlatoon) world().soldiers.refill(second, world().capacity(second));
        // Taken after the case has set the funds and filled the platoon, so that only the
        // command's own effects would show as a difference.
        const Snapshot before = snapshot();
        ASSERT_TRUE(ClickButton(t, c.command));
        t.runFrames();
        clickPlatoon(0, 1);
        t.runFrames();
        if (!c.fullPlatoon) {
            raiseAmount(1);
            t.runFrames();
            const RecordedButton* decide = FindButton(t, "決定");
            ASSERT_NE(decide, nullptr);
            EXPECT_FALSE(decide->enabled);
            // The click goes to the button's place on the screen, 10 pixels inside its corner, to
            // show that the disabled button ignores it.
            t.clickAt(decide->x + 10, decide->y + 10);
            t.runFrames();
        } else {
            EXPECT_EQ(FindButton(t, "決定"), nullptr) << "a full platoon cannot be picked";
        }
        EXPECT_EQ(snapshot(), before);
        // Right clicks step back out of the unfinished command, so the next case starts from the
        // map's top level.
        for (int i = 0; i < 3 && layer() != Layer::Screen; ++i) t.rightClick();
        EXPECT_EQ(layer(), Layer::Screen);
    }
}

TEST_F(StrategyHudTest, EveryTurnPaysIncomeAndRecoversTheArmies) {
    General& commander = *world().generals.find(kCommander);
    world().campaign.pastDevelopmentIncome = 500;
    // A fifth of the past development income, here 100, is added to the development of each
    // territory whose owner is 0. Nothing is developed during the test, so the sum holds for all
    // three turns.
    int income = 500 / 5;
    for (int n = 1; n <= kTerritoriesPerStage; ++n)
        if (territory(n).owner == 0) income += territory(n).development;
    for (int turn = 2; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        // Set back to 1 each turn, so the recovery starts from a known value. The gain expected
        // below is the research level of the territory the army stands in.
        commander.hp = 1;
        const int funds = world().funds.get();
        ASSERT_TRUE(ClickButton(t, "次領へ"));
        // The phase stays 0 until the player may give orders again. The limit of 200 frames turns
        // a turn that never comes round into a failed check.
        for (int i = 0; i < 200 && world().campaign.commandPhase == 0; ++i) t.runFrames();
        EXPECT_EQ(world().campaign.turn, turn);
        EXPECT_EQ(world().funds.get(), funds + income);
        EXPECT_EQ(commander.hp, 1 + territory(1).research);
        EXPECT_EQ(commander.ready, 1);
    }
}

// A crash, a kill or a power cut costs at most the turn in progress: the slot holds the game as
// the player's turn began, and these copies do not count as saves the player made.
TEST_F(StrategyHudTest, WithAutosaveOnEveryTurnOfThePlayersBeginsWithACopyInTheSlot) {
    SaveManager& saves = t.game().saves();
    const auto turnInSlot = [&] {
        // The summaries are read again first, since the saves are written while the game runs.
        saves.refreshSummaries();
        return saves.summary(0).turn;
    };
    ASSERT_EQ(world().campaign.autosave, 1);
    EXPECT_EQ(turnInSlot(), world().campaign.turn) << "the new game's first orders";
    for (int turn = 2; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(ClickButton(t, "次領へ"));
        for (int i = 0; i < 200 && world().campaign.commandPhase == 0; ++i) t.runFrames();
        ASSERT_EQ(world().campaign.turn, turn);
        // The copy is looked for one frame after the orders have come back, not in the very frame
        // that brings them.
        t.runFrames();
        EXPECT_EQ(turnInSlot(), turn);
    }
    EXPECT_EQ(world().campaign.saveCount, 0);

    world().campaign.autosave = 0;
    ASSERT_TRUE(ClickButton(t, "次領へ"));
    for (int i = 0; i < 200 && world().campaign.commandPhase == 0; ++i) t.runFrames();
    t.runFrames();
    // The game has gone on to turn 4 by now, while the slot still holds the copy from turn 3.
    EXPECT_EQ(turnInSlot(), 3) << "with autosave off only the player saves";
}

TEST_F(StrategyHudTest, SavingLoadingAndSavingAgainWritesTheSameGameButItsCount) {
    // With autosave on, the menu's save button is disabled and the clicks below could not save.
    world().campaign.autosave = 0;
    auto saveToSlot = [&](int slot) {
        ASSERT_TRUE(ClickButton(t, "システム"));
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, "セ ー ブ"));
        t.runFrames();
        // The slot lines are 20 pixels high and start at 190, so slot 0 is clicked at 200, the
        // same height as in the load list below.
        t.clickAt(100, 190 + 20 * slot + 10);
        t.runFrames();
        EXPECT_TRUE(Shows(t, "セーブしました。"));
        t.clickAt(5, 5);
    };
    saveToSlot(0);
    const std::string first = Read(fileOfSlot(0));
    // A value that only loading can undo: were the load to do nothing, the funds would still be 1
    // afterwards.
    world().funds.set(1);
    ASSERT_TRUE(ClickButton(t, "システム"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "ロ ー ド"));
    t.runFrames();
    t.clickAt(100, 200);
    t.finishTransition();
    t.runFrames();
    EXPECT_NE(world().funds.get(), 1);
    saveToSlot(0);
    const std::string again = Read(fileOfSlot(0));

    ASSERT_EQ(first.size(), again.size());
    constexpr size_t kSaveCountAt = 88;  // the header's save count
    int32_t before = 0, after = 0;
    // The bytes are copied out because the position in the string need not be aligned for an
    // integer.
    std::memcpy(&before, first.data() + kSaveCountAt, 4);
    std::memcpy(&after, again.data() + kSaveCountAt, 4);
    EXPECT_EQ(after, before + 1);
    // The first save's count is written over the second's, so the rest of the two saves must match
    // byte for byte.
    std::string same = again;
    same.replace(kSaveCountAt, 4, first, kSaveCountAt, 4);
    // Compared as a plain condition, so that a failure prints the message and not the binary
    // contents.
    EXPECT_TRUE(same == first) << "the saves differ beyond their count";
}

TEST_F(StrategyHudTest, WithAutosaveOnTheMenuSavesBeforeItLeavesTheGame) {
    world().campaign.autosave = 1;
    // Slot 0 already receives the copies made as a turn begins, so another slot is used to show
    // the menu's own saves.
    world().campaign.saveSlot = 3;
    const std::string file = fileOfSlot(3);
    ASSERT_TRUE(ClickButton(t, "システム"));
    t.runFrames();
    EXPECT_FALSE(FindButton(t, "セ ー ブ")->enabled);
    ASSERT_TRUE(HoverButton(t, "オートセーブ/ON"));
    EXPECT_TRUE(Shows(t, "一度、変更すると戻せません。変更した時点でセーブされます。"));

    ASSERT_TRUE(ClickButton(t, "ロ ー ド"));
    EXPECT_TRUE(std::filesystem::exists(file)) << "loading first keeps the running game";
    // One right click leaves the list of slots and the next the menu, so that the system button
    // can be reached again.
    t.rightClick();
    t.rightClick();
    // Removed before each further step, so that a file found later can only come from that step.
    std::filesystem::remove(file);

    ASSERT_TRUE(ClickButton(t, "システム"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "オートセーブ/ON"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "はい"));
    EXPECT_EQ(world().campaign.autosave, 0);
    EXPECT_TRUE(std::filesystem::exists(file)) << "switching autosave off saves at once";
    t.runFrames();
    EXPECT_FALSE(FindButton(t, "オートセーブ/OFF")->enabled);
    ASSERT_TRUE(HoverButton(t, "オートセーブ/OFF"));
    EXPECT_TRUE(Shows(t, "OFF から ON には変更できません。"));

    // Set directly, because the menu offers no way back from off to on.
    world().campaign.autosave = 1;
    std::filesystem::remove(file);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "タイトルへ"));
    EXPECT_TRUE(std::filesystem::exists(file)) << "leaving for the title keeps the running game";
}

// The system menu opens only during the player's orders, so leaving the game from it, by its
// "ゲーム終了" or by the window's close box, is a normal end: the game is kept in its slot.
TEST_F(StrategyHudTest, QuittingWhileTheSystemMenuIsOpenEndsTheGameNormally) {
    world().campaign.autosave = 1;
    world().campaign.saveSlot = 3;
    const std::string file = fileOfSlot(3);
    // The slot is filled beforehand, so the check after the declined question shows that the save
    // is still there.
    ASSERT_TRUE(t.game().saves().save(3));

    ASSERT_TRUE(ClickButton(t, "システム"));
    t.runFrames();
    // The answer has to be queued before the click, which asks the question at once.
    t.platform().queueAnswer(false);
    ASSERT_TRUE(ClickButton(t, "ゲーム終了"));
    ASSERT_EQ(t.platform().questions().size(), 1u);
    EXPECT_EQ(t.platform().questions()[0], "【○】正常終了しますか？");
    EXPECT_FALSE(t.loop().closed());
    t.runFrames(3);
    EXPECT_EQ(layer(), Layer::Screen) << "the menu closed to the map's top level";
    EXPECT_EQ(FindButton(t, "ゲーム終了"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(file));

    ASSERT_TRUE(ClickButton(t, "システム"));
    t.runFrames();
    // With the old file gone, the last check can pass only if closing the window writes a new one.
    std::filesystem::remove(file);
    t.platform().queueAnswer(true);
    t.platform().push({InputKind::Close});
    t.runFrames(3);
    // The count includes the question declined earlier, so the close box's own is at index 1.
    ASSERT_EQ(t.platform().questions().size(), 2u);
    EXPECT_EQ(t.platform().questions()[1], "【○】正常終了しますか？");
    EXPECT_TRUE(t.loop().closed());
    EXPECT_TRUE(std::filesystem::exists(file)) << "a normal end saves the game";
}

}  // namespace
}  // namespace zk
