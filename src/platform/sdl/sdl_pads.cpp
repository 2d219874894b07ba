#include "platform/sdl/sdl_pads.h"

#include <algorithm>
#include <cstdlib>

namespace zk {

namespace {

float Reading(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

// The reading further from rest, of two pads held at once.
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace

SdlPads::SdlPads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    // Pads already plugged in arrive as events too, before the first frame.
    SDL_GameControllerEventState(SDL_ENABLE);
}

SdlPads::~SdlPads() {
    for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::take(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            if (std::find(open_.begin(), open_.end(), pad) == open_.end()) open_.push_back(pad);
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        std::erase_if(open_, [&e](SDL_GameController* pad) {
            const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
            if (gone) SDL_GameControllerClose(pad);
            return gone;
        });
        return true;
    }
    return e.type == SDL_CONTROLLERAXISMOTION || e.type == SDL_CONTROLLERBUTTONDOWN ||
           e.type == SDL_CONTROLLERBUTTONUP || e.type == SDL_CONTROLLERDEVICEREMAPPED;
}

PadState SdlPads::state() const {
    PadState held;
    for (SDL_GameController* pad : open_) {
        held.stickX = Stronger(held.stickX, Reading(pad, SDL_CONTROLLER_AXIS_LEFTX));
        held.stickY = Stronger(held.stickY, Reading(pad, SDL_CONTROLLER_AXIS_LEFTY));
        const auto pressed = [pad](SDL_GameControllerButton button) {
            return SDL_GameControllerGetButton(pad, button) != 0;
        };
        held.up = held.up || pressed(SDL_CONTROLLER_BUTTON_DPAD_UP);
        held.down = held.down || pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        held.left = held.left || pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        held.right = held.right || pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        held.a = held.a || pressed(SDL_CONTROLLER_BUTTON_A);
        held.b = held.b || pressed(SDL_CONTROLLER_BUTTON_B);
        held.start = held.start || pressed(SDL_CONTROLLER_BUTTON_START);
    }
    return held;
}

}  // namespace zk
