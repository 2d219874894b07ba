#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/rename_dialog.h"
#include "app/scene_manager.h"
#include "battle/battle.h"
#include "core/canvas.h"
#include "core/random.h"
#include "core/text_catalogue.h"
#include "flow/save_manager.h"
#include "platform/display_mode.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "screens/level_up_panel.h"
#include "screens/screen.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/app_flags.h"
#include "ui/menu_layer.h"
#include "ui/modal_panel.h"
#include "ui/mouse_state.h"
#include "ui/sprite_set.h"
#include "ui/toolkit.h"
#include "ui/typed_text.h"
#include "ui/ui_record.h"
#include "world/world.h"

namespace zk {

class Game;

// Passes what the world model reports on to the sound player and the figure pictures.
class WorldNotices : public WorldEvents {
public:
    explicit WorldNotices(Game& game) : game_(game) {}
    void equipmentChanged(int general) override;
    void soundEffect(SoundEffect effect) override;

private:
    Game& game_;
};

// The sound player's settings as the save files carry them.
class SoundSettingsOfPlayer : public SoundSettingsBlock {
public:
    explicit SoundSettingsOfPlayer(Game& game) : game_(game) {}
    SoundSettings settings() const override;
    void takeSettings(const SoundSettings& settings) override;

private:
    Game& game_;
};

// Speaks the language the settings panel chooses.
class LanguageOfPlayer : public LanguageChoice {
public:
    explicit LanguageOfPlayer(Game& game) : game_(game) {}
    bool speak(const std::string& chosen) override;

private:
    Game& game_;
};

// The one context of a running game: the BackBuffer, the long-lived objects, the world and
// the application flags, and the screen of every scene. Tests build a fresh one per case;
// nothing here is global.
class Game {
public:
    // saves may replace the save manager (tests use a stand-in); null builds the real one.
    Game(Platform& platform, GameFolders folders, std::unique_ptr<SaveManager> saves = nullptr);
    // Deletes the long-lived objects in creation order.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& platform() { return platform_; }
    const GameFolders& folders() const { return folders_; }
    const std::string& scenarioDir() const { return scenarioDir_; }
    Canvas& backBuffer() { return backBuffer_; }
    UiRecord& uiRecord() { return uiRecord_; }
    RandomSource& random() { return random_; }
    // The campaign values, the money and the generals, soldiers, armies and territories.
    World& world() { return world_; }
    CampaignState& campaign() { return world_.campaign; }
    AppFlags& flags() { return flags_; }
    // The settings that outlast the session, with the command line's for this run over them.
    PlayerSettings& settings() { return settings_; }
    // What the player types for a screen's own keyboard.
    TypedText& typing() { return typing_; }

    SoundPlayer& sound() { return *sound_; }
    DisplayMode& display() { return *display_; }
    SceneManager& scenes() { return *scenes_; }
    MouseState& mouse() { return *mouse_; }
    MenuLayer& menuLayer() { return menuLayer_; }
    Toolkit& toolkit() { return *toolkit_; }
    // The game's own questions and name entry, over the still picture of the game.
    ModalPanel& questions() { return *questions_; }
    SaveManager& saves() { return *saves_; }
    Battle& battle() { return *battle_; }
    SpriteSet& sprites() { return *sprites_; }
    RenameDialog& renameDialog() { return *renameDialog_; }
    // The language every text is shown in: "ja" (the texts as the game has them) or the
    // code of a catalogue in the data's Lang folder ("en" reads Lang/en.po). A catalogue that
    // is missing or does not parse leaves the game in Japanese, with a line on stderr; false
    // then. Saves do not depend on it, so it may change at any time.
    bool setLanguage(std::string_view code);
    // The language the settings choose (empty: the system's), else Japanese; false as above.
    bool speakChosenLanguage(std::string_view chosen);
    // The system's language ("ja", "en") that a choice of none speaks; empty, for Japanese,
    // until the program tells it: headless runs show the same texts whatever the locale.
    void setSystemLanguage(std::string code) { systemLanguage_ = std::move(code); }
    // Reads the catalogue at path (the tests' way to a build's catalogue); false as above.
    bool readCatalogue(const std::string& path);
    const TextCatalogue& texts() const { return texts_; }
    // What every screen works with.
    ScreenContext& screens() { return *context_; }
    // The screen that runs while the scene is current.
    Screen& screenOf(Scene scene) { return *screenOf_[static_cast<size_t>(scene)]; }

private:
    Platform& platform_;
    PlayerSettings settings_;
    TypedText typing_{platform_};
    GameFolders folders_;
    std::string scenarioDir_;
    Canvas backBuffer_;
    UiRecord uiRecord_;
    RandomSource random_;
    AppFlags flags_;
    MenuLayer menuLayer_;
    // The four tables, the campaign values and the money live together, since every table
    // reaches the others; the world outlives every screen that refers to it.
    World world_;
    WorldNotices worldNotices_{*this};
    TextCatalogue texts_;
    std::string systemLanguage_;
    LanguageOfPlayer languages_{*this};

    // Created in this order, and deleted in it.
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<DisplayMode> display_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<MouseState> mouse_;
    std::unique_ptr<Toolkit> toolkit_;
    std::unique_ptr<ModalPanel> questions_;
    std::unique_ptr<SaveManager> saves_;
    std::unique_ptr<Battle> battle_;
    std::unique_ptr<SpriteSet> sprites_;
    std::unique_ptr<RenameDialog> renameDialog_;
    std::unique_ptr<LevelUpPanel> levelUps_;
    std::unique_ptr<ScreenContext> context_;
    // The scene registry: each scene's screen, owned here, looked up by scene.
    std::array<std::unique_ptr<Screen>, kSceneCount> screens_;
    std::array<Screen*, kSceneCount> screenOf_{};
    SoundSettingsOfPlayer soundSettings_{*this};
};

}  // namespace zk
