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

struct CloseCase {
    const char* name;
    Scene scene;
    int menuLayer;
    int commandPhase;
    int autosave;
    const char* question;      // nullptr: the request is ignored
    const char* onYes;         // what the save manager is asked on Yes, "" for nothing
};

TEST(CloseRule, AsksTheRightQuestionAndSavesOrDeletesOnYes) {
    const CloseCase cases[] = {
        {"orders at the map's top level", Scene::WorldMap, 1, 1, 1, "【○】正常終了しますか？", "save 2"},
        {"in a battle", Scene::Battle, 1, 1, 1, "【×】不正終了しますか？", "delete 2"},
        {"in a map panel", Scene::WorldMap, 2, 1, 1, "【×】不正終了しますか？", "delete 2"},
        {"autosave off", Scene::WorldMap, 1, 1, 0, "終了しますか？", ""},
        {"turn being processed", Scene::WorldMap, 0, 0, 1, nullptr, ""},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        Game& game = t.game();
        game.scenes().requestScene(c.scene);
        t.finishTransition();
        game.campaign().autosave = c.autosave;
        game.campaign().saveSlot = 2;
        game.menuLayer().value = static_cast<Layer>(c.menuLayer);
        game.campaign().commandPhase = c.commandPhase;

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
        EXPECT_EQ(notes, c.onYes[0] ? std::vector<std::string>{c.onYes} : std::vector<std::string>{});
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

TEST(FrameLoop, SleepsOutTheRestOfFortyMillisecondsWithoutCatchingUp) {
    TestGame t;
    t.platform().setTicks(1000);
    t.runFrames(10);
    EXPECT_EQ(t.platform().ticks(), 1400u);
    EXPECT_EQ(t.platform().framesPresented(), 10);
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
