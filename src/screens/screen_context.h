#pragma once
// The parts of the running game that screens draw with, read and change. The game builds it
// once; every screen keeps a reference.

namespace zk {

class Battle;
class Canvas;
class DisplayMode;
class MouseState;
class RandomSource;
class SaveManager;
class SceneControl;
class SoundPlayer;
class SpriteSet;
class Toolkit;
class World;
struct AppFlags;
struct MenuLayer;

struct ScreenContext {
    Canvas& screen;  // the BackBuffer
    Toolkit& toolkit;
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
    Battle& battle;  // the one battle, set up anew for each engagement
};

}  // namespace zk
