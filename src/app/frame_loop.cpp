#include "app/frame_loop.h"

#include "app/game.h"
#include "screens/key_panel.h"
#include "screens/settings_panel.h"
#include "ui/keyboard_focus.h"

namespace zk {

namespace {

// The world map's top level during the player's orders: the one place where a normal end
// (and so an autosave) is possible.
bool atOrdersTopLevel(Game& game) {
    return game.scenes().currentScene() == Scene::WorldMap && game.menuLayer().value == Layer::Screen &&
           game.campaign().givingOrders();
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
    case InputKind::KeyEnter:
    case InputKind::KeyEscape:
    case InputKind::KeySpace: handleKey(event); break;
    case InputKind::KeyTab: moveFocus(FocusMove::Next); break;
    case InputKind::KeyBackTab: moveFocus(FocusMove::Previous); break;
    case InputKind::KeyUp: moveFocus(FocusMove::Up); break;
    case InputKind::KeyDown: moveFocus(FocusMove::Down); break;
    case InputKind::KeyLeft: moveFocus(FocusMove::Left); break;
    case InputKind::KeyRight: moveFocus(FocusMove::Right); break;
    case InputKind::KeyF1:
        // Over a scene change the panel would hold the fade, and the fade its button, still.
        if (game_.questions().isUp())
            game_.questions().handleInput(event);
        else if (!game_.scenes().transitionInProgress())
            ShowKeyPanel(game_.screens());
        break;
    case InputKind::KeyF2:
        if (!game_.questions().isUp()) game_.screenOf(game_.scenes().currentScene()).openSettings();
        break;
    case InputKind::KeyF5: nextSpeed(); break;
    // Typing serves the game's own name entry, or else a screen's keyboard.
    case InputKind::KeyBackspace:
    case InputKind::TextInput:
    case InputKind::TextEditing:
        if (game_.questions().isUp())
            game_.questions().handleInput(event);
        else
            game_.typing().add(event);
        break;
    case InputKind::Close: requestClose(); break;
    case InputKind::Interrupt: interrupt(); break;
    case InputKind::Terminate: terminate(); break;
    case InputKind::MusicFinished:
        // The open piece starts again: music loops, and a change of piece starts the new one.
        game_.sound().musicEnded();
        break;
    }
}

// Enter clicks the button the focus rests on, and otherwise goes on or answers はい as a
// click does; Escape is a right click, back or いいえ; Space goes on, but never presses a button.
void FrameLoop::handleKey(const InputEvent& event) {
    MouseState& mouse = game_.mouse();
    ModalPanel& questions = game_.questions();
    const bool focused = LiveButtonAt(game_.uiRecord(), game_.menuLayer().value, {mouse.x(), mouse.y()}) != nullptr;
    if (questions.isUp() && (questions.takingText() || event.kind != InputKind::KeyEnter || !focused)) {
        questions.handleInput(event);
        return;
    }
    if (event.kind == InputKind::KeyEnter)
        mouse.setLeft(true);
    else if (event.kind == InputKind::KeyEscape || game_.screenOf(game_.scenes().currentScene()).spaceGoesBack())
        mouse.setRight(true);
    else
        mouse.setGoOn();
}

void FrameLoop::moveFocus(FocusMove move) {
    if (game_.scenes().transitionInProgress() || game_.questions().takingText()) return;
    MouseState& mouse = game_.mouse();
    const ScreenPoint to = MoveFocus(game_.uiRecord(), game_.menuLayer().value, move, {mouse.x(), mouse.y()});
    mouse.setX(to.x);
    mouse.setY(to.y);
    game_.platform().moveCursor(to.x, to.y);
}

void FrameLoop::nextSpeed() {
    const int speed = NextSpeed(game_.settings().now().speed);
    if (!game_.settings().change([speed](Settings& s) { s.speed = speed; })) SaySettingsNotKept(game_.questions());
    speedShownFrames_ = kSpeedShownFrames;
}

void FrameLoop::step() {
    InputEvent event;
    while (!closed_ && game_.platform().pollEvent(event)) handleInput(event);
    if (keysDue_ && !game_.scenes().transitionInProgress() && !game_.questions().isUp()) {
        keysDue_ = false;
        ShowKeyPanel(game_.screens());
    }
    if (!closed_) runFrame();
}

void FrameLoop::runFrame() {
    Platform& platform = game_.platform();
    const uint32_t start = platform.ticks();

    // While a question is up the game below stands still: no scene runs and no fade moves.
    ModalPanel& questions = game_.questions();
    if (!questions.frame()) {
        game_.uiRecord().clear();
        runScene();
        game_.typing().endFrame();
        game_.scenes().frameStep();
        keepTurnStart();
        drawSpeedMark();
    }
    game_.mouse().setLeft(false);
    game_.mouse().setRight(false);

    // Every frame is run and drawn; a faster battle or the enemy's quick turn shows only some
    // of them, and the platform paces the ones it shows.
    const int every = framesPerShown();
    framesUnshown_ = framesUnshown_ + 1 >= every ? 0 : framesUnshown_ + 1;
    platform.finishFrame(game_.backBuffer(), framesUnshown_ == 0, start);

    if (game_.flags().quitRequested) requestClose();
    // A screen asked for a new name: the entry opens over the frame that asked.
    if (!closed_ && !questions.isUp()) game_.renameDialog().openPending();
}

int FrameLoop::framesPerShown() const {
    const SceneManager& scenes = game_.scenes();
    if (scenes.transitionInProgress() || game_.questions().isUp()) return 1;
    const Settings& settings = game_.settings().now();
    if (scenes.currentScene() == Scene::Battle && game_.battle().fighting()) return settings.speed;
    // The enemy's part of a turn, while no engagement or message waits for the player.
    const CampaignState& campaign = game_.campaign();
    if (settings.quickEnemyTurn && scenes.currentScene() == Scene::WorldMap && !campaign.givingOrders() &&
        !campaign.engagementOpen() && !campaign.isGameOver())
        return kQuickEnemyTurn;
    return 1;
}

// "×2" or "×4" in the top right corner, over the sky of a battlefield and the map's frame,
// where nothing of the game lies: in a battle away from normal speed, and for a moment after
// F5 anywhere. It is the window's, not the game's: no script or player sees it in the record.
void FrameLoop::drawSpeedMark() {
    const int speed = game_.settings().now().speed;
    const bool inBattle = game_.scenes().currentScene() == Scene::Battle && speed != 1;
    if (speedShownFrames_ > 0) --speedShownFrames_;
    if ((!inBattle && speedShownFrames_ == 0) || game_.scenes().transitionInProgress()) return;
    const std::string mark = Filled(game_.toolkit().texts(), "×%s", {Typed(std::to_string(speed))}).shown;
    Canvas& screen = game_.backBuffer();
    const int x = Canvas::kScreenWidth - 8 - TextWidth(mark);
    constexpr int kY = -3;  // the glyphs' ink in rows 0 to 11, above the gauges of the battle
    screen.setTextColour(colours::kShadow);
    screen.drawText(x + 1, kY + 1, mark);
    screen.setTextColour(colours::kNumberYellow);
    screen.drawText(x, kY, mark);
    screen.setTextColour(colours::kText);
}

void FrameLoop::runScene() { game_.screenOf(game_.scenes().currentScene()).frame(); }

void FrameLoop::requestClose() {
    // The key panel asks nothing: it gives way to the question.
    if (closed_ || (!game_.questions().closeTable() && game_.questions().isUp())) return;
    SceneManager& scenes = game_.scenes();
    if (scenes.transitionInProgress()) return;
    CampaignState& campaign = game_.campaign();
    if (scenes.currentScene() == Scene::WorldMap && game_.menuLayer().value == Layer::Message &&
        !campaign.givingOrders())
        return;
    // The system menu opens only during the player's orders: its quit, or the close box
    // while it is open, ends the game normally rather than throwing it away.
    game_.screenOf(scenes.currentScene()).closeForQuit();

    std::vector<std::string> question;
    if (campaign.autosave) {
        question.push_back(atOrdersTopLevel(game_) ? "【○】正常終了しますか？" : "【×】不正終了しますか？");
    } else {
        question.push_back("終了しますか？");
        if (scenes.currentScene() != Scene::Title && game_.saves().turnsUnsaved())
            question.push_back("最後のセーブ以降のターンは失われます。");
    }
    game_.questions().ask(question, [this](bool yes) {
        if (yes)
            endGame();
        else
            game_.flags().quitRequested = false;
    });
}

void FrameLoop::interrupt() {
    if (closed_) return;
    const uint32_t now = game_.platform().ticks();
    if (interrupted_ && now - interruptedAt_ <= kSecondInterruptMilliseconds) {
        terminate();
        return;
    }
    interrupted_ = true;
    interruptedAt_ = now;
    requestClose();
}

void FrameLoop::terminate() {
    if (closed_) return;
    keepForLeaving();
    closed_ = true;
}

void FrameLoop::keepForLeaving() {
    if (closed_) return;
    // A question left unanswered gives the game below back as it stood.
    game_.questions().dismiss();
    const bool moving = game_.scenes().transitionInProgress();
    if (!moving) game_.screenOf(game_.scenes().currentScene()).closeForQuit();
    const CampaignState& campaign = game_.campaign();
    if (campaign.autosave && !moving && atOrdersTopLevel(game_))
        endSaveFailed_ = !game_.saves().save(campaign.saveSlot);
}

void FrameLoop::endGame() {
    const CampaignState& campaign = game_.campaign();
    SaveManager& saves = game_.saves();
    if (campaign.autosave && atOrdersTopLevel(game_)) {
        endSaveFailed_ = !saves.save(campaign.saveSlot);
        if (endSaveFailed_) {
            saveFailedAtEnd();
            return;
        }
    } else if (campaign.autosave && saves.ownsSlot(campaign.saveSlot)) {
        // An unorderly end throws away the game's own file, never one it has not written.
        saves.deleteSlot(campaign.saveSlot);
    }
    closed_ = true;
}

// The session would be lost without a word: the player may go back and try again (another
// folder, some room on the disk) or end all the same.
void FrameLoop::saveFailedAtEnd() {
    game_.questions().ask({"セーブに失敗しました。", "セーブせずに終了しますか？"}, [this](bool yes) {
        if (yes)
            closed_ = true;
        else
            game_.flags().quitRequested = false;
    });
}

void FrameLoop::keepTurnStart() {
    const CampaignState& campaign = game_.campaign();
    if (!campaign.autosave || !atOrdersTopLevel(game_) || game_.scenes().transitionInProgress()) return;
    SaveManager& saves = game_.saves();
    const TurnOfGame now{saves.runningGame(), campaign.cycle, campaign.stage, campaign.turn};
    if (now == kept_) return;
    kept_ = now;
    if (!saves.turnsUnsaved()) return;  // loaded or saved at this very turn
    if (saves.keep(campaign.saveSlot)) {
        keepFailedIn_ = -1;
    } else if (keepFailedIn_ != now.game) {
        // Said once, not every turn: the game goes on as before, without its copy.
        keepFailedIn_ = now.game;
        game_.questions().tell({"セーブに失敗しました。", "オートセーブなしでゲームを続けます。"});
    }
}

}  // namespace zk
