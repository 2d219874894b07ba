#include <gtest/gtest.h>

#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;

TEST(MouseClicks, LastForTheOneFrameAfterTheButtonWentDown) {
    TestGame t;
    MouseState& mouse = t.game().mouse();
    t.platform().push({InputKind::MouseMove, 123, 456});
    t.platform().push({InputKind::LeftDown, 123, 456});
    t.platform().push({InputKind::LeftDown, 123, 456});  // two presses in one frame count once
    InputEvent e;
    while (t.platform().pollEvent(e)) t.loop().handleInput(e);
    EXPECT_EQ(mouse.x(), 123);
    EXPECT_EQ(mouse.y(), 456);
    EXPECT_EQ(mouse.takeLeftClickSilently(), 1);
    EXPECT_EQ(mouse.takeLeftClickSilently(), 0);

    t.platform().push({InputKind::RightDown, 0, 0});
    t.runFrames();  // nobody takes it: gone at the end of the frame
    EXPECT_FALSE(mouse.rightPending());
}

TEST(MouseClicks, TakingAClickPlaysItsSoundOnlyWithMouseSoundsOn) {
    TestGame t;
    MouseState& mouse = t.game().mouse();
    struct Case {
        int mouseSwitch;
        std::vector<int> sounds;
    };
    for (const Case& c : {Case{1, {1, 2}}, Case{0, {}}}) {
        t.game().sound().setMouse(c.mouseSwitch);
        t.audio().clearLog();
        mouse.setLeft(1);
        mouse.setRight(1);
        EXPECT_EQ(mouse.takeLeftClick(), 1);
        EXPECT_EQ(mouse.takeRightClick(), 1);
        EXPECT_EQ(t.audio().effectsPlayed(), c.sounds) << "mouse sounds " << c.mouseSwitch;
    }
}

TEST(MouseClicks, AreIgnoredDuringATransitionButAnEarlierClickSurvivesIt) {
    TestGame t;
    MouseState& mouse = t.game().mouse();
    mouse.setLeft(1);  // pressed before the fade began, not taken
    t.game().scenes().requestScene(Scene::Prologue);
    t.runFrames();
    EXPECT_TRUE(mouse.leftPending()) << "the end of a fade frame clears nothing";

    mouse.takeLeftClickSilently();
    t.platform().push({InputKind::LeftDown, 1, 1});
    t.platform().push({InputKind::RightDown, 1, 1});
    t.runFrames();
    EXPECT_FALSE(mouse.leftPending());
    EXPECT_FALSE(mouse.rightPending());

    mouse.setLeft(0);
    t.finishTransition();
    t.platform().push({InputKind::LeftDown, 1, 1});
    InputEvent e;
    while (t.platform().pollEvent(e)) t.loop().handleInput(e);
    EXPECT_TRUE(mouse.leftPending());
}

// Save manager stand-in that notes what the frame loop asked of it.
class NotingSaves : public SaveManager {
public:
    NotingSaves(std::vector<std::string>& notes) : SaveManager(""), notes_(notes) {}
    bool save(int slot) override {
        notes_.push_back("save " + std::to_string(slot));
        return true;
    }
    bool deleteSlot(int slot) override {
        notes_.push_back("delete " + std::to_string(slot));
        return true;
    }

private:
    std::vector<std::string>& notes_;
};

// Puts the game in a scene, menu layer and command phase, playing slot 2 with autosave on or off.
void PlaceGame(TestGame& t, Scene scene, int menuLayer, int commandPhase, int autosave) {
    Game& game = t.game();
    game.scenes().requestScene(scene);
    t.finishTransition();
    game.campaign().autosave = autosave;
    game.campaign().saveSlot = 2;
    game.menuLayer().value = static_cast<Layer>(menuLayer);
    game.campaign().commandPhase = commandPhase;
}

struct CloseCase {
    const char* name;
    Scene scene;
    int menuLayer;
    int commandPhase;
    int autosave;
    const char* question;   // nullptr: the request is ignored
    const char* onYes;      // what the save manager is asked on Yes, "" for nothing
    const char* onLeaving;  // what it is asked when the page goes away (a browser's tab closes)
};

const CloseCase kCloseCases[] = {
    {"orders at the map's top level", Scene::WorldMap, 1, 1, 1, "【○】正常終了しますか？", "save 2", "save 2"},
    {"in a battle", Scene::Battle, 1, 1, 1, "【×】不正終了しますか？", "delete 2", ""},
    {"in a map panel", Scene::WorldMap, 2, 1, 1, "【×】不正終了しますか？", "delete 2", ""},
    {"autosave off", Scene::WorldMap, 1, 1, 0, "終了しますか？", "", ""},
    {"turn being processed", Scene::WorldMap, 0, 0, 1, nullptr, "", ""},
};

std::vector<std::string> Notes(const char* note) {
    return note[0] ? std::vector<std::string>{note} : std::vector<std::string>{};
}

TEST(CloseRule, AsksTheRightQuestionAndSavesOrDeletesOnYes) {
    for (const CloseCase& c : kCloseCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);

        t.platform().queueAnswer(true);
        t.platform().push({InputKind::Close, 0, 0});
        t.runFrames();
        if (c.question == nullptr) {
            EXPECT_TRUE(t.platform().questions().empty());
            EXPECT_FALSE(t.loop().closed());
            continue;
        }
        ASSERT_EQ(t.platform().questions().size(), 1u);
        EXPECT_EQ(t.platform().questions()[0], c.question);
        EXPECT_TRUE(t.loop().closed());
        EXPECT_EQ(notes, Notes(c.onYes));
    }
}

