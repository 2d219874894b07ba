/*
 * Plays the title screen from its buttons to the scene they lead to: a new game goes through the
 * slot list to the prologue, and a saved game goes through the slot list or the file chooser to
 * the world map. The tests click recorded buttons and slot lines on a headless game, then compare
 * the world, the open layer, the questions asked and the save files on disk. The scene changes
 * only when a fade has finished, so finishTransition() comes before each check of a new scene.
 * Saved games are made through the game's own save manager, which also changes the live world, so
 * tests set the funds to another value afterwards to tell a load from what was already there.
 */
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/game_script_screen.h"
#include "core/file_bytes.h"
#include "core/image_file.h"
#include "core/sjis.h"
#include "core/sound_effect.h"
#include "flow/save_manager.h"
#include "platform/headless/input_script.h"
#include "strategy/stage_checks.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "ui/sprite_set.h"
#include "world/record_text.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;
using testing::TestGame;

constexpr int kSlotX = 100;
// A y inside the line of a slot. Slots count from 0 and lines are 20 pixels apart, so slot 3 is
// clicked at 255. The player sees slot 0 as SaveFile1.
int SlotY(int slot) { return 195 + 20 * slot; }

class TitleTest : public ::testing::Test {
protected:
    TitleTest() { t.runFrames(); }

    World& world() { return t.game().world(); }
    Layer layer() { return t.game().menuLayer().value; }
    std::string slotPath(int slot) { return t.programDir() + "/" + SaveManager::slotFile(slot); }
    // The file's raw content as a string, so that a copy taken before an action can be compared
    // with one taken after it.
    std::string slotBytes(int slot) {
        std::vector<unsigned char> bytes;
        ReadFileBytes(slotPath(slot), kSaveFileSize, bytes);
        return {bytes.begin(), bytes.end()};
    }
    // A face picture in the scenario's Face folder, which a new or loaded game reads.
    void putFacePicture(const std::string& name) {
        std::filesystem::create_directories(t.game().scenarioDir() + "/Face");
        Canvas face(48, 48);
        face.fill(Rgb(200, 10, 10));
        ASSERT_TRUE(SavePictureFile(face, t.game().scenarioDir() + "/Face/" + name));
    }
    // The first name in the list of face files. It changes to a picture put in the folder only
    // once a game has read that folder.
    std::string firstFaceFile() { return std::string(TextOf(t.game().sprites().pictures().faceFiles()[0])); }
    // A game of the given funds written to the slot, as a game saved earlier left it.
    void saveGameInSlot(int slot, int funds, int autosave = 0) {
        // The fields are set after startNewGame, so that the new game's own starting values do not
        // replace them.
        world().startNewGame(slot);
        world().generals.setName(1, "ガルド");
        world().generals.initFromRace(1, 1, t.game().random());
        world().campaign.autosave = autosave;
        world().funds.set(funds);
        ASSERT_TRUE(t.game().saves().save(slot));
    }
    // The layer is checked as well as the button, because the title's buttons do not answer while
    // a list is open over them.
    bool titleButtonsLive() {
        const RecordedButton* button = FindButton(t, "初めから");
        return button != nullptr && layer() == Layer::Screen;
    }

    TestGame t;
};

