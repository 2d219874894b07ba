#pragma once
#include <memory>
#include <string>

#include "app/display_mode.h"
#include "app/menu_layer.h"
#include "app/mouse_state.h"
#include "app/scene_manager.h"
#include "core/random.h"
#include "flow/save_manager.h"
#include "flow/title_screen.h"
#include "platform/platform.h"
#include "sound/sound_player.h"
#include "ui/canvas.h"
#include "ui/sprite_set.h"
#include "ui/toolkit.h"
#include "ui/ui_record.h"
#include "world/world.h"

namespace zk {

// Flags of the running program, never saved.
struct AppFlags {
    int32_t quitRequested = 0;    // a screen asks the frame loop for a close request
    int32_t renamingGeneral = 0;  // general whose rename dialog is open, 0 = none
    int32_t renamingArmy = 0;     // army whose rename dialog is open, 0 = none
};

// Passes what the world model reports on to the sound player (and, as they arrive, to the
// figure painter and the discovery record).
class WorldNotices : public WorldEvents {
public:
    explicit WorldNotices(Game& game) : game_(game) {}
    void equipmentChanged(int general) override;
    void soundEffect(int number) override;

private:
    Game& game_;
};

// The one context of a running game: the BackBuffer, the long-lived objects in their fixed
// creation order, the campaign values and the application flags. Tests build a fresh one
// per case; nothing here is global.
class Game {
public:
    // programDir holds "Save" and "Scenario/Master". saves may replace the save manager
    // (tests use a stand-in); null builds the real one.
    Game(Platform& platform, std::string programDir, std::unique_ptr<SaveManager> saves = nullptr);
    // Deletes the long-lived objects in creation order.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& platform() { return platform_; }
    const std::string& programDir() const { return programDir_; }
    const std::string& scenarioDir() const { return scenarioDir_; }
    Canvas& backBuffer() { return backBuffer_; }
    UiRecord& uiRecord() { return uiRecord_; }
    Toolkit& toolkit() { return toolkit_; }
    RandomSource& random() { return random_; }
    // The campaign values, the money and the generals, soldiers, armies and territories.
    World& world() { return world_; }
    CampaignState& campaign() { return world_.campaign; }
    AppFlags& flags() { return flags_; }

    MouseState& mouse() { return *mouse_; }
    MenuLayer& menuLayer() { return *menuLayer_; }
    SceneManager& scenes() { return *scenes_; }
    SoundPlayer& sound() { return *sound_; }
    DisplayMode& display() { return *display_; }
    SaveManager& saves() { return *saves_; }
    TitleScreen& title() { return *title_; }
    SpriteSet& sprites() { return *sprites_; }

    // Terrain (0..4) of the territory where the battle is fought, -1 if none is known.
    int battleTerrain();
    // Moves the campaign to the stage after the current one (stage 1 after stage 5).
    void setUpNextStage();

private:
    Platform& platform_;
    std::string programDir_;
    std::string scenarioDir_;
    Canvas backBuffer_;
    UiRecord uiRecord_;
    Toolkit toolkit_;
    RandomSource random_;
    AppFlags flags_;

    std::unique_ptr<MouseState> mouse_;
    std::unique_ptr<MenuLayer> menuLayer_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<DisplayMode> display_;
    std::unique_ptr<SaveManager> saves_;
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<SpriteSet> sprites_;
    // The four tables, the campaign values and the money live together, since every table
    // reaches the others; the world outlives every screen that refers to it.
    World world_;
    WorldNotices worldNotices_{*this};
};

}  // namespace zk
