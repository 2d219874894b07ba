#pragma once
// The parts of the running game that screens draw with, read and change. The game builds it
// once; every screen keeps a reference.
#include <string>

namespace zk {

class Battle;
class Canvas;
class DisplayMode;
class LevelUpPanel;
class ModalPanel;
class MouseState;
class Platform;
class PlayerSettings;
class RandomSource;
class SaveManager;
class SceneControl;
class SoundPlayer;
class SpriteSet;
class Toolkit;
class TypedText;
class World;
struct AppFlags;
struct MenuLayer;

// The game's language as the settings choose it, for the settings panel to change.
class LanguageChoice {
public:
    // Speaks the language the settings name: "ja", "en", or empty for the system's. False
    // when its catalogue could not be read, and the game speaks Japanese.
    virtual bool speak(const std::string& chosen) = 0;

protected:
    ~LanguageChoice() = default;
};

struct ScreenContext {
    Canvas& screen;  // the BackBuffer
    Toolkit& toolkit;
    ModalPanel& questions;  // the game's own questions, answered while the game stands still
    MouseState& mouse;
    MenuLayer& menuLayer;
    SceneControl& scenes;
    SoundPlayer& sound;
    DisplayMode& display;
    SaveManager& saves;
    SpriteSet& sprites;
    World& world;
    RandomSource& random;
    AppFlags& flags;
    Battle& battle;                  // the one battle, set up anew for each engagement
    LevelUpPanel& levelUps;          // shown after the world map's and the battle's frames
    Platform& platform;              // for the answers a script gives to file choices
    PlayerSettings& settings;        // what outlasts the session, apart from the saves
    LanguageChoice& languages;       // the settings' language, in force at once
    TypedText& typing;               // the keyboard's text for the on-screen keyboards
    const std::string& saveDir;      // holds "Save"; the player's relative paths count from here
    const std::string& scenarioDir;  // the face and flag pictures' folders
};

}  // namespace zk
