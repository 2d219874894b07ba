/*
 * Holds at most one pending click per button, ignores presses during a scene transition, and hands
 * each click to the first taker, which clears it.
 */
#include "ui/mouse_state.h"

#include "sound/sound_player.h"
#include "ui/scene_control.h"

namespace zk {

void MouseState::setLeft(bool down) {
    if (scenes_.transitionInProgress()) return;
    left_ = down;
    goOn_ = false;
}

void MouseState::setGoOn() {
    // A real click already pending stays as it is; marking it as go-on would hide it from the
    // buttons.
    if (scenes_.transitionInProgress() || left_) return;
    left_ = true;
    goOn_ = true;
}

void MouseState::setRight(bool down) {
    if (!scenes_.transitionInProgress()) right_ = down;
}

bool MouseState::takeLeftClick() {
    if (!left_) return false;
    sound_.playSound(SoundEffect::Lclick);
    left_ = goOn_ = false;
    return true;
}

bool MouseState::takeRightClick() {
    if (!right_) return false;
    sound_.playSound(SoundEffect::Rclick);
    right_ = false;
    return true;
}

bool MouseState::takeLeftClickSilently() {
    if (!left_ || goOn_) return false;
    left_ = false;
    return true;
}

}  // namespace zk
