#include "app/frame_loop.h"

#include "app/game.h"

namespace zk {

namespace {

// The world map's top level during the player's orders: the one place where a normal end
// (and so an autosave) is possible.
bool atOrdersTopLevel(Game& game) {
    return game.scenes().currentScene() == Scene::WorldMap && game.menuLayer().value == Layer::Screen &&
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
    case InputKind::LeftDown: mouse.setLeft(true); break;
    case InputKind::RightDown: mouse.setRight(true); break;
    case InputKind::KeyF4: game_.display().toggle(); break;
    case InputKind::Close: requestClose(); break;
    case InputKind::Interrupt: interrupt(); break;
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
    game_.mouse().setLeft(false);
    game_.mouse().setRight(false);

    // Presenting counts in the frame's 40 ms (it can take milliseconds on a virtual display),
    // so frames stay 25 a second. Sleep out the rest; a slow frame is followed at once, with
    // no catching up.
    platform.present(game_.backBuffer());
    const auto elapsed = static_cast<int32_t>(platform.ticks() - start);
    const int32_t wait = static_cast<int32_t>(kFrameMilliseconds) - elapsed;
    if (wait > 0) platform.sleep(static_cast<uint32_t>(wait));

    if (game_.flags().quitRequested) requestClose();
    // A screen asked for a new name: the frames wait while the player types it.
    if (!closed_) game_.renameDialog().openPending();
}

void FrameLoop::runScene() { game_.screenOf(game_.scenes().currentScene()).frame(); }

void FrameLoop::requestClose() {
    if (closed_) return;
    SceneManager& scenes = game_.scenes();
    if (scenes.transitionInProgress()) return;
    CampaignState& campaign = game_.campaign();
    if (scenes.currentScene() == Scene::WorldMap && game_.menuLayer().value == Layer::Message &&
        campaign.commandPhase == 0)
        return;
    // The system menu opens only during the player's orders: its quit, or the close box
    // while it is open, ends the game normally rather than throwing it away.
    game_.screenOf(scenes.currentScene()).closeForQuit();

    const char* question = "終了しますか？";
    if (campaign.autosave) question = atOrdersTopLevel(game_) ? "【○】正常終了しますか？" : "【×】不正終了しますか？";
    if (game_.platform().askYesNo(question, "ザルクモア戦記")) {
        endGame();
    } else {
        game_.flags().quitRequested = false;
    }
}

void FrameLoop::interrupt() {
    if (closed_) return;
    const uint32_t now = game_.platform().ticks();
    if (interrupted_ && now - interruptedAt_ <= kSecondInterruptMilliseconds) {
        endGame();
        return;
    }
    interrupted_ = true;
    interruptedAt_ = now;
    requestClose();
}

void FrameLoop::keepForLeaving() {
    CampaignState& campaign = game_.campaign();
    if (!closed_ && campaign.autosave && atOrdersTopLevel(game_)) game_.saves().save(campaign.saveSlot);
}

void FrameLoop::endGame() {
    CampaignState& campaign = game_.campaign();
    if (atOrdersTopLevel(game_)) {
        if (campaign.autosave) game_.saves().save(campaign.saveSlot);
    } else if (campaign.autosave) {
        game_.saves().deleteSlot(campaign.saveSlot);
    }
    closed_ = true;
}

}  // namespace zk
