// Touch as the game's mouse: what each gesture becomes.
#include "platform/web/touch_gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zk {
namespace {

// The events as text: "move 10,20", "left 10,20", "right 10,20".
std::string Said(const std::vector<InputEvent>& events) {
    std::string out;
    for (const InputEvent& e : events) {
        // A kind no gesture should produce is still written out, as "other", so a stray event
        // breaks the comparison instead of vanishing.
        const char* kind = e.kind == InputKind::MouseMove   ? "move"
                           : e.kind == InputKind::LeftDown  ? "left"
                           : e.kind == InputKind::RightDown ? "right"
                                                            : "other";
        out += std::string(out.empty() ? "" : " ") + kind + " " + std::to_string(e.x) + "," + std::to_string(e.y);
    }
    return out;
}

// Each gesture as a list of steps: d(own), m(ove), u(p), c(ancel) of a finger at a place, or
// t(ick) at a time; then what the game receives.
struct Step {
    char what;
    int finger = 1;
    int x = 0, y = 0;
    // In milliseconds, and read only by d and t; a t step fills in finger and place merely to
    // reach this field.
    double at = 0;
};

TEST(TouchGestures, EachGestureBecomesTheMouseEventsThePlayerMeans) {
    // The hold counts from the touch: down at 1000, 1499 is too early, 1500 gives the right click
    // and 1600 does not repeat it. Moving 10 pixels each way keeps the hold alive, while going
    // from 10,10 to 200,100 ends it, so the tick at 900 clicks nothing.
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* said;
    } cases[] = {
        {"a tap clicks where the finger lifts",
         {{'d', 1, 100, 50, 0}, {'t', 1, 0, 0, 120}, {'u', 1, 102, 51}},
         "move 100,50 move 102,51 left 102,51"},
        {"a finger moved and lifted clicks where it ended, the pointer having followed",
         {{'d', 1, 10, 10, 0}, {'m', 1, 200, 100}, {'t', 1, 0, 0, 900}, {'u', 1, 200, 100}},
         "move 10,10 move 200,100 move 200,100 left 200,100"},
        {"held still half a second: a right click, and lifting clicks nothing",
         {{'d', 1, 300, 200, 1000},
          {'t', 1, 0, 0, 1499},
          {'t', 1, 0, 0, 1500},
          {'t', 1, 0, 0, 1600},
          {'u', 1, 300, 200}},
         "move 300,200 right 300,200"},
        {"a little wobble is still holding still",
         {{'d', 1, 300, 200, 0}, {'m', 1, 310, 190}, {'t', 1, 0, 0, 500}, {'u', 1, 310, 190}},
         "move 300,200 move 310,190 right 310,190"},
        {"a second finger's tap is a right click where the pointer is",
         {{'d', 1, 50, 60, 0}, {'d', 2, 400, 300, 100}, {'u', 2, 400, 300}, {'d', 3, 1, 1, 150}, {'u', 1, 50, 60}},
         "move 50,60 right 50,60"},
        {"a touch the system took away clicks nothing, and the next finger starts afresh",
         {{'d', 1, 5, 5, 0}, {'c', 1}, {'t', 1, 0, 0, 800}, {'d', 2, 7, 7, 900}, {'u', 2, 7, 7}},
         "move 5,5 move 7,7 move 7,7 left 7,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own object, since finger numbers and times start over from one case
        // to the next.
        TouchGestures touch;
        std::vector<InputEvent> events;
        for (const Step& s : c.steps) {
            switch (s.what) {
            case 'd': touch.down(s.finger, s.x, s.y, s.at, events); break;
            // A move carries no time, so a hold can only come due in a tick.
            case 'm': touch.move(s.finger, s.x, s.y, events); break;
            // Lifting first moves the pointer to the place of the lift, then clicks: 100,50
            // becomes 102,51 before the left click.
            case 'u': touch.up(s.finger, s.x, s.y, events); break;
            // Takes no event list, so a cancelled touch cannot report anything.
            case 'c': touch.cancel(s.finger); break;
            default: touch.tick(s.at, events); break;
            }
        }
        EXPECT_EQ(Said(events), c.said);
    }
}

}  // namespace
}  // namespace zk
