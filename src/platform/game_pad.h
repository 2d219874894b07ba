#pragma once
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace zk {

// What a game pad holds at a moment: the left stick (-1 to 1 each way, right and down
// positive), the pad's four directions and the three buttons the game takes.
struct PadState {
    float stickX = 0;
    float stickY = 0;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool a = false;
    bool b = false;
    bool start = false;
};

// Two pads held at once, as one: the stick further from rest, and each button pressed on either.
PadState Together(const PadState& a, const PadState& b);

// A game pad as the game takes it, the same on every platform: the stick or the pad moves the
// cursor at a pace made for a 640 x 480 picture (a light touch creeps, a full tilt crosses the
// screen in about a second), A is a left click, B a right click and Start opens the key panel.
class GamePad {
public:
    // Full tilt, and the pad's steady pace, in game pixels a second.
    static constexpr float kFastest = 600.0f;
    static constexpr float kPadPace = 180.0f;
    // A stick at rest seldom reads 0; within this it counts as still.
    static constexpr float kDeadZone = 0.2f;

    // The pad as it is now, milliseconds after the last call, with the cursor at (x, y) in
    // game pixels: the events that follow, a move first, then the buttons pressed since.
    void update(const PadState& now, uint32_t milliseconds, int x, int y, std::vector<InputEvent>& events);

private:
    PadState before_;
    float x_ = 0;  // where the pad holds the cursor, between whole pixels
    float y_ = 0;
    int shownX_ = -1;  // the pixel it was last put on; another means the mouse moved it
    int shownY_ = -1;
};

}  // namespace zk
