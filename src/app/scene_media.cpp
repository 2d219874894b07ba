/*
 * Maps a scene, with the world's stage and battle terrain, to its sound handling and file names;
 * it loads nothing itself.
 */
#include "app/scene_media.h"

#include "world/world.h"

namespace zk {

namespace {

// "World1.mid" style names for stage or terrain values; empty outside 1..5.
std::string Numbered(const char* stem, int value, const char* suffix, bool twoDigits) {
    // The range check keeps '0' + value a single digit: stage 3 gives "World3.mid", or
    // "World03.img" with twoDigits set.
    if (value < 1 || value > 5) return {};
    return std::string(stem) + (twoDigits ? "0" : "") + static_cast<char>('0' + value) + suffix;
}

}  // namespace

SceneMedia MediaOf(Scene scene, const World& world) {
    const int stage = world.campaign.stage;
    switch (scene) {
    case Scene::Title: return {SoundSwitches::TurnOn, false, "Opening.mid", ""};
    case Scene::Prologue: return {SoundSwitches::Keep, false, "", "Opening.img"};
    case Scene::WorldMap:
        return {SoundSwitches::Restore, true, Numbered("World", stage, ".mid", false),
                Numbered("World", stage, ".img", true)};
    case Scene::Battle: {
        const int terrain = world.battleTerrain();
        // Terrain counts from 0 but the files from 1, so terrain 2 gives "Field03.img"; a terrain
        // below 0 or above 4 gives an empty name.
        return {SoundSwitches::Keep, false, Numbered("Field", stage, ".mid", false),
                terrain >= 0 ? Numbered("Field", terrain + 1, ".img", true) : ""};
    }
    case Scene::Intermission: return {SoundSwitches::Keep, false, "Select.mid", "Opening.img"};
    case Scene::Ending: return {SoundSwitches::Keep, false, "Ending.mid", "Ending.img"};
    }
    return {};
}

}  // namespace zk
