/*
 * Keeps a list of open game controllers and reads them on demand. Plug events passed to take
 * change the list; state then polls each open pad and merges the readings, so button and axis
 * events carry nothing that has to be stored.
 */
#include "platform/sdl/sdl_pads.h"

#include <algorithm>

namespace zk {

namespace {

// Full right or down reads 1; the other end, -32768, comes out slightly below -1.
float Reading(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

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
            // On removal the event's which is an instance id, while on arrival it is a device
            // index, so the two cannot be compared directly.
            const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
            if (gone) SDL_GameControllerClose(pad);
            return gone;
        });
        return true;
    }
    // These are claimed though nothing is done with them: the caller learns they were a pad's, and
    // state reads the values itself.
    return e.type == SDL_CONTROLLERAXISMOTION || e.type == SDL_CONTROLLERBUTTONDOWN ||
           e.type == SDL_CONTROLLERBUTTONUP || e.type == SDL_CONTROLLERDEVICEREMAPPED;
}

PadState SdlPads::state() const {
    PadState held;
    for (SDL_GameController* pad : open_) {
        const auto pressed = [pad](SDL_GameControllerButton button) {
            return SDL_GameControllerGetButton(pad, button) != 0;
        };
        // Starts from a default PadState, which is also the result when no pad is open.
        held = Together(held, {Reading(pad, SDL_CONTROLLER_AXIS_LEFTX), Reading(pad, SDL_CONTROLLER_AXIS_LEFTY),
                               pressed(SDL_CONTROLLER_BUTTON_DPAD_UP), pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                               pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT), pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                               pressed(SDL_CONTROLLER_BUTTON_A), pressed(SDL_CONTROLLER_BUTTON_B),
                               pressed(SDL_CONTROLLER_BUTTON_START)});
    }
    return held;
}

}  // namespace zk
