// Headless scripts that wait for the screen: click and expect lines, and "+N" frames.
#include "app/game_script_screen.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/sjis.h"
#include "platform/headless/input_script.h"
#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;

// Scripts are UTF-8 files; this source's literals are Shift-JIS, like the game's.
InputScript Parse(const std::string& sjis) {
    std::istringstream in(SjisToUtf8(sjis));
    InputScript script = ParseInputScript(in);
    EXPECT_EQ(script.error, "");
    return script;
}

// A screen where " 出陣 " shows disabled from frame 5 and enabled from frame 8, with a live
// look-alike on another menu layer all along, and "準備完了" appears in frame 10.
struct WaitingScreen {
    explicit WaitingScreen(TestGame& game) : t(game), screen(game.game()) {
        game.game().menuLayer().value = Layer::Screen;
        game.platform().setScreen(&screen);
        game.showScreen([this] {
            Toolkit& ui = this->t.game().toolkit();
            MouseState& mouse = this->t.game().mouse();
            this->t.game().backBuffer().fill(colours::kBlack);
            ui.button(300, 0, 80, 20, "出陣", Layer::Panel, true);
            if (frame >= 5 && ui.button(100, 100, 80, 20, " 出陣 ", Layer::Screen, frame >= 8) == ButtonResult::Clicked)
                clickedIn = frame;
            if (frame >= 10) ui.drawShadowText(0, 200, "準備完了");
            if (mouse.x() == 7 && movedIn < 0) movedIn = frame;
            if (mouse.leftPending() && frame > clickedIn && clickedIn >= 0 && leftIn < 0) leftIn = frame;
            ++frame;
        });
    }
    TestGame& t;
    GameScriptScreen screen;
    int frame = 0;
    int clickedIn = -1, movedIn = -1, leftIn = -1;
};

TEST(Script, ClickAndExpectWaitForTheScreenAndPlusCountsFromWhenTheyTookEffect) {
    TestGame t;
    WaitingScreen s(t);
    // The label in the script is padded with a full-width blank; the drawn one with ASCII.
    t.platform().setScript(Parse("0 click \u3000出陣\n+2 move 7 7\n0 expect 準備完了\n+1 left\n"));
    t.runFrames(9);
    EXPECT_FALSE(t.platform().scriptPlayedOut());
    t.runFrames(20);
    // Enabled in frame 8, seen at the start of frame 9.
    EXPECT_EQ(s.clickedIn, 9);
    EXPECT_EQ(s.movedIn, 11);
    EXPECT_EQ(s.leftIn, 12) << "the text was there by frame 11, so +1 is frame 12";
    EXPECT_TRUE(t.platform().scriptPlayedOut());
    EXPECT_EQ(t.platform().scriptFailure(), "");
}

TEST(Script, AWaitThatNeverEndsFailsAfter250FramesNamingTheLine) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"0 move 1 1\n3 expect 無い\n", "line 2: no text \"無い\" within 250 frames"},
        {"3 click 出陣\n", "line 1: no live button \"出陣\" within 250 frames"},  // only on layer 2
    };
    for (const auto& c : cases) {
        TestGame t;
        WaitingScreen s(t);
        s.frame = -1000;  // only the look-alike is drawn
        t.platform().setScript(Parse(c.script));
        t.runFrames(3 + 250);
        EXPECT_EQ(t.platform().scriptFailure(), "") << c.script;
        t.runFrames();
        EXPECT_EQ(t.platform().scriptFailure(), SjisToUtf8(c.failure)) << c.script;
    }
}

}  // namespace
}  // namespace zk
