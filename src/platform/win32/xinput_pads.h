#pragma once
#include <windows.h>
#include <xinput.h>

#include <cstdint>

#include "platform/game_pad.h"

namespace zk {

// The game pads on Windows, through XInput, read from the system's own library where it has
// one: up to four, plugged in or out while the game runs.
class XInputPads {
public:
    XInputPads();
    ~XInputPads();
    XInputPads(const XInputPads&) = delete;
    XInputPads& operator=(const XInputPads&) = delete;

    // What the pads hold now, all together. A slot without a pad is asked again only now and
    // then: asking an empty slot is slow.
    PadState state();

private:
    using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
    static constexpr int kSlots = XUSER_MAX_COUNT;
    static constexpr int kEmptySlotPause = 25;  // frames, a second

    HMODULE library_ = nullptr;
    GetState getState_ = nullptr;
    bool connected_[kSlots] = {};
    int untilAsked_[kSlots] = {};
};

}  // namespace zk
