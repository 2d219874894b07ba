#pragma once
#include <string>

#include "ui/scene_control.h"

namespace zk {

class World;

// How a scene treats the player's sound switches as it starts.
enum class SoundSwitches {
    Keep,
    TurnOn,   // the title: every switch on, whatever was chosen
    Restore,  // the world map: the player's choices again, after the title or a battle
};

// The music and the background a scene loads in its switch frame; empty names load nothing.
struct SceneMedia {
    SoundSwitches switches = SoundSwitches::Keep;
    bool closesMusic = false;  // the piece playing stops first, even if no new one opens
    std::string music;         // in "Scenario/Master/Midi"
    std::string background;    // in "Scenario/Master/Back"
};

// Every scene's files, in one place: the stage picks the world map's and the battle's
// music, the battle territory's terrain the battlefield.
SceneMedia MediaOf(Scene scene, const World& world);

}  // namespace zk