// The whole road of a new game: title, slot, narration, commander, and stage 1 on the map.
TEST_F(TitleTest, ANewGameFromTheTitleOpensStageOneWithTheCommanderAtHome) {
    // What a previous game of this run left behind, which the new game must not keep.
    world().funds.set(7);
    // Each of these differs from what a new game starts with, so a field that was not reset fails
    // one of the checks below.
    world().campaign.cycle = 3;
    world().campaign.enemyLevel = 4;
    world().discoveries.markItem(50);
    world().generals.setName(150, "残党");
    world().generals.find(150)->maxHp = 10;
    putFacePicture("Hero.bmp");

    ASSERT_TRUE(ClickButton(t, "初めから"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "使用するセーブ領域を決定します。"));
    EXPECT_TRUE(Shows(t, "データのあるセーブ領域を選択すると上書きされます。"));
    t.clickAt(kSlotX, SlotY(2));

    // A reference into the world and not a copy, so it shows the state the click on the slot has
    // just made.
    const CampaignState& c = world().campaign;
    EXPECT_EQ(c.saveSlot, 2);
    EXPECT_EQ(c.enemyLevel, 1);
    EXPECT_EQ(c.stage, 1);
    EXPECT_EQ(c.cycle, 0);
    EXPECT_EQ(c.autosave, 1);
    EXPECT_EQ(world().funds.get(), 1000);
    // Each row starts with a stock of 5, except that rows 5, 10 and so on, every fifth after row
    // 0, start with 1.
    for (int row = 0; row < CampaignState::kBonusRows; ++row)
        EXPECT_EQ(c.bonusStock[static_cast<size_t>(row)], row % 5 == 0 && row > 0 ? 1 : 5) << "bonus row " << row;
    for (int item : {21, 141, 183}) EXPECT_TRUE(world().discoveries.isItemKnown(item)) << item;
    EXPECT_FALSE(world().discoveries.isItemKnown(50));
    EXPECT_FALSE(world().generals.exists(150));
    EXPECT_EQ(firstFaceFile(), "Hero.bmp") << "the new game reads the face pictures";
    // Choosing a slot only notes its number; the file appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(slotPath(2))) << "nothing is written yet";

    t.finishTransition();
    ASSERT_EQ(t.game().scenes().currentScene(), Scene::Prologue);
    t.clickAt(320, 240);  // ends the narration
    ASSERT_TRUE(ClickButton(t, "ランダム男性")) << testing::DescribeScreen(t);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "人間"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "決定"));
    t.finishTransition();

    ASSERT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
    EXPECT_EQ(layer(), Layer::Screen);
    const World& w = world();
    test::ExpectMapOfStage(w, 1);
    test::ExpectGarrisons(w, 1, 1);
    test::ExpectShopStock(w, test::kStageOneShopStock);
    test::ExpectEveryoneHealed(w);
    // The commander's army must be the only one in territory 1, with general 1 as its only leader.
    const std::vector<int> home = test::ArmiesIn(w, 1);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(test::LeadersOf(w, home[0]), std::vector<int>{1});
    EXPECT_EQ(w.soldiers.count(1), w.capacity(1) / 2);
    // Half of a capacity of 0 or 1 is 0, so the line above alone would also pass with no soldiers
    // at all.
    EXPECT_GT(w.soldiers.count(1), 0);
    EXPECT_EQ(w.campaign.turn, 1);
}

// The README's script: a new game with a random commander, ended in order on the map, is
// written to the slot chosen for it. A slot that holds a game asks first; the script's first
// answer says yes to that, and where nothing is asked it waits for the end's question.
TEST_F(TitleTest, AScriptedNewGameEndedInOrderOnTheMapIsSavedToItsSlot) {
    for (const bool used : {false, true}) {
        SCOPED_TRACE(used ? "slot 1 holds a game" : "slot 1 is empty");
        // Each pass gets a game of its own, because the script ends by closing the loop and the
        // second pass needs a slot that was filled beforehand.
        TestGame run;
        if (used) {
            run.game().world().startNewGame(0);
            ASSERT_TRUE(run.game().saves().save(0));
        }
        std::istringstream in(
            SjisToUtf8("0 click 初めから\n+1 move 100 195\n+1 left\n+1 answer yes\n+30 left\n+1 click ランダム男性\n"
                       "+1 click 人間\n+1 click 決定\n+1 expect 次領へ\n+1 answer yes\n+20 close\n"));
        const InputScript script = ParseInputScript(in);
        ASSERT_EQ(script.error, "");
        run.platform().setScript(script);
        // The limit of 400 frames turns a script that gets stuck into a failed check below instead
        // of an endless loop.
        for (int frame = 0; frame < 400 && !run.loop().closed(); ++frame) run.runFrames();
        EXPECT_EQ(run.platform().scriptFailure(), "");
        ASSERT_TRUE(run.loop().closed());
        // Questions are compared in the order they were asked, so the one about overwriting goes
        // in front of the one about ending.
        std::vector<std::string> asked{"【○】正常終了しますか？"};
        if (used) asked.insert(asked.begin(), "SaveFile1 にはゲームがあります。 上書きして新しいゲームを始めますか？");
        EXPECT_EQ(run.platform().questions(), asked);
        // The save was written during the run, so the summaries are read again before they are
        // checked.
        run.game().saves().refreshSummaries();
        EXPECT_EQ(run.game().saves().summary(0).stage, 1);
        EXPECT_EQ(run.game().saves().summary(0).autosave, 1);
        EXPECT_NE(TextOf(run.game().saves().summary(0).name), "") << "the new commander's game";
    }
}

