#pragma once
#include <vector>

#include "platform/platform.h"

namespace zk {

// Touch as the mouse the game knows: the pointer follows the finger (so that help lines
// show); a tap is a left click where the finger lifts; holding still for half a second, or a
// second finger's tap, is a right click and no left click follows. Places are game pixels,
// times milliseconds.
class TouchGestures {
public:
    static constexpr double kLongPressMilliseconds = 500;
    // How far a finger may wander and still be held still, in game pixels.
    static constexpr int kStillPixels = 12;

    void down(int finger, int x, int y, double now, std::vector<InputEvent>& out);
    void move(int finger, int x, int y, std::vector<InputEvent>& out);
    void up(int finger, int x, int y, std::vector<InputEvent>& out);
    // The system took the touch away (a gesture of its own): nothing is clicked.
    void cancel(int finger);
    // Called every frame: a finger held still long enough becomes a right click.
    void tick(double now, std::vector<InputEvent>& out);

private:
    bool held_ = false;  // the first finger is down
    int finger_ = 0;
    int startX_ = 0, startY_ = 0;
    int x_ = 0, y_ = 0;
    double since_ = 0;
    bool wandered_ = false;
    bool clicked_ = false;  // the right click was given: lifting it clicks nothing
};

}  // namespace zk