// A page that goes away without a question keeps the game as a normal end would, deletes
// nothing, and leaves the game running should the page come back.
TEST(CloseRule, LeavingSavesWhereANormalEndWouldAndDeletesNothing) {
    for (const CloseCase& c : kCloseCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);
        t.loop().keepForLeaving();
        EXPECT_EQ(notes, Notes(c.onLeaving));
        EXPECT_TRUE(t.platform().questions().empty());
        t.runFrames();
        EXPECT_FALSE(t.loop().closed());
    }
}

TEST(CloseRule, IsIgnoredDuringATransition) {
    TestGame t;
    t.game().scenes().requestScene(Scene::Prologue);
    t.runFrames();
    t.platform().push({InputKind::Close, 0, 0});
    t.runFrames();
    EXPECT_TRUE(t.platform().questions().empty());
}

TEST(CloseRule, NoKeepsPlayingAndClearsTheQuitRequest) {
    TestGame t;
    t.game().flags().quitRequested = 1;
    t.platform().queueAnswer(false);
    t.runFrames();
    EXPECT_EQ(t.platform().questions().size(), 1u);
    EXPECT_EQ(t.game().flags().quitRequested, 0);
    EXPECT_FALSE(t.loop().closed());
    t.runFrames(3);
    EXPECT_EQ(t.platform().questions().size(), 1u) << "no question until another close request";
}

TEST(CloseRule, AScreensQuitRequestWaitsUntilTheTransitionIsOver) {
    TestGame t;
    t.game().scenes().requestScene(Scene::Prologue);
    t.game().flags().quitRequested = 1;
    t.runFrames(5);
    EXPECT_TRUE(t.platform().questions().empty());
    t.platform().queueAnswer(true);
    t.finishTransition();
    t.runFrames();
    EXPECT_EQ(t.platform().questions().size(), 1u);
    EXPECT_TRUE(t.loop().closed());
}

TEST(CloseRule, AutosaveDeletesTheRealSlotFileOnAnIrregularEnd) {
    TestGame t;
    const std::string file = t.programDir() + "/Save/Save3.dat";
    testing::WriteFile(file, "saved game");
    t.game().campaign().autosave = 1;
    t.game().campaign().saveSlot = 2;
    t.platform().queueAnswer(true);
    t.platform().push({InputKind::Close, 0, 0});
    t.runFrames();
    EXPECT_TRUE(t.loop().closed());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CloseRule, ASecondInterruptSoonAfterEndsAsAYesWouldWithoutAsking) {
    const struct {
        const char* name;
        Scene scene;
        int menuLayer, commandPhase, autosave;
        const char* onEnd;  // what the save manager is asked, "" for nothing
    } cases[] = {
        {"orders at the map's top level", Scene::WorldMap, 1, 1, 1, "save 2"},
        {"in a battle", Scene::Battle, 1, 1, 1, "delete 2"},
        {"autosave off", Scene::WorldMap, 1, 1, 0, ""},
        {"turn being processed, where close requests are ignored", Scene::WorldMap, 0, 0, 1, "delete 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);

        // No answer is queued: the question could not be shown, which counts as No.
        t.platform().push({InputKind::Interrupt, 0, 0});
        t.runFrames();
        EXPECT_FALSE(t.loop().closed());
        EXPECT_TRUE(notes.empty());
        t.runFrames(70);  // 2.8 s
        t.platform().push({InputKind::Interrupt, 0, 0});
        t.runFrames();
        EXPECT_TRUE(t.loop().closed());
        EXPECT_EQ(notes, c.onEnd[0] ? std::vector<std::string>{c.onEnd} : std::vector<std::string>{});
        EXPECT_LE(t.platform().questions().size(), 1u) << "the second one asks nothing";
    }
}

TEST(CloseRule, AnInterruptLongAfterTheFirstIsAFirstAgain) {
    TestGame t;
    t.platform().push({InputKind::Interrupt, 0, 0});
    t.runFrames(80);  // 3.2 s
    t.platform().push({InputKind::Interrupt, 0, 0});
    t.runFrames();
    EXPECT_FALSE(t.loop().closed());
    EXPECT_EQ(t.platform().questions().size(), 2u);
}

TEST(FrameLoop, KeepsFortyMillisecondFramesWithThePresentInsideThemWithoutCatchingUp) {
    const struct {
        uint32_t presentCost;
        uint32_t afterTenFrames;
    } cases[] = {{0, 1400}, {3, 1400}, {40, 1400}, {55, 1550}};
    for (const auto& c : cases) {
        TestGame t;
        t.platform().setTicks(1000);
        t.platform().setPresentCost(c.presentCost);
        t.runFrames(10);
        EXPECT_EQ(t.platform().ticks(), c.afterTenFrames) << "present takes " << c.presentCost << " ms";
        EXPECT_EQ(t.platform().framesPresented(), 10);
    }
}

TEST(FrameLoop, F4TogglesTheDisplayModeAndMusicEndingReplaysThePiece) {
    TestGame t;
    t.platform().push({InputKind::KeyF4, 0, 0});
    t.runFrames();
    EXPECT_EQ(t.game().display().fullScreen(), 1);
    EXPECT_TRUE(t.platform().fullScreen());
    t.platform().push({InputKind::KeyF4, 0, 0});
    t.runFrames();
    EXPECT_FALSE(t.platform().fullScreen());

    testing::WriteFile(t.game().scenarioDir() + "/Midi/Opening.mid", "MThd");
    t.game().sound().setMusic(1);  // the missing file at start switched the music off
    t.game().sound().openMusic("Opening.mid");
    t.audio().clearLog();
    t.platform().push({InputKind::MusicFinished, 0, 0});
    t.runFrames();
    EXPECT_TRUE(t.audio().musicPlaying());
}

}  // namespace
}  // namespace zk