TEST_F(TitleTest, ARightClickClosesEitherListAndDoesNothingOnTheBareTitle) {
    // With no list open there is nothing to close: the buttons stay live and no fade starts.
    t.rightClick();
    EXPECT_TRUE(titleButtonsLive());
    EXPECT_FALSE(t.game().scenes().transitionInProgress());

    for (const char* choice : {"初めから", "続きから"}) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(ClickButton(t, choice));
        EXPECT_EQ(layer(), Layer::Panel);
        t.runFrames();
        EXPECT_FALSE(titleButtonsLive());
        // ClickButton reports false for a button that cannot be clicked, which is the point here:
        // a click must not reach the title through the list.
        EXPECT_FALSE(ClickButton(t, "続きから")) << "the title's buttons are still under the list";
        t.rightClick();
        EXPECT_EQ(layer(), Layer::Screen);
        t.runFrames();
        // One text from the new game list and one button from the continue list, so whichever was
        // opened must be gone.
        EXPECT_FALSE(Shows(t, "使用するセーブ領域を決定します。"));
        EXPECT_EQ(FindButton(t, "ファイル指定"), nullptr);
        EXPECT_TRUE(titleButtonsLive());
    }
}

TEST_F(TitleTest, ANewGameOverAFullSlotAsksFirstAndLeavesItsFileUntilTheGameIsSaved) {
    saveGameInSlot(0, 4321);
    // Three different amounts tell the cases apart: 4321 is in the file, 5 is the live world, and
    // 1000 is what a new game starts with.
    world().funds.set(5);
    const std::string before = slotBytes(0);
    ASSERT_EQ(before.size(), kSaveFileSize);
    ASSERT_TRUE(ClickButton(t, "初めから"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ガルド")) << "the slot shows the game it holds";
    t.clickAt(kSlotX, SlotY(0));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "SaveFile1 にはゲームがあります。"));
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    t.runFrames();
    EXPECT_EQ(world().funds.get(), 5) << "no new game";
    EXPECT_TRUE(Shows(t, "使用するセーブ領域を決定します。")) << "the list stays for another choice";

    t.clickAt(kSlotX, SlotY(0));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "はい"));
    EXPECT_EQ(world().campaign.saveSlot, 0);
    EXPECT_EQ(world().funds.get(), 1000);
    t.finishTransition();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Prologue);
    // The new game has taken over slot 0 in memory, but the file still holds the old game byte for
    // byte.
    EXPECT_EQ(slotBytes(0), before);

    // Closed in the prologue, before it ever saved, the new game leaves the old one alone.
    t.platform().queueAnswer(true);
    // The answer is queued before the close event, so it is ready when the close asks its
    // question. That question is marked 【×】, while ending in order on the map asks the one marked
    // 【○】.
    t.platform().push({InputKind::Close});
    t.runFrames(3);
    EXPECT_EQ(t.platform().questions().back(), "【×】不正終了しますか？");
    ASSERT_TRUE(t.loop().closed());
    EXPECT_EQ(slotBytes(0), before);
}

TEST_F(TitleTest, ContinueLoadsASlotWithAGameAndIgnoresAnEmptyOne) {
    saveGameInSlot(3, 4321);
    world().funds.set(5);
    putFacePicture("Loaded.bmp");
    ASSERT_TRUE(ClickButton(t, "続きから"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "------------------------------------------"));

    // Cleared so that the counts below cover this one click: the refusal plays Rclick once and
    // Lclick not at all.
    t.audio().clearLog();
    t.clickAt(kSlotX, SlotY(1));  // an empty slot: the click is refused
    const auto& played = t.audio().effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), static_cast<int>(SoundEffect::Rclick)), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), static_cast<int>(SoundEffect::Lclick)), 0);
    EXPECT_EQ(world().funds.get(), 5);
    EXPECT_FALSE(t.game().scenes().transitionInProgress());

    t.clickAt(kSlotX, SlotY(3));
    // The title loads at the click itself, before the fade. The system menu on the map reads the
    // file only during the fade.
    EXPECT_EQ(world().funds.get(), 4321);
    EXPECT_EQ(world().campaign.saveSlot, 3);
    EXPECT_EQ(firstFaceFile(), "Loaded.bmp") << "a loaded game reads the face pictures";
    EXPECT_EQ(layer(), Layer::Screen);
    t.finishTransition();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
}

