#pragma once
#include "core/sound_effect.h"

namespace zk {

// What the world model tells the rest of the game while it changes, so that it never has to
// know about pictures or sound. The game wires these to the figure painter and the sound
// player; the defaults do nothing.
class WorldEvents {
public:
    virtual ~WorldEvents() = default;
    // A general's equipment changed: his battle picture needs repainting (the player's
    // generals into figure slot 0, the enemy's into slot 6).
    virtual void equipmentChanged(int /*general*/) {}
    virtual void soundEffect(SoundEffect /*effect*/) {}
};

}  // namespace zk
