/*
 * Drives a whole test game through its frame loop with pushed input events and checks how clicks,
 * close requests and frame timing are handled. Several close tests put the game somewhere with
 * PlaceGame, push an event, run frames, then read the platform's list of questions, the loop's
 * closed state and the notes left by NotingSaves. A question takes one frame to come up and a
 * later one to be answered. Scene changes have to be finished first, because new clicks and close
 * requests are dropped during a transition.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;
using testing::TestGame;

TEST(MouseClicks, LastForTheOneFrameAfterTheButtonWentDown) {
    TestGame t;
    MouseState& mouse = t.game().mouse();
    t.platform().push({InputKind::MouseMove, 123, 456});
    t.platform().push({InputKind::LeftDown, 123, 456});
    t.platform().push({InputKind::LeftDown, 123, 456});  // two presses in one frame count once
    // Feeding the events by hand, without running a frame, keeps the click alive for the checks
    // below; a full frame would clear it at its end.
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
    // The left click plays sound 1 and the right click sound 2, logged in the order they are
    // taken. With the switch at 0 both clicks still count as taken, but the log stays empty.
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

    // Uses up the earlier click, so that one pending after the next frame could only come from the
    // presses pushed here.
    mouse.takeLeftClickSilently();
    t.platform().push({InputKind::LeftDown, 1, 1});
    t.platform().push({InputKind::RightDown, 1, 1});
    t.runFrames();
    EXPECT_FALSE(mouse.leftPending());
    EXPECT_FALSE(mouse.rightPending());

    mouse.setLeft(0);
    t.finishTransition();
    // The same press counts once the transition is over, so it was the fade that made the loop
    // drop it.
    t.platform().push({InputKind::LeftDown, 1, 1});
    InputEvent e;
    while (t.platform().pollEvent(e)) t.loop().handleInput(e);
    EXPECT_TRUE(mouse.leftPending());
}

// Save manager stand-in that notes what the frame loop asked of it.
class NotingSaves : public SaveManager {
public:
    // Only a reference is kept, so the vector must be declared before the TestGame that owns this
    // manager and so outlive it.
    NotingSaves(std::vector<std::string>& notes) : SaveManager(""), notes_(notes) {}
    bool writeSlot(int slot, bool counted) override {
        // A counted write is noted as "save" and an uncounted one as "keep": writeSlot(2, true)
        // leaves "save 2". Nothing reaches the disk, and the caller is told that it succeeded.
        notes_.push_back((counted ? "save " : "keep ") + std::to_string(slot));
        return true;
    }
    bool deleteSlot(int slot) override {
        notes_.push_back("delete " + std::to_string(slot));
        return true;
    }

private:
    std::vector<std::string>& notes_;
};

// Puts the game in a scene, menu layer and command phase, playing slot 2 with autosave on or
// off; the slot's file is the game's own, written by it.
void PlaceGame(TestGame& t, Scene scene, int menuLayer, int commandPhase, int autosave) {
    Game& game = t.game();
    // The transition has to end before the fields below are set, because entering a scene can
    // reset them: the title, for one, sets the autosave switch, the menu layer and the command
    // phase itself.
    game.scenes().requestScene(scene);
    t.finishTransition();
    game.campaign().autosave = autosave;
    game.campaign().saveSlot = 2;
    game.menuLayer().value = static_cast<Layer>(menuLayer);
    game.campaign().commandPhase = commandPhase;
    // The slot must count as this game's own by the time it closes, since an irregular end leaves
    // a slot's file alone when the running game has not written it.
    game.saves().keep(2);
}

struct CloseCase {
    const char* name;
    Scene scene;
    int menuLayer;
    int commandPhase;
    int autosave;
    const char* question;  // nullptr: the request is ignored
    const char* onYes;     // what the save manager is asked on Yes, "" for nothing
};

// What the save manager was asked beyond the copy kept as the player's turn begins.
std::vector<std::string> Asked(std::vector<std::string> notes) {
    // Drops each exact "keep 2", the note PlaceGame causes; a keep of another slot, a save or a
    // delete stays in the list.
    std::erase(notes, "keep 2");
    return notes;
}

TEST(CloseRule, AsksTheRightQuestionAndSavesOrDeletesOnYes) {
    // The first row is the one place where a normal end is possible: world map, layer 1, phase 1,
    // autosave on. The next three each change one of these values, and the last changes both the
    // layer and the phase.
    const CloseCase cases[] = {
        {"orders at the map's top level", Scene::WorldMap, 1, 1, 1, "【○】正常終了しますか？", "save 2"},
        {"in a battle", Scene::Battle, 1, 1, 1, "【×】不正終了しますか？", "delete 2"},
        {"in a map panel", Scene::WorldMap, 2, 1, 1, "【×】不正終了しますか？", "delete 2"},
        {"autosave off", Scene::WorldMap, 1, 1, 0, "終了しますか？ 最後のセーブ以降のターンは失われます。", ""},
        {"turn being processed", Scene::WorldMap, 0, 0, 1, nullptr, ""},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);

        // The answer is queued before the request, so it is waiting when the question comes up:
        // the first frame asks, the second takes the Yes and closes. In the row without a question
        // it is left unused.
        t.platform().queueAnswer(true);
        t.platform().push({InputKind::Close});
        t.runFrames();
        if (c.question == nullptr) {
            EXPECT_TRUE(t.platform().questions().empty());
            EXPECT_FALSE(t.game().questions().isUp());
            continue;
        }
        ASSERT_EQ(t.platform().questions().size(), 1u);
        EXPECT_EQ(t.platform().questions()[0], c.question);
        // Looks only for the part before the first space, so the autosave question is searched as
        // "終了しますか？". The other questions have no space; find then gives npos and substr keeps the
        // whole text.
        EXPECT_TRUE(Shows(t, std::string(c.question).substr(0, std::string(c.question).find(' '))))
            << "the game's own panel asks";
        EXPECT_FALSE(t.loop().closed()) << "until the player answers";
        t.runFrames();
        EXPECT_TRUE(t.loop().closed());
        EXPECT_EQ(Asked(notes), c.onYes[0] ? std::vector<std::string>{c.onYes} : std::vector<std::string>{});
    }
}

TEST(CloseRule, WithAutosaveOffTheQuestionSaysWhenTurnsWouldBeLost) {
    TestGame t;
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    CampaignState& campaign = t.game().campaign();
    campaign.autosave = 0;
    ASSERT_TRUE(t.game().saves().save(2));
    // Asks to close, gives the question two frames, reads the newest one and answers No so that
    // the game plays on and can be asked again. EXPECT is used since a gtest ASSERT cannot stand
    // in a lambda that returns a value.
    const auto ask = [&] {
        t.platform().push({InputKind::Close});
        t.runFrames(2);
        const std::string question = t.platform().questions().back();
        EXPECT_TRUE(ClickButton(t, "いいえ"));
        return question;
    };
    EXPECT_EQ(ask(), "終了しますか？") << "nothing lost just after a save";
    // One turn past the last save is enough to bring the warning; nothing else has changed since
    // the call above.
    ++campaign.turn;
    EXPECT_EQ(ask(), "終了しますか？ 最後のセーブ以降のターンは失われます。");
    ASSERT_TRUE(t.game().saves().save(4));
    EXPECT_EQ(ask(), "終了しますか？") << "a save to any slot keeps the turns";
}

// The first frame gets the fade going, so the request arrives in the middle of it. A close event
// is dropped there, unlike the quitRequested flag, which waits for the end of the transition.
TEST(CloseRule, IsIgnoredDuringATransition) {
    TestGame t;
    t.game().scenes().requestScene(Scene::Prologue);
    t.runFrames();
    t.platform().push({InputKind::Close, 0, 0});
    t.runFrames();
    EXPECT_TRUE(t.platform().questions().empty());
}

// A key pressed, and a frame run.
std::function<void(TestGame&)> Press(InputKind key) {
    // The key is captured by value because the returned function is called long after Press has
    // ended.
    return [key](TestGame& t) {
        t.platform().push({key});
        t.runFrames();
    };
}

TEST(CloseRule, TheQuestionIsAnsweredByMouseEnterOrEscapeAndNoKeepsPlaying) {
    // The ASSERTs inside the answers leave only their lambda on failure; the test body goes on to
    // check whether the loop closed.
    const struct {
        const char* name;
        std::function<void(TestGame&)> answer;
        bool ends;
    } cases[] = {
        {"はい clicked", [](TestGame& t) { ASSERT_TRUE(ClickButton(t, "はい")); }, true},
        {"Enter", Press(InputKind::KeyEnter), true},
        {"いいえ clicked", [](TestGame& t) { ASSERT_TRUE(ClickButton(t, "いいえ")); }, false},
        {"Escape", Press(InputKind::KeyEscape), false},
        {"a right click", [](TestGame& t) { t.rightClick(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.game().flags().quitRequested = 1;
        t.runFrames(2);  // the title asks; the question comes up over it
        ASSERT_EQ(t.platform().questions().size(), 1u);
        ASSERT_TRUE(Shows(t, "終了しますか？"));
        // A button is recorded with the layer it belongs to and takes clicks only while that is
        // the current menu layer. The question moves the current layer away, so the title is still
        // drawn but cannot be clicked.
        const RecordedButton* below = FindButton(t, "初めから");
        ASSERT_NE(below, nullptr) << "the title stands still below";
        EXPECT_NE(below->layer, static_cast<int>(t.game().menuLayer().value)) << "and takes no click";
        t.runFrames(3);
        EXPECT_FALSE(t.loop().closed()) << "the question waits for its answer";

        c.answer(t);
        EXPECT_EQ(t.loop().closed(), c.ends);
        if (c.ends) continue;
        // No has to clear the request flag as well as the panel; if it stayed set, the loop would
        // ask again within the next three frames and the count would reach 2.
        EXPECT_EQ(t.game().flags().quitRequested, 0);
        EXPECT_FALSE(t.game().questions().isUp());
        t.runFrames(3);
        EXPECT_EQ(t.platform().questions().size(), 1u) << "no question until another close request";
        EXPECT_TRUE(ClickButton(t, "続きから")) << "the title plays on";
    }
}

// The flag stays set through the fade without a question. Only after these five frames is the Yes
// queued, and then one question is asked and the loop closes.
TEST(CloseRule, AScreensQuitRequestWaitsUntilTheTransitionIsOver) {
    TestGame t;
    t.game().scenes().requestScene(Scene::Prologue);
    t.game().flags().quitRequested = 1;
    t.runFrames(5);
    EXPECT_TRUE(t.platform().questions().empty());
    t.platform().queueAnswer(true);
    t.finishTransition();
    t.runFrames(3);
    EXPECT_EQ(t.platform().questions().size(), 1u);
    EXPECT_TRUE(t.loop().closed());
}

TEST(CloseRule, AnIrregularEndDeletesTheSlotFileOnlyWhenTheGameWroteIt) {
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "the running game's own file" : "the file of the game the slot held before");
        TestGame t;
        // Slots count from 0 and file names from 1, so slot 2 is Save3.dat.
        const std::string file = t.programDir() + "/Save/Save3.dat";
        testing::WriteFile(file, "an older game");
        t.game().campaign().autosave = 1;
        t.game().campaign().saveSlot = 2;
        // Keeping the slot replaces the older file and makes it the running game's own. Without
        // this step the same Yes to the same question has to leave the older file in place.
        if (written) {
            ASSERT_TRUE(t.game().saves().keep(2));
        }
        t.platform().queueAnswer(true);
        t.platform().push({InputKind::Close});
        t.runFrames(3);
        EXPECT_EQ(t.platform().questions(), std::vector<std::string>{"【×】不正終了しますか？"});
        EXPECT_TRUE(t.loop().closed());
        EXPECT_EQ(std::filesystem::exists(file), !written);
    }
}

// Where a game is, as the close rules see it, and what the save manager is asked at its end.
struct EndCase {
    const char* name;
    Scene scene;
    int menuLayer, commandPhase, autosave;
    const char* onEnd;  // "" for nothing
};

// SIGTERM, SIGHUP and a logoff cannot be asked about: a game with autosave on is saved where a
// normal end would save it, and elsewhere its slot's file stays as it was; nothing is deleted.
constexpr EndCase kTerminations[] = {
    {"orders at the map's top level", Scene::WorldMap, 1, 1, 1, "save 2"},
    {"in a battle", Scene::Battle, 1, 1, 1, ""},
    {"in a map panel", Scene::WorldMap, 2, 1, 1, ""},
    {"autosave off", Scene::WorldMap, 1, 1, 0, ""},
    {"turn being processed", Scene::WorldMap, 0, 0, 1, ""},
};

TEST(CloseRule, ATerminationSavesWhereANormalEndWouldAndDeletesNothing) {
    // Each place is tried twice, the second time with the close question still unanswered, since a
    // termination must not wait for it.
    for (const bool asking : {false, true}) {
        for (const EndCase& c : kTerminations) {
            SCOPED_TRACE(std::string(c.name) + (asking ? ", the close question up" : ""));
            std::vector<std::string> notes;
            TestGame t(std::make_unique<NotingSaves>(notes));
            PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);
            t.runFrames();
            if (asking) {
                t.platform().push({InputKind::Close});
                // No answer is queued, so the question stays up when the termination arrives.
                // While a turn is processed the close request is ignored, and that row runs
                // without a question.
                t.runFrames(2);
            }
            t.platform().push({InputKind::Terminate});
            t.runFrames();
            EXPECT_TRUE(t.loop().closed());
            EXPECT_EQ(Asked(notes), c.onEnd[0] ? std::vector<std::string>{c.onEnd} : std::vector<std::string>{});
        }
    }
}

// A browser's page that goes away keeps the game as a termination does, and the game runs on
// should the page come back.
TEST(CloseRule, APageThatGoesAwayKeepsTheGameAsATerminationWouldAndPlaysOn) {
    for (const EndCase& c : kTerminations) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);
        t.runFrames();
        // Called directly instead of through an input event. It may save, as in the first row, but
        // must neither close the loop nor ask, which the frame after it checks.
        t.loop().keepForLeaving();
        EXPECT_EQ(Asked(notes), c.onEnd[0] ? std::vector<std::string>{c.onEnd} : std::vector<std::string>{});
        t.runFrames();
        EXPECT_FALSE(t.loop().closed());
        EXPECT_TRUE(t.platform().questions().empty());
    }
}

TEST(CloseRule, ASecondInterruptSoonAfterEndsAsATerminationWouldWithoutAsking) {
    for (const EndCase& c : kTerminations) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        TestGame t(std::make_unique<NotingSaves>(notes));
        PlaceGame(t, c.scene, c.menuLayer, c.commandPhase, c.autosave);

        // Nobody answers the question the first one asks.
        t.platform().push({InputKind::Interrupt});
        t.runFrames();
        EXPECT_FALSE(t.loop().closed());
        EXPECT_TRUE(Asked(notes).empty());
        // At 40 ms a frame the second interrupt comes 71 frames, or 2.84 s, after the first and
        // still ends the game. The next test waits more than 3.2 s and gets a new question, so the
        // limit lies between the two.
        t.runFrames(70);  // 2.8 s
        t.platform().push({InputKind::Interrupt});
        t.runFrames();
        EXPECT_TRUE(t.loop().closed());
        EXPECT_EQ(Asked(notes), c.onEnd[0] ? std::vector<std::string>{c.onEnd} : std::vector<std::string>{});
        // At most one and not exactly one, because the first interrupt asks nothing while a turn
        // is being processed.
        EXPECT_LE(t.platform().questions().size(), 1u) << "the second one asks nothing";
    }
}

TEST(CloseRule, AnInterruptLongAfterTheFirstIsAFirstAgain) {
    TestGame t;
    t.platform().push({InputKind::Interrupt});
    t.runFrames(2);
    // The first question must be answered, or it would still be up and no second one could be
    // counted below.
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    t.runFrames(80);  // 3.2 s after the first
    t.platform().push({InputKind::Interrupt});
    t.runFrames();
    EXPECT_FALSE(t.loop().closed());
    EXPECT_EQ(t.platform().questions().size(), 2u);
}

TEST(FrameLoop, KeepsFortyMillisecondFramesWithThePresentInsideThemWithoutCatchingUp) {
    const struct {
        uint32_t presentCost;
        uint32_t afterTenFrames;
    } cases[] = {{0, 1400}, {3, 1400}, {40, 1400}, {55, 1550}};
    // The clock starts at 1000 and ten frames of 40 ms end at 1400 as long as the present fits
    // inside the frame. At 55 ms each frame lasts as long as its present: 1000 + 10 * 55 = 1550.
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

    // The piece needs a file to open, and the music switch has to be on before openMusic is
    // called.
    testing::WriteFile(t.game().scenarioDir() + "/Midi/Opening.mid", "MThd");
    t.game().sound().setMusic(1);  // the missing file at start switched the music off
    t.game().sound().openMusic("Opening.mid");
    t.runFrames(30);  // the piece plays a while before its end
    t.audio().clearLog();
    // The end of a piece reaches the loop as an input event, like a key, so the music has to be
    // playing again after one frame.
    t.platform().push({InputKind::MusicFinished, 0, 0});
    t.runFrames();
    EXPECT_TRUE(t.audio().musicPlaying());
}

}  // namespace
}  // namespace zk