// A chosen file comes in through the chooser; one that cannot be loaded says so and leaves
// the list as it was.
TEST_F(TitleTest, ContinueFromAChosenFile) {
    saveGameInSlot(0, 2222);
    const std::string good = t.programDir() + "/Save/Mine.dat";
    std::filesystem::copy_file(slotPath(0), good);
    // The last argument turns autosave on, which is the only reason the copy of this slot is
    // refused.
    saveGameInSlot(1, 3333, 1);
    const std::string autosaved = t.programDir() + "/Save/Auto.dat";
    std::filesystem::copy_file(slotPath(1), autosaved);
    testing::WriteFile(t.programDir() + "/Save/Broken.dat", "not a game");
    // Saving slot 1 left 3333 in the live world; 5 matches none of the files, so a refused load
    // that changed the world would show.
    world().funds.set(5);

    ASSERT_TRUE(ClickButton(t, "続きから"));
    t.runFrames();
    ASSERT_TRUE(testing::HoverButton(t, "ファイル指定"));
    EXPECT_TRUE(Shows(t, "オートセーブが ON のファイルはロードできません。"));
    // One file is refused for its autosave flag and the other for its content, and both give the
    // same message and lead back to the same list.
    for (const char* refused : {"Auto.dat", "Broken.dat"}) {
        SCOPED_TRACE(refused);
        ASSERT_TRUE(ClickButton(t, "ファイル指定"));
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, refused));
        t.runFrames(2);
        EXPECT_EQ(world().funds.get(), 5);
        EXPECT_TRUE(Shows(t, "ロードに失敗しました。"));
        t.clickAt(320, 240);
        t.runFrames();
        EXPECT_EQ(layer(), Layer::Panel) << "back on the list";
        EXPECT_NE(FindButton(t, "ファイル指定"), nullptr);
        EXPECT_EQ(FindButton(t, refused), nullptr) << "the chooser has closed";
        EXPECT_FALSE(t.game().scenes().transitionInProgress());
    }
    t.platform().queueFile("Save/Mine.dat");  // as a script's file line gives it
    ASSERT_TRUE(ClickButton(t, "ファイル指定"));
    // No chooser button is clicked this time: the queued path answers as soon as the chooser is
    // asked for, and the load is done within the click.
    EXPECT_EQ(world().funds.get(), 2222);
    // A game loaded from a chosen file belongs to no slot, even though this one was copied from
    // slot 0.
    EXPECT_EQ(world().campaign.saveSlot, -1);
    EXPECT_EQ(layer(), Layer::Screen);
    t.finishTransition();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
}

TEST_F(TitleTest, ASlotThatNoLongerLoadsSaysSo) {
    saveGameInSlot(3, 4321);
    world().funds.set(5);
    ASSERT_TRUE(ClickButton(t, "続きから"));
    t.runFrames();
    testing::WriteFile(slotPath(3), "not a game any more");  // changed since the list was read
    t.clickAt(kSlotX, SlotY(3));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ロードに失敗しました。"));
    EXPECT_EQ(world().funds.get(), 5);
    // The message opens on a layer of its own over the list, so dismissing it returns to Panel and
    // not to the bare title.
    EXPECT_EQ(layer(), Layer::Message);
    t.clickAt(320, 240);
    t.runFrames();
    EXPECT_EQ(layer(), Layer::Panel) << "back on the list";
    EXPECT_FALSE(Shows(t, "ロードに失敗しました。"));
}

TEST_F(TitleTest, EndAsksFirstAndNoKeepsTheTitle) {
    // Queued before the click, because the question is asked and answered while the click is
    // handled.
    t.platform().queueAnswer(false);
    ASSERT_TRUE(ClickButton(t, "終了"));
    ASSERT_EQ(t.platform().questions().size(), 1u);
    EXPECT_EQ(t.platform().questions()[0], "終了しますか？");
    EXPECT_FALSE(t.loop().closed());
    // A few more frames show that the refusal lasts: the loop runs on and the title still answers.
    t.runFrames(2);
    EXPECT_TRUE(titleButtonsLive());
}

}  // namespace
}  // namespace zk
