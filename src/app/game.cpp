/*
 * Builds the objects of one running game, wires them together and takes them down again. The
 * constructor creates them in dependency order, gathers them in a ScreenContext and hands that to
 * the screen of each scene. Language changes go through the text catalogue, where an empty
 * catalogue means the Japanese texts. The small adapters at the end carry calls from the world,
 * the saves and the settings panel back to the Game's own objects.
 */
#include "app/game.h"

#include <cstdio>
#include <vector>

#include "core/file_bytes.h"
#include "core/language.h"
#include "screens/battle_screen.h"
#include "screens/bonus_screen.h"
#include "screens/intermission_screen.h"
#include "screens/prologue_screen.h"
#include "screens/title_screen.h"
#include "screens/world_map_screen.h"

namespace zk {

// Members are initialised in the order the class declares them, so folders_ is ready when
// scenarioDir_ is built from it. The parameter has been moved from by then and must not be used. A
// data folder "data" gives "data/Scenario/Master".
Game::Game(Platform& platform, GameFolders folders, std::unique_ptr<SaveManager> saves)
    : platform_(platform),
      settings_(platform.settingsStore()),
      folders_(std::move(folders)),
      scenarioDir_(folders_.data + "/Scenario/Master"),
      random_(platform) {
    backBuffer_.setTextColour(colours::kText);
    backBuffer_.fill(colours::kBlack);

    sound_ = std::make_unique<SoundPlayer>(platform_.audio(), platform_, scenarioDir_);
    display_ = std::make_unique<DisplayMode>(platform_);
    // The scene manager receives a Game that is still half built: the mouse, the toolkit and the
    // screens do not exist yet, so its constructor must not ask for them.
    scenes_ = std::make_unique<SceneManager>(*this);
    mouse_ = std::make_unique<MouseState>(*sound_, *scenes_);
    toolkit_ =
        std::make_unique<Toolkit>(backBuffer_, uiRecord_, ToolkitInput{*mouse_, menuLayer_, *scenes_, *sound_}, texts_);
    questions_ = std::make_unique<ModalPanel>(*toolkit_, platform_, *sound_);
    saves_ = saves ? std::move(saves) : std::make_unique<SaveManager>(folders_.saves);
    battle_ = std::make_unique<Battle>(world_, random_);
    sprites_ = std::make_unique<SpriteSet>(world_, backBuffer_);
    renameDialog_ = std::make_unique<RenameDialog>(*questions_, flags_, &texts_);
    renameDialog_->setOwners(NamesOf(world_.generals), NamesOf(world_.armies));
    levelUps_ = std::make_unique<LevelUpPanel>(*toolkit_, *mouse_, *sound_, world_);
    // Connected only now because WorldNotices reaches through the Game to the sprites and the
    // sound player, which must exist before the first notice.
    world_.setEvents(worldNotices_);
    saves_->attach(world_, soundSettings_);

    // The values are matched by position, so a change to the order of ScreenContext's fields has
    // to be repeated here.
    context_.reset(new ScreenContext{backBuffer_, *toolkit_,      *questions_, *mouse_,   menuLayer_, *scenes_,
                                     *sound_,     *display_,      *saves_,     *sprites_, world_,     random_,
                                     flags_,      *battle_,       *levelUps_,  platform_, settings_,  languages_,
                                     typing_,     folders_.saves, scenarioDir_});
    ScreenContext& context = *context_;
    auto registerScreen = [this](Scene scene, std::unique_ptr<Screen> screen) {
        // The plain pointer is taken before the move, which empties screen. screenOf()
        // dereferences this table unchecked, so a new scene needs a registration below before it
        // can run.
        screenOf_[static_cast<size_t>(scene)] = screen.get();
        screens_[static_cast<size_t>(scene)] = std::move(screen);
    };
    registerScreen(Scene::Title, std::make_unique<TitleScreen>(context));
    registerScreen(Scene::Prologue, std::make_unique<PrologueScreen>(context));
    registerScreen(Scene::WorldMap, std::make_unique<WorldMapScreen>(context));
    registerScreen(Scene::Battle, std::make_unique<BattleScreen>(context, *battle_));
    registerScreen(Scene::Intermission, std::make_unique<IntermissionScreen>(context));
    registerScreen(Scene::Ending, std::make_unique<BonusScreen>(context));

    sound_->openMusic("Opening.mid");
    sound_->openSounds();
    sound_->playMusic();
}

// Left to themselves the members would go in reverse order. Done this way, an object outlives what
// it was built on: the mouse state goes after the sound player and scene manager it was given, so
// its destructor must not use them.
Game::~Game() {
    // Same order as creation: the sound first, the screens last.
    sound_.reset();
    display_.reset();
    scenes_.reset();
    mouse_.reset();
    toolkit_.reset();
    questions_.reset();
    saves_.reset();
    battle_.reset();
    sprites_.reset();
    renameDialog_.reset();
    levelUps_.reset();
    // context_ is not reset by hand. It goes with the remaining members afterwards, so it outlives
    // the screens built on it.
    for (auto& screen : screens_) screen.reset();
}

// Clearing the catalogue is all that Japanese needs. Another code names a file: "en" reads
// Lang/en.po under the scenario folder.
bool Game::setLanguage(std::string_view code) {
    texts_.clear();
    if (code == kJapanese) return true;
    return readCatalogue(scenarioDir_ + "/Lang/" + std::string(code) + ".po");
}

// An empty choice falls to the system's language, and an empty system language to Japanese. A
// chosen language whose catalogue fails does not try the system's.
bool Game::speakChosenLanguage(std::string_view chosen) {
    if (!chosen.empty()) return setLanguage(chosen);
    return setLanguage(systemLanguage_.empty() ? kJapanese : std::string_view(systemLanguage_));
}

bool Game::readCatalogue(const std::string& path) {
    // Cleared here as well as in setLanguage, since this method can be called directly.
    texts_.clear();
    constexpr size_t kMaxCatalogueSize = size_t{4} * 1024 * 1024;
    std::vector<unsigned char> bytes;
    std::string error;
    if (!ReadFileBytes(path, kMaxCatalogueSize, bytes)) {
        error = "cannot be read";
    } else if (texts_.read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error)) {
        return true;
    }
    // Both failures end here: an unreadable file with the fixed words above, a catalogue that does
    // not parse with the parser's own message.
    std::fprintf(stderr, "zarukmoa: %s: %s; the game stays in Japanese\n", path.c_str(), error.c_str());
    return false;
}

bool LanguageOfPlayer::speak(const std::string& chosen) { return game_.speakChosenLanguage(chosen); }

void WorldNotices::equipmentChanged(int general) { game_.sprites().onEquipmentChanged(general); }

void WorldNotices::soundEffect(SoundEffect effect) { game_.sound().playSound(effect); }

// Asks the sound player at each call and keeps no copy, so a save gets the settings in force when
// it is written.
SoundSettings SoundSettingsOfPlayer::settings() const { return game_.sound().settings(); }

void SoundSettingsOfPlayer::takeSettings(const SoundSettings& settings) { game_.sound().takeSettings(settings); }

}  // namespace zk
