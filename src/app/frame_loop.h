#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "ui/keyboard_focus.h"

namespace zk {

class Game;

// Runs the game one 40 ms frame at a time and owns the exit rules: which close requests are
// ignored, which question is asked, and whether the game is saved or its save deleted.
class FrameLoop {
public:
    // A second Ctrl+C this soon after the first ends the game without asking.
    static constexpr uint32_t kSecondInterruptMilliseconds = 3000;
    // F5 shows the speed it chose for two seconds wherever the game is.
    static constexpr int kSpeedShownFrames = 50;
    // The enemy's part of a turn shows one frame in this many.
    static constexpr int kQuickEnemyTurn = 4;

    explicit FrameLoop(Game& game) : game_(game) {}
    virtual ~FrameLoop() = default;

    // One input event from the platform, handled between frames.
    void handleInput(const InputEvent& event);
    // Drains the platform's pending events, then runs one frame unless the game has closed.
    void step();
    void runFrame();
    // A close request from the close box, the window manager or a screen: the close question.
    void requestClose();
    // Ctrl+C: the close question, and a second one soon after ends the game as terminate()
    // does, since a player who presses it twice wants out.
    void interrupt();
    // An end nobody can be asked about (SIGTERM, SIGHUP, a logoff): a game with autosave on is
    // saved where a normal end would save it, and otherwise its slot's file stays as it was.
    void terminate();
    // The system may end the program now without asking (a browser's page that goes away):
    // the game is kept as terminate() keeps it, and runs on should the page come back.
    void keepForLeaving();
    bool closed() const { return closed_; }
    // The key panel, as soon as no scene change runs (the game's first start).
    void showKeysOnceIdle() { keysDue_ = true; }
    // The save an end of the game had to make failed, and none succeeded since.
    bool endSaveFailed() const { return endSaveFailed_; }

protected:
    // The current scene's frame. Tests put a screen of their own in its place.
    virtual void runScene();

private:
    // Enter, Escape and Space: clicks, or the answers of a question that is up.
    void handleKey(const InputEvent& event);
    // Tab, Shift+Tab and the arrows: the cursor onto another live button.
    void moveFocus(FocusMove move);
    // F5: the battle's next speed, kept as a setting.
    void nextSpeed();
    // 1 when every frame is shown; the battle's speed while it fights; more in the enemy's turn.
    int framesPerShown() const;
    void drawSpeedMark();
    // Yes to the close question: the game is saved or its own file deleted, as autosave asks.
    void endGame();
    void saveFailedAtEnd();
    // With autosave on, a copy of the game in its slot as each of the player's turns begins,
    // so that a crash or a kill costs at most the turn in progress.
    void keepTurnStart();

    // One turn of one running game.
    struct TurnOfGame {
        int game = -1;
        int32_t cycle = 0;
        int32_t stage = 0;
        int32_t turn = 0;
        bool operator==(const TurnOfGame&) const = default;
    };

    Game& game_;
    bool closed_ = false;
    bool interrupted_ = false;
    uint32_t interruptedAt_ = 0;
    bool endSaveFailed_ = false;
    TurnOfGame kept_;           // the turn whose start was kept
    int speedShownFrames_ = 0;  // the speed's mark shows this many frames more after F5
    int framesUnshown_ = 0;     // game frames run since the last one shown
    bool keysDue_ = false;
    int keepFailedIn_ = -1;  // the running game told that its copy failed, -1 if none
};

}  // namespace zk
