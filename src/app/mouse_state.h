#pragma once
#include <cstdint>

namespace zk {

class Game;

// Cursor position and one pending click per button. A click is an event: it lasts from the
// button going down until something takes it or the frame ends.
class MouseState {
public:
    explicit MouseState(Game& game) : game_(game) {}

    void setX(int value) { x_ = value; }
    void setY(int value) { y_ = value; }
    // Both do nothing, neither set nor clear, while a scene transition is in progress.
    void setLeft(int value);
    void setRight(int value);

    int x() const { return x_; }
    int y() const { return y_; }
    bool leftPending() const { return left_ != 0; }
    bool rightPending() const { return right_ != 0; }

    // Each returns 1 if a click was pending (and clears it), else 0. The first two play the
    // click sounds.
    int takeLeftClick();
    int takeRightClick();
    int takeLeftClickSilently();

private:
    Game& game_;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t left_ = 0;
    int32_t right_ = 0;
};

}  // namespace zk
