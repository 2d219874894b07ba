/*
 * Holds each press as a flag that the first taker clears, so one click is answered once.
 */
#include "app/mouse_state.h"

#include "app/game.h"

namespace zk {

namespace {
constexpr int kLeftClickSound = 1;
constexpr int kRightClickSound = 2;
}  // namespace

void MouseState::setLeft(int value) {
    if (!game_.scenes().transitionInProgress()) left_ = value;
}

void MouseState::setRight(int value) {
    if (!game_.scenes().transitionInProgress()) right_ = value;
}

// Clears left_ directly rather than through setLeft, which would ignore the change during a
// transition.
int MouseState::takeLeftClick() {
    if (!left_) return 0;
    game_.sound().playSound(kLeftClickSound);
    left_ = 0;
    return 1;
}

int MouseState::takeRightClick() {
    if (!right_) return 0;
    game_.sound().playSound(kRightClickSound);
    right_ = 0;
    return 1;
}

int MouseState::takeLeftClickSilently() {
    if (!left_) return 0;
    left_ = 0;
    return 1;
}

}  // namespace zk
