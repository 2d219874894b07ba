/*
 * Loads XInput at run time rather than linking to it, so a system without the library simply has
 * no pads; state() merges the slots that answer into one PadState.
 */
#include "platform/win32/xinput_pads.h"

#include <cmath>

namespace zk {

namespace {

// -32768 / 32767 falls just below -1, so the low end is clamped; 32767 gives exactly 1.
float Reading(SHORT value) { return std::fmax(-1.0f, static_cast<float>(value) / 32767.0f); }

}  // namespace

XInputPads::XInputPads() {
    for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
        library_ = ::LoadLibraryW(name);
        if (library_ != nullptr) break;
    }
    // Stays null without the library or its function; state() then returns a default PadState.
    if (library_ != nullptr)
        getState_ = reinterpret_cast<GetState>(reinterpret_cast<void*>(::GetProcAddress(library_, "XInputGetState")));
}

XInputPads::~XInputPads() {
    if (library_ != nullptr) ::FreeLibrary(library_);
}

PadState XInputPads::state() {
    PadState held;
    if (getState_ == nullptr) return held;
    for (DWORD slot = 0; slot < kSlots; ++slot) {
        // Set to 25 after a failed call, the counter skips 25 calls and the 26th asks again. It
        // starts at 0, so the first call asks at once.
        if (!connected_[slot] && untilAsked_[slot]-- > 0) continue;
        XINPUT_STATE now{};
        connected_[slot] = getState_(slot, &now) == ERROR_SUCCESS;
        if (!connected_[slot]) {
            untilAsked_[slot] = kEmptySlotPause;
            continue;
        }
        const XINPUT_GAMEPAD& pad = now.Gamepad;
        const auto pressed = [&pad](WORD button) { return (pad.wButtons & button) != 0; };
        // XInput's up is positive.
        held = Together(held, {Reading(pad.sThumbLX), -Reading(pad.sThumbLY), pressed(XINPUT_GAMEPAD_DPAD_UP),
                               pressed(XINPUT_GAMEPAD_DPAD_DOWN), pressed(XINPUT_GAMEPAD_DPAD_LEFT),
                               pressed(XINPUT_GAMEPAD_DPAD_RIGHT), pressed(XINPUT_GAMEPAD_A), pressed(XINPUT_GAMEPAD_B),
                               pressed(XINPUT_GAMEPAD_START)});
    }
    return held;
}

}  // namespace zk
