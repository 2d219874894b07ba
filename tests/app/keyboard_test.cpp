// The keys: Enter, Escape and Space as clicks, the focus that Tab, Shift+Tab and the arrows
// move over the live buttons, the key panel, and a new game played by the keyboard alone.
// With ZK_SCREENSHOTS naming a folder the frames are kept there for a look.
#include <gtest/gtest.h>

#include <string_view>

#include "battle/battle.h"
#include "core/sjis.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "ui/keyboard_focus.h"
#include "ui/scene_control.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::KeepScreenshot;
using testing::Shows;
using testing::TestGame;

// Sends one key and lets the game take it in. Tests that look at what the key led to often run
// frames once more, so that the new state is drawn.
void Press(TestGame& t, InputKind key) {
    t.platform().push({key});
    t.runFrames();
}

// The live button the focus rests on (the cursor), or null.
const RecordedButton* Focused(TestGame& t) {
    // The keyboard focus has no position of its own here: it is read back from where the mouse
    // stands and which menu layer is active.
    const MouseState& mouse = t.game().mouse();
    return LiveButtonAt(t.game().uiRecord(), t.game().menuLayer().value, {mouse.x(), mouse.y()});
}

std::string_view FocusedLabel(TestGame& t) {
    const RecordedButton* b = Focused(t);
    return b != nullptr ? std::string_view(b->label) : std::string_view("(none)");
}

// Tab until the focus rests on the button with this label: every live button can be reached.
::testing::AssertionResult FocusOn(TestGame& t, std::string_view label) {
    // The focus is tested before each Tab, so a button that already has it needs no key press. The
    // bound of 200 turns an unreachable label into a failure rather than an endless loop.
    for (int presses = 0; presses < 200; ++presses) {
        if (const RecordedButton* b = Focused(t); b != nullptr && SameLabel(b->label, label))
            return ::testing::AssertionSuccess();
        Press(t, InputKind::KeyTab);
    }
    return ::testing::AssertionFailure() << "Tab never reached " << SjisToUtf8(label) << "\n"
                                         << testing::DescribeScreen(t);
}

// Runs frames until the text shows, at most limit of them.
::testing::AssertionResult WaitFor(TestGame& t, std::string_view text, int limit = 400) {
    // Stops as soon as the text is there; text already on screen costs no frames.
    for (int f = 0; f < limit && !Shows(t, text); ++f) t.runFrames();
    return Shows(t, text);
}

TEST(Keys, TabAndTheArrowsMoveTheFocusOverTheLiveButtonsOnly) {
    TestGame t;
    t.finishTransition();
    t.runFrames();
    // One continuous walk: each row starts from the button the row before left focused. Tab wraps
    // from 終了 to 初めから and Shift+Tab wraps back, but Up on the top button stays put, and so does
    // Left, which has no button beside it.
    const struct {
        InputKind key;
        const char* focused;
    } presses[] = {
        {InputKind::KeyTab, "初めから"},  {InputKind::KeyTab, "続きから"}, {InputKind::KeyTab, "終了"},
        {InputKind::KeyTab, "初めから"},  {InputKind::KeyBackTab, "終了"}, {InputKind::KeyUp, "続きから"},
        {InputKind::KeyUp, "初めから"},   {InputKind::KeyUp, "初めから"},  {InputKind::KeyDown, "続きから"},
        {InputKind::KeyLeft, "続きから"},
    };
    for (const auto& p : presses) {
        Press(t, p.key);
        EXPECT_TRUE(SameLabel(FocusedLabel(t), p.focused))
            << SjisToUtf8(FocusedLabel(t)) << " after key " << static_cast<int>(p.key);
    }
    // The walk ended on 続きから, so this is the button that should have both the hover frame and the
    // pointer.
    const RecordedButton* shown = FindButton(t, "続きから");
    EXPECT_EQ(shown->result, static_cast<int>(ButtonResult::Hovered)) << "the focus shows as the hover frame";
    // Focusing puts the pointer at the middle of the button, with halves rounded down by the
    // integer division.
    EXPECT_EQ(t.platform().cursor(), std::make_pair(shown->x + shown->w / 2, shown->y + shown->h / 2))
        << "the system's pointer goes along";

    Press(t, InputKind::KeyEnter);
    t.runFrames();
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel) << "Enter clicked 続きから";
    // The list is open now, so Tab must land on a button of its layer and not on one of the
    // title's.
    Press(t, InputKind::KeyTab);
    EXPECT_EQ(Focused(t)->layer, static_cast<int>(Layer::Panel)) << "the title's own buttons wait under the list";
    Press(t, InputKind::KeyEscape);
    t.runFrames();
    EXPECT_EQ(t.game().menuLayer().value, Layer::Screen) << "Escape went back as a right click does";
}

