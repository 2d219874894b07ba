#pragma once
#include <SDL.h>

#include <vector>

#include "platform/game_pad.h"

namespace zk {

// The game pads plugged in, through SDL's game controller interface, which knows the layout of
// most pads: opened as they come, closed as they go, while the game runs.
class SdlPads {
public:
    SdlPads();
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Opens or closes a pad that was plugged in or out; false for any other event.
    bool take(const SDL_Event& e);
    // What the pads hold now, all together.
    PadState state() const;
    int count() const { return static_cast<int>(open_.size()); }

private:
    std::vector<SDL_GameController*> open_;
};

}  // namespace zk
