#pragma once
#include "core/sound_effect.h"

namespace zk {

// What the world model tells the rest of the game while it changes, so that it never has to
// know about pictures, sound or the discovery record. The game wires these to the figure
// painter, the sound player and the discovery record; the defaults do nothing.
class WorldEvents {
public:
    virtual ~WorldEvents() = default;
    // A general's equipment changed: his battle picture needs repainting (the player's
    // generals into figure slot 0, the enemy's into slot 6).
    virtual void equipmentChanged(int /*general*/) {}
    // A general has been given this skill: the player has come across it.
    virtual void skillMet(int /*skill*/) {}
    virtual void soundEffect(SoundEffect /*effect*/) {}
};

}  // namespace zk