TEST(Keys, EnterAndSpaceGoOnAndSpaceNeverPressesAButton) {
    TestGame t;
    int messages = 0, clicks = 0;
    // Raised again for each key and lowered by the screen itself once the panel reports that it
    // was answered.
    bool messageUp = true;
    t.showScreen([&] {
        Toolkit& ui = t.game().toolkit();
        if (ui.button(300, 300, 64, 20, "出陣", Layer::Screen, true) == ButtonResult::Clicked) ++clicks;
        if (messageUp && ui.messagePanel("セーブしました。", Layer::Screen)) {
            ++messages;
            messageUp = false;
        }
    });
    // The button spans 300..364 by 300..320, so the pointer rests on it throughout. Each key
    // therefore has a button it could press by mistake while the message is up.
    t.moveMouse(310, 305);
    t.runFrames();
    for (InputKind key : {InputKind::KeyEnter, InputKind::KeySpace}) {
        messageUp = true;
        Press(t, key);
        t.runFrames();
        EXPECT_FALSE(messageUp) << "key " << static_cast<int>(key);
    }
    EXPECT_EQ(messages, 2);
    // No message is up any more, so only the button could react. The count of 0 also shows that
    // the Enter which closed the message earlier did not click through to the button.
    Press(t, InputKind::KeySpace);
    EXPECT_EQ(clicks, 0) << "Space goes on, but presses nothing";
    // Same pointer, same screen: the key alone makes the difference from the Space before.
    Press(t, InputKind::KeyEnter);
    EXPECT_EQ(clicks, 1) << "Enter clicks the button the focus is on";
}

TEST(Keys, AQuestionTakesTheFocusedAnswerOrEnterAsYes) {
    // The first round presses Enter with no Tab before it and expects yes; the second moves to いいえ
    // first and expects no.
    for (bool tabToNo : {false, true}) {
        TestGame t;
        t.finishTransition();
        // -1 stands for no answer yet, so a question that was never answered cannot pass for a no.
        int said = -1;
        t.game().questions().ask({"終了しますか？"}, [&](bool yes) { said = yes; });
        t.runFrames();
        if (tabToNo) {
            ASSERT_TRUE(FocusOn(t, "いいえ"));
        }
        Press(t, InputKind::KeyEnter);
        EXPECT_EQ(said, tabToNo ? 0 : 1);
    }
}

TEST(Keys, F1ShowsTheKeysOverTheStillGameAndTakesThemAway) {
    TestGame t;
    t.finishTransition();
    t.runFrames();
    // Each round opens the panel afresh with F1 and closes it with another key; in the first round
    // F1 does both.
    for (InputKind close : {InputKind::KeyF1, InputKind::KeyEscape, InputKind::KeySpace, InputKind::KeyEnter}) {
        Press(t, InputKind::KeyF1);
        ASSERT_TRUE(Shows(t, "キー操作"));
        EXPECT_TRUE(Shows(t, "全画面の切り替え"));
        Press(t, close);
        t.runFrames();
        EXPECT_FALSE(Shows(t, "キー操作")) << "closed by key " << static_cast<int>(close);
    }
    // Loaded back from the platform's run settings, so this shows that the mark was stored and not
    // just set in the running game.
    EXPECT_TRUE(t.platform().runSettings().load().keyPanelSeen);
    EXPECT_TRUE(t.platform().questions().empty()) << "the key panel asks nothing";
}

