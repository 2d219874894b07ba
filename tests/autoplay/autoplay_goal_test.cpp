/*
 * Checks that goals written as text are parsed into a kind and a value, that malformed or
 * out-of-range ones are refused, and that a parsed goal is described in the words it came from.
 */
#include "autoplay/autoplay_goal.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(AutoplayGoalTest, ReadsTheEventsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        AutoplayGoal::Kind kind;
        int value;
    };
    const Case cases[] = {
        {"stage2", true, AutoplayGoal::Kind::Stage, 2},
        {"ending", true, AutoplayGoal::Kind::Ending, 0},
        {"cycle2", true, AutoplayGoal::Kind::Cycle, 2},
        {"turn30", true, AutoplayGoal::Kind::Turns, 30},
        {"12", true, AutoplayGoal::Kind::Turns, 12},
        {"stage6", false, {}, 0},
        {"stage", false, {}, 0},
        {"turn0", false, {}, 0},
        {"cycle2x", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const Case& c : cases) {
        AutoplayGoal goal;
        ASSERT_EQ(ParseAutoplayGoal(c.text, goal), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(goal.kind, c.kind) << c.text;
        EXPECT_EQ(goal.value, c.value) << c.text;
        // "12" and "turn12" give the same goal, so a description cannot return both spellings; the
        // bare number is left out.
        if (c.text[0] != '1') {
            EXPECT_EQ(DescribeGoal(goal), c.text);
        }
    }
}

}  // namespace
}  // namespace zk
