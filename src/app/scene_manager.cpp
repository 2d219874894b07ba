/*
 * Carries out a scene change in steps: a request is stored, black bands grow until the screen
 * counts as covered, one frame switches the scene, and the bands shrink again. frameStep drives
 * this with two flags and the band height, painting over what is already in the back buffer. The
 * switch enters the new screen before its music and background are applied.
 */
#include "app/scene_manager.h"

#include "app/game.h"
#include "app/scene_media.h"
#include "core/image_file.h"

namespace zk {

namespace {

constexpr int kBandSpacing = 10;
constexpr int kFullFade = 10;

}  // namespace

SceneManager::SceneManager(Game& game) : game_(game) {}

void SceneManager::requestScene(Scene scene) {
    pending_ = scene;
    transitionRequested_ = true;
}

void SceneManager::loadBackground(const std::string& fileName) {
    auto known = backgrounds_.find(fileName);
    if (known == backgrounds_.end()) {
        Canvas screen;
        Canvas picture;
        if (LoadPictureFile(game_.scenarioDir() + "/Back/" + fileName, picture))
            screen.copyFrom(picture, 0, 0, Canvas::kScreenWidth, Canvas::kScreenHeight, 0, 0);
        // A failed read is stored as well, so the file is not tried again.
        known = backgrounds_.emplace(fileName, std::move(screen)).first;
    }
    background_ = known->second;
}

void SceneManager::drawBackground(Canvas& target) const {
    target.copyFrom(background_, 0, 0, Canvas::kScreenWidth, Canvas::kScreenHeight, 0, 0);
}

void SceneManager::paintBands(Canvas& target) const {
    for (int y = 0; y < Canvas::kScreenHeight; y += kBandSpacing) {
        // Bands start 10 rows apart: a height of 3 blackens rows 0 to 2, 10 to 12 and so on, and
        // 10 leaves no gap.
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
        transitionRequested_ = false;
    } else if (transitionRequested_) {
        paintBands(screen);
        // Compares before incrementing: the bands are painted at height 10, the counter moves on
        // to 11, and the switch follows in the next frame.
        if (fadeCounter_++ == kFullFade) {
            screenCovered_ = true;
            if (pending_ != Scene::Prologue) game_.toolkit().drawCentredText(230, "Now Loading");
        }
    } else if (screenCovered_) {
        paintBands(screen);
        // Counts from 11 down past 0 and ends at -1, where the next fade starts, with single-row
        // lines.
        if (fadeCounter_-- == 0) screenCovered_ = false;
    }
}

void SceneManager::setUpScene() {
    game_.screenOf(current_).enter();

    const SceneMedia media = MediaOf(current_, game_.world());
    SoundPlayer& sound = game_.sound();
    // Read before the switches change, since TurnOn would hide that the music was off.
    const bool musicWasOn = sound.musicOn();
    if (media.closesMusic) sound.closeMusic();
    switch (media.switches) {
    case SoundSwitches::TurnOn:
        sound.setMusic(1);
        sound.setEffects(1);
        sound.setMouse(1);
        break;
    case SoundSwitches::Restore: sound.restoreSwitches(); break;
    case SoundSwitches::Keep: break;
    }
    if (!media.music.empty()) sound.openMusic(media.music);
    // Turned on from off, the music has no closing piece to wait for: start it now.
    if (media.switches == SoundSwitches::TurnOn && !musicWasOn) sound.playMusic();
    if (!media.background.empty()) loadBackground(media.background);
}

}  // namespace zk
