#include "app/frame_loop.h"

#include "app/game.h"
#include "ui/level_up_panel.h"

namespace zk {

namespace {

// The world map's top level during the player's orders: the one place where a normal end
// (and so an autosave) is possible.
bool atOrdersTopLevel(Game& game) {
    return game.scenes().currentScene() == kSceneWorldMap && game.menuLayer().value == 1 &&
           game.campaign().commandPhase == 1;
}

}  // namespace

void FrameLoop::handleInput(const InputEvent& event) {
    MouseState& mouse = game_.mouse();
    switch (event.kind) {
    case InputKind::MouseMove:
        mouse.setX(event.x);
        mouse.setY(event.y);
        break;
    case InputKind::LeftDown:
        mouse.setLeft(1);
        break;
    case InputKind::RightDown:
        mouse.setRight(1);
        break;
    case InputKind::KeyF4:
        game_.display().toggle();
        break;
    case InputKind::Close:
        requestClose();
        break;
    case InputKind::MusicFinished:
        // Whatever ended, the open piece starts again: music loops, and a change of piece
        // starts the new one.
        game_.sound().playMusic();
        break;
    }
}

void FrameLoop::step() {
    InputEvent event;
    while (!closed_ && game_.platform().pollEvent(event)) handleInput(event);
    if (!closed_) runFrame();
}

void FrameLoop::runFrame() {
    Platform& platform = game_.platform();
    const uint32_t start = platform.ticks();
    game_.uiRecord().clear();

    runScene();
    game_.scenes().frameStep();
    game_.mouse().setLeft(0);
    game_.mouse().setRight(0);

    // Sleep out the rest of the frame; a slow frame is followed at once, with no catching up.
    const auto elapsed = static_cast<int32_t>(platform.ticks() - start);
    const int32_t wait = static_cast<int32_t>(kFrameMilliseconds) - elapsed;
    if (wait > 0) platform.sleep(static_cast<uint32_t>(wait));
    platform.present(game_.backBuffer());

    if (game_.flags().quitRequested) requestClose();
    // A screen asked for a new name: the frames wait while the player types it.
    if (!closed_) game_.toolkit().renameDialog().openPending();
}

void FrameLoop::runScene() {
    switch (game_.scenes().currentScene()) {
    case kSceneTitle:
        game_.title().frame();
        break;
    case kSceneWorldMap:
    case kSceneBattle:
        // The level-up panel follows each of their frames; until their screens exist, a
        // frame is the background.
        game_.scenes().drawBackground(game_.backBuffer());
        UpdateLevelUpPanel(game_);
        break;
    default:
        // The story scenes draw their backgrounds until their screens exist.
        game_.scenes().drawBackground(game_.backBuffer());
        break;
    }
}

void FrameLoop::requestClose() {
    if (closed_) return;
    SceneManager& scenes = game_.scenes();
    if (scenes.transitionInProgress()) return;
    CampaignState& campaign = game_.campaign();
    if (scenes.currentScene() == kSceneWorldMap && game_.menuLayer().value == 0 && campaign.commandPhase == 0)
        return;

    const char* question = "終了しますか？";
    if (campaign.autosave) question = atOrdersTopLevel(game_) ? "【○】正常終了しますか？" : "【×】不正終了しますか？";
    if (game_.platform().askYesNo(question, "ザルクモア戦記")) {
        endGame();
    } else {
        game_.flags().quitRequested = 0;
    }
}

void FrameLoop::endGame() {
    CampaignState& campaign = game_.campaign();
    if (atOrdersTopLevel(game_)) {
        if (campaign.autosave) game_.saves().save(game_, campaign.saveSlot);
    } else if (campaign.autosave) {
        game_.saves().deleteSlot(campaign.saveSlot);
    }
    closed_ = true;
}

}  // namespace zk
