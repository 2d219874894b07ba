/*
 * Checks the toolkit's button and digit spinner through real frames: a screen callback draws the
 * control, the mouse is moved or clicked, a frame runs, and the result, sounds, pending click or
 * pixels are compared. A button result of 1 means a click taken, 2 hovering, and 0 that neither
 * was reported. Where sounds are checked, the audio log is cleared after the set-up frame, so that
 * it holds those of the tested step alone.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::HoverButton;
using testing::TestGame;

// One button at (100, 100), 80 x 20, on layer 1; remembers what it returned last frame.
struct OneButton {
    // The callback captures this, so the object must stay where it is while the screen is in use.
    // One frame is run here because ClickButton and HoverButton look for the button in the last
    // frame drawn.
    explicit OneButton(TestGame& game, bool isEnabled = true) : t(game), enabled(isEnabled) {
        t.showScreen([this] {
            t.game().backBuffer().fill(colours::kBlack);
            result = static_cast<int>(t.game().toolkit().button(100, 100, 80, 20, " 出陣 ", Layer::Screen, enabled));
        });
        t.runFrames();
    }
    TestGame& t;
    bool enabled;
    int result = -1;
};

TEST(Button, ClickedEnabledReturnsOneWithTheLeftClickSound) {
    TestGame t;
    OneButton button(t);
    t.audio().clearLog();
    ASSERT_TRUE(ClickButton(t, "出陣"));
    EXPECT_EQ(button.result, 1);
    EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{1});
    EXPECT_FALSE(t.game().mouse().leftPending()) << "the button took the click";

    t.runFrames();
    EXPECT_EQ(button.result, 2) << "still under the cursor, no new click";
}

TEST(Button, DisabledStillHoversButAClickOnlyPlaysTheBackSound) {
    TestGame t;
    OneButton button(t, false);
    ASSERT_TRUE(HoverButton(t, "出陣"));
    EXPECT_EQ(button.result, 2) << "so its help line can say why it is disabled";
    EXPECT_EQ(t.game().uiRecord().texts.at(0).colour, colours::kDisabled);

    t.audio().clearLog();
    // ClickButton fails because it wants a result of 1 and the disabled button reports 0; the back
    // sound and the used-up click show that the press still reached it.
    EXPECT_FALSE(ClickButton(t, "出陣"));
    EXPECT_EQ(button.result, 0);
    EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{2});
    EXPECT_FALSE(t.game().mouse().leftPending());
}

TEST(Button, ClickSoundsFollowTheMouseSoundSwitch) {
    TestGame t;
    OneButton button(t);
    t.game().sound().setMouse(0);
    t.game().sound().setEffects(1);
    t.audio().clearLog();
    ASSERT_TRUE(ClickButton(t, "出陣"));
    EXPECT_TRUE(t.audio().effectsPlayed().empty());
}

TEST(Button, ReactsOnlyInsideItsRectangleOnItsLayerOutsideTransitions) {
    struct Case {
        const char* name;
        int x, y;
        int menuLayer;
        bool transition;
        int expected;
    };
    // The button spans 100..179 by 100..119, so x = 180 and y = 120 are the first pixels that do
    // not react. It sits on layer 1, so a menu layer of 2 or 0 shuts it off even with the cursor
    // inside.
    const Case cases[] = {
        {"top-left corner", 100, 100, 1, false, 1},  {"bottom-right corner", 179, 119, 1, false, 1},
        {"just right of it", 180, 110, 1, false, 0}, {"just below it", 120, 120, 1, false, 0},
        {"just left of it", 99, 110, 1, false, 0},   {"a nested panel is open", 120, 110, 2, false, 0},
        {"a message waits", 120, 110, 0, false, 0},  {"a scene transition runs", 120, 110, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        OneButton button(t);
        t.game().menuLayer().value = static_cast<Layer>(c.menuLayer);
        t.game().mouse().setLeft(true);  // pressed before the frame; a transition keeps it pending
        if (c.transition) t.game().scenes().requestScene(Scene::WorldMap);
        t.audio().clearLog();
        t.moveMouse(c.x, c.y);
        t.runFrames();
        EXPECT_EQ(button.result, c.expected);
        const bool reacted = c.expected != 0;
        EXPECT_EQ(t.audio().effectsPlayed().empty(), !reacted);
        if (c.transition) {
            EXPECT_TRUE(t.game().mouse().leftPending()) << "nobody took it";
        }
        if (!reacted) {
            // No hover frame over the black screen; the label's own pixels lie inside it.
            EXPECT_EQ(t.game().backBuffer().pixel(140, 100), colours::kBlack);
            EXPECT_EQ(t.game().backBuffer().pixel(179, 119), colours::kBlack);
        }
    }
}

// Both buttons lie under (150, 110) and draw from one sequence of white, light and dark: the first
// frame uses white and light, the second dark and white, the third light and dark. The two probed
// corners lie outside the other button, so the overlap cannot change them.
TEST(Button, TheSharedHoverFrameStepsThroughThreeGreys) {
    TestGame t;
    Toolkit& tk = t.game().toolkit();
    int results[2] = {};
    t.showScreen([&] {
        t.game().backBuffer().fill(colours::kBlack);
        results[0] = static_cast<int>(tk.button(100, 100, 80, 20, "", Layer::Screen, true));
        results[1] = static_cast<int>(tk.button(110, 105, 80, 20, "", Layer::Screen, true));  // overlaps the first
    });
    t.moveMouse(150, 110);
    const Colour white = Rgb(255, 255, 255), light = Rgb(200, 200, 200), dark = Rgb(150, 150, 150);
    const Colour expected[][2] = {{white, light}, {dark, white}, {light, dark}};
    for (const auto& frame : expected) {
        t.runFrames();
        EXPECT_EQ(results[0], 2);
        EXPECT_EQ(t.game().backBuffer().pixel(100, 119), frame[0]);  // first frame's bottom-left corner
        EXPECT_EQ(t.game().backBuffer().pixel(189, 105), frame[1]);  // second's top-right corner
    }
}

TEST(DigitSpinner, AddsAndSubtractsByDigitWithinItsBounds) {
    TestGame t;
    int value = 40;
    t.showScreen([&] { t.game().toolkit().digitSpinner(200, 300, value, 0, 50, Layer::Screen); });
    t.runFrames();
    struct Step {
        const char* what;
        int x;
        bool right;
        int expected;
    };
    // The x values probe the ends of 15-pixel digit columns: hundreds from 200, tens 215..229,
    // units 230..244. The value carries over between steps: 40 + 10 = 50, 60 held at 50, 49, -51
    // raised to 0, then 1.
    const Step steps[] = {
        {"tens +10", 215, false, 50}, {"tens again: held at the maximum", 229, false, 50},
        {"units -1", 230, true, 49},  {"hundreds -100: raised to the minimum", 200, true, 0},
        {"units +1", 244, false, 1},
    };
    for (const Step& s : steps) {
        if (s.right) {
            t.moveMouse(s.x, 310);
            t.rightClick();
        } else {
            t.clickAt(s.x, 310);
        }
        EXPECT_EQ(value, s.expected) << s.what;
    }
    // Digits right-aligned at x + 10, x + 25, x + 40: "0", "0", "1".
    EXPECT_EQ(testing::TextAt(t, 202, 300), "0");
    // 217 is the right edge 200 + 25 less the 8 pixels of one digit; TextAt needs the exact left
    // edge.
    EXPECT_EQ(testing::TextAt(t, 217, 300), "0");
    EXPECT_EQ(testing::TextAt(t, 232, 300), "1");
}

TEST(DigitSpinner, ShowsOnlyTheLastThreeDigits) {
    TestGame t;
    int value = 1234;
    t.showScreen([&] { t.game().toolkit().digitSpinner(0, 0, value, 0, 9999, Layer::Screen); });
    t.runFrames();
    EXPECT_EQ(testing::TextsShown(t), (std::vector<std::string>{"2", "3", "4"}));
}

}  // namespace
}  // namespace zk
