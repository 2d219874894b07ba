#include "app/game.h"

namespace zk {

Game::Game(Platform& platform, std::string programDir, std::unique_ptr<SaveManager> saves)
    : platform_(platform),
      programDir_(std::move(programDir)),
      scenarioDir_(programDir_ + "/Scenario/Master"),
      toolkit_(*this),
      random_(platform) {
    backBuffer_.setTextColour(colours::kText);
    backBuffer_.fill(colours::kBlack);

    mouse_ = std::make_unique<MouseState>(*this);
    menuLayer_ = std::make_unique<MenuLayer>();
    scenes_ = std::make_unique<SceneManager>(*this);
    sound_ = std::make_unique<SoundPlayer>(platform_.audio(), scenarioDir_);
    display_ = std::make_unique<DisplayMode>(platform_);
    saves_ = saves ? std::move(saves) : std::make_unique<SaveManager>(programDir_);
    title_ = std::make_unique<TitleScreen>(*this);
    sprites_ = std::make_unique<SpriteSet>(world_, backBuffer_);

    world_.setEvents(worldNotices_);
    toolkit_.renameDialog().setOwners(NamesOf(world_.generals), NamesOf(world_.armies));

    sound_->openMusic("Opening.mid");
    sound_->openSounds();
    sound_->playMusic();
}

Game::~Game() {
    // Same order as creation: the mouse first, the money last.
    mouse_.reset();
    menuLayer_.reset();
    scenes_.reset();
    sound_.reset();
    display_.reset();
    saves_.reset();
    title_.reset();
    sprites_.reset();
}

int Game::battleTerrain() {
    const int t = campaign().battleTerritory;
    if (t < 1 || t > kTerritoriesPerStage) return -1;
    return world_.territories.at(t).terrain;
}

void WorldNotices::equipmentChanged(int general) { game_.sprites().onEquipmentChanged(general); }

void WorldNotices::soundEffect(int number) { game_.sound().playSound(number); }

void Game::setUpNextStage() {
    CampaignState& campaign = world_.campaign;
    campaign.stage = campaign.stage == 5 ? 1 : campaign.stage + 1;
    campaign.stageCopy = campaign.stage;
}

}  // namespace zk