TEST(Keys, TheKeyPanelGreetsANewPlayerOverTheTitle) {
    TestGame t;
    t.loop().showKeysOnceIdle();
    t.runFrames(2);
    ASSERT_TRUE(Shows(t, "キー操作"));
    ASSERT_TRUE(ClickButton(t, "確認")) << "its button answers the mouse";
    t.runFrames();
    EXPECT_TRUE(t.platform().runSettings().load().keyPanelSeen);
    EXPECT_FALSE(Shows(t, "キー操作"));

    // The close box over it is asked about at once.
    t.loop().showKeysOnceIdle();
    t.runFrames(2);
    ASSERT_TRUE(Shows(t, "キー操作"));
    // The panel has to give way: the question must show and the panel's text must be gone, or the
    // player would face two things to answer.
    t.platform().push({InputKind::Close});
    t.runFrames(2);
    EXPECT_TRUE(Shows(t, "終了しますか？"));
    EXPECT_FALSE(Shows(t, "キー操作"));
}

// From the title to the world map and into the first battle with no mouse at all.
TEST(Keys, ANewGameIsPlayedByTheKeyboardAlone) {
    TestGame t;
    t.finishTransition();
    t.runFrames();
    ASSERT_TRUE(FocusOn(t, "初めから"));
    KeepScreenshot(t, "keyboard-title");
    Press(t, InputKind::KeyEnter);
    Press(t, InputKind::KeyTab);  // the first slot's line
    Press(t, InputKind::KeyEnter);
    t.finishTransition();
    // f rises by 10 a round to match the frames run, so the narration gets at most 40 presses of
    // Space before the test moves on. The loop ends early once the character screen's button is
    // drawn.
    for (int f = 0; f < 400 && FindButton(t, "ランダム男性") == nullptr; f += 10) {
        t.runFrames(10);
        Press(t, InputKind::KeySpace);  // the narration goes on
    }
    // The order matters: a random man, then his race, then the confirmation. The frames after each
    // Enter let the screen catch up before the next label is sought.
    for (const char* label : {"ランダム男性", "人間", "決定"}) {
        ASSERT_TRUE(FocusOn(t, label));
        Press(t, InputKind::KeyEnter);
        t.runFrames();
    }
    // This button marks the world map as reached; the transition still has to finish before keys
    // are tried on it.
    ASSERT_TRUE(WaitFor(t, "次領へ"));
    t.finishTransition();
    t.runFrames();
    ASSERT_TRUE(FocusOn(t, "出陣"));
    KeepScreenshot(t, "keyboard-map");
    Press(t, InputKind::KeyEnter);
    t.runFrames();
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel) << testing::DescribeScreen(t);
    Press(t, InputKind::KeyTab);  // the army's line
    Press(t, InputKind::KeyEnter);
    t.runFrames();
    Press(t, InputKind::KeyTab);  // the first territory it may march on
    Press(t, InputKind::KeyEnter);
    // Waits for the scene itself to change, with a bound, because the march takes a varying number
    // of frames to reach the battle. The assertion below then tells a timeout from an arrival.
    for (int f = 0; f < 100 && t.game().scenes().currentScene() != Scene::Battle; ++f) t.runFrames();
    t.finishTransition();
    ASSERT_EQ(t.game().scenes().currentScene(), Scene::Battle) << testing::DescribeScreen(t);
    t.runFrames();
    // Two confirmations lead from the battle's preparation to the fighting, which the assertion
    // after the loop demands.
    for (const char* label : {"決定（後）", "決　定"}) {
        ASSERT_TRUE(FocusOn(t, label));
        Press(t, InputKind::KeyEnter);
        t.runFrames();
    }
    // A reference, so the checks after each key below read the battle as it then stands.
    const Battle& battle = t.game().battle();
    ASSERT_TRUE(battle.fighting());
    t.runFrames(10);
    Press(t, InputKind::KeySpace);
    EXPECT_TRUE(battle.state().menuOpen) << "Space pauses for the order menu";
    KeepScreenshot(t, "keyboard-battle");
    // The same key closes the menu it opened, and the fighting must resume from the pause.
    Press(t, InputKind::KeySpace);
    EXPECT_TRUE(battle.fighting()) << "and goes on again";
}

}  // namespace
}  // namespace zk
