#include "app/scene_manager.h"

#include "app/game.h"
#include "ui/image_file.h"

namespace zk {

namespace {

constexpr int kBandSpacing = 10;
constexpr int kFullFade = 10;

// "World1.mid" style names for stage or terrain values; empty outside 1..5.
std::string numbered(const char* stem, int value, const char* suffix, bool twoDigits) {
    if (value < 1 || value > 5) return {};
    return std::string(stem) + (twoDigits ? "0" : "") + char('0' + value) + suffix;
}

}  // namespace

SceneManager::SceneManager(Game& game) : game_(game) {}

void SceneManager::requestScene(int id) {
    pending_ = id;
    transitionRequested_ = 1;
}

void SceneManager::loadBackground(const std::string& fileName) {
    Canvas picture;
    background_.fill(0);
    if (LoadPictureFile(game_.scenarioDir() + "/Back/" + fileName, picture))
        background_.copyFrom(picture, 0, 0, Canvas::kScreenWidth, Canvas::kScreenHeight, 0, 0);
}

void SceneManager::drawBackground(Canvas& target) const {
    target.copyFrom(background_, 0, 0, Canvas::kScreenWidth, Canvas::kScreenHeight, 0, 0);
}

void SceneManager::paintBands(Canvas& target) const {
    for (int y = 0; y < Canvas::kScreenHeight; y += kBandSpacing) {
        if (fadeCounter_ > 0)
            target.fillRect(0, y, Canvas::kScreenWidth, fadeCounter_, 0);
        else if (fadeCounter_ < 0)
            target.fillRect(0, y - 1, Canvas::kScreenWidth, 1, 0);
    }
}

void SceneManager::frameStep() {
    Canvas& screen = game_.backBuffer();
    if (transitionRequested_ && screenCovered_) {
        current_ = pending_;
        setUpScene();
        paintBands(screen);
        transitionRequested_ = 0;
    } else if (transitionRequested_) {
        paintBands(screen);
        if (fadeCounter_++ == kFullFade) {
            screenCovered_ = 1;
            if (pending_ != kScenePrologue) game_.toolkit().DrawCentredText(230, "Now Loading");
        }
    } else if (screenCovered_) {
        paintBands(screen);
        if (fadeCounter_-- == 0) screenCovered_ = 0;
    }
}

void SceneManager::setUpScene() {
    SoundPlayer& sound = game_.sound();
    CampaignState& campaign = game_.campaign();
    switch (current_) {
    case kSceneTitle: {
        const bool musicWasOn = sound.musicOn();
        sound.setMusic(1);
        sound.setEffects(1);
        sound.setMouse(1);
        sound.openMusic("Opening.mid");
        // With music off before, no closing piece will notify us to start the new one.
        if (!musicWasOn) sound.playMusic();
        game_.menuLayer().value = 1;
        campaign.commandPhase = 1;
        campaign.engagementPhase = 0;
        campaign.autosave = 0;
        break;
    }
    case kScenePrologue:
        loadBackground("Opening.img");
        break;
    case kSceneWorldMap: {
        sound.closeMusic();
        sound.restoreSwitches();
        const std::string music = numbered("World", campaign.stage, ".mid", false);
        if (!music.empty()) sound.openMusic(music);
        const std::string back = numbered("World", campaign.stage, ".img", true);
        if (!back.empty()) loadBackground(back);
        break;
    }
    case kSceneBattle: {
        const std::string music = numbered("Field", campaign.stage, ".mid", false);
        if (!music.empty()) sound.openMusic(music);
        const int terrain = game_.battleTerrain();
        const std::string back = numbered("Field", terrain + 1, ".img", true);
        if (terrain >= 0 && !back.empty()) loadBackground(back);
        break;
    }
    case kSceneIntermission:
        game_.setUpNextStage();
        campaign.currentTerritory = 1;
        sound.openMusic("Select.mid");
        loadBackground("Opening.img");
        break;
    case kSceneEnding:
        sound.openMusic("Ending.mid");
        loadBackground("Ending.img");
        break;
    default:
        break;
    }
}

}  // namespace zk
