/*
 * Turns the fingers' events into mouse events, appended to the caller's list. The first finger
 * down owns the gesture until its own up or cancel; other fingers can only add a right click. Each
 * new gesture resets clicked_ and wandered_.
 */
#include "platform/web/touch_gestures.h"

#include <cstdlib>

namespace zk {

void TouchGestures::down(int finger, int x, int y, double now, std::vector<InputEvent>& out) {
    if (held_) {
        // A second finger while the first is down: a right click where the pointer is.
        if (finger != finger_ && !clicked_) {
            out.push_back({InputKind::RightDown, x_, y_});
            clicked_ = true;
        }
        return;
    }
    held_ = true;
    finger_ = finger;
    startX_ = x_ = x;
    startY_ = y_ = y;
    since_ = now;
    wandered_ = false;
    clicked_ = false;
    out.push_back({InputKind::MouseMove, x, y});
}

void TouchGestures::move(int finger, int x, int y, std::vector<InputEvent>& out) {
    if (!held_ || finger != finger_) return;
    x_ = x;
    y_ = y;
    // Wandering sticks: a finger 13 pixels off that comes back gets no long press, though lifting
    // it still clicks left.
    if (std::abs(x - startX_) > kStillPixels || std::abs(y - startY_) > kStillPixels) wandered_ = true;
    out.push_back({InputKind::MouseMove, x, y});
}

void TouchGestures::up(int finger, int x, int y, std::vector<InputEvent>& out) {
    if (!held_ || finger != finger_) return;
    held_ = false;
    if (clicked_) return;
    out.push_back({InputKind::MouseMove, x, y});
    out.push_back({InputKind::LeftDown, x, y});
}

void TouchGestures::cancel(int finger) {
    if (held_ && finger == finger_) held_ = false;
}

void TouchGestures::tick(double now, std::vector<InputEvent>& out) {
    // Testing clicked_ keeps a long hold to one right click, not one a frame.
    if (!held_ || clicked_ || wandered_ || now - since_ < kLongPressMilliseconds) return;
    out.push_back({InputKind::RightDown, x_, y_});
    clicked_ = true;
}

}  // namespace zk
