#pragma once
#include <cstdint>

namespace zk {

class SceneControl;
class SoundPlayer;

// Cursor position and one pending click per button. A click is an event: it lasts from the
// button going down until something takes it or the frame ends.
class MouseState {
public:
    MouseState(SoundPlayer& sound, const SceneControl& scenes) : sound_(sound), scenes_(scenes) {}

    void setX(int value) { x_ = value; }
    void setY(int value) { y_ = value; }
    // Both do nothing, neither set nor clear, while a scene transition is in progress.
    void setLeft(bool down);
    void setRight(bool down);
    // Space: a left click that goes on (a message, a story page, the battle's pause) but that
    // no button takes.
    void setGoOn();

    int x() const { return x_; }
    int y() const { return y_; }
    bool leftPending() const { return left_; }
    bool rightPending() const { return right_; }

    // Each is true if a click was pending (and clears it). The first two play the click
    // sounds.
    bool takeLeftClick();
    bool takeRightClick();
    // The buttons' own take, silent since a button plays its own sound; never a go-on click.
    bool takeLeftClickSilently();
    // Forgets this frame's clicks unanswered, for a screen that is not yet listening.
    void dropClicks() { left_ = right_ = goOn_ = false; }

private:
    SoundPlayer& sound_;
    const SceneControl& scenes_;
    int32_t x_ = 0;
    int32_t y_ = 0;
    bool left_ = false;
    bool right_ = false;
    bool goOn_ = false;  // the pending left click came from Space
};

}  // namespace zk
