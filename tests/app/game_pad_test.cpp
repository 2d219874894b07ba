// A game pad, as a script's pad lines hold it: the stick and the pad move the cursor at their
// pace, A, B and Start press. The SDL platform's own pads are tried through SDL's virtual
// joystick in tests/platform/sdl.
#include <gtest/gtest.h>

#include <sstream>

#include "core/sjis.h"
#include "platform/headless/input_script.h"
#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::Shows;
using testing::TestGame;

// Plays script lines written in this file's Shift-JIS, as a script file's UTF-8 would give them.
void Play(TestGame& t, const std::string& script) {
    std::istringstream in(SjisToUtf8(script));
    const InputScript parsed = ParseInputScript(in);
    ASSERT_EQ(parsed.error, "");
    t.platform().setScript(parsed);
}

TEST(GamePad, TheStickAndThePadMoveTheCursorAtTheirPace) {
    const struct {
        const char* held;
        int x, y;  // after ten frames (0.4 s) from (100, 100)
    } cases[] = {
        {"stick 1 0", 340, 100},        // full tilt: 600 pixels a second
        {"stick 0 -0.6", 100, 40},      // a light touch: a quarter of that
        {"stick 0.15 0.15", 100, 100},  // within the dead zone: still
        {"right", 172, 100},            // the pad: 180 a second
        {"up", 100, 28},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.finishTransition();
        Play(t, std::string("0 move 100 100\n+1 pad ") + c.held + "\n+10 pad stick 0 0\n+0 pad none\n");
        t.runFrames(20);
        EXPECT_EQ(t.game().mouse().x(), c.x) << c.held;
        EXPECT_EQ(t.game().mouse().y(), c.y) << c.held;
        EXPECT_EQ(t.platform().cursor(), std::make_pair(c.x, c.y)) << "the system's pointer follows";
    }
}

TEST(GamePad, ClicksWithAAndBAndShowsTheKeysWithStart) {
    TestGame t;
    t.finishTransition();
    t.runFrames();
    const RecordedButton* start = testing::FindButton(t, "初めから");
    ASSERT_NE(start, nullptr);
    Play(t, "0 move " + std::to_string(start->x + 5) + " " + std::to_string(start->y + 5) +
                "\n+1 pad A\n+2 expect 使用するセーブ領域を決定します。\n+1 pad B\n+2 pad Start\n+2 expect キー操作\n");
    for (int f = 0; f < 300 && !t.platform().scriptPlayedOut(); ++f) t.runFrames();
    t.runFrames();
    EXPECT_TRUE(t.platform().scriptPlayedOut()) << testing::DescribeScreen(t);
    EXPECT_EQ(t.platform().scriptFailure(), "");
    EXPECT_EQ(t.game().menuLayer().value, Layer::Modal) << "B went back from the list, Start showed the keys";
}

}  // namespace
}  // namespace zk
