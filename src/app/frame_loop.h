#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace zk {

class Game;

// Runs the game one 40 ms frame at a time and owns the exit rules: which close requests are
// ignored, which question is asked, and whether the game is saved or its save deleted.
class FrameLoop {
public:
    static constexpr uint32_t kFrameMilliseconds = 40;
    // A second Ctrl+C or SIGTERM this soon after the first ends the game without asking.
    static constexpr uint32_t kSecondInterruptMilliseconds = 3000;

    explicit FrameLoop(Game& game) : game_(game) {}
    virtual ~FrameLoop() = default;

    // One input event from the platform, handled between frames.
    void handleInput(const InputEvent& event);
    // Drains the platform's pending events, then runs one frame unless the game has closed.
    void step();
    void runFrame();
    // A close request from the close box, the window manager or a screen.
    void requestClose();
    // Ctrl+C or SIGTERM: a close request, and a second one soon after ends the game as a Yes
    // to the question would, since the question may be unable to show.
    void interrupt();
    // The system may end the program now without asking (a browser's page that goes away):
    // the game is kept as a normal end keeps it, saved at a moment for orders, and no save is
    // deleted. The game runs on if the page comes back.
    void keepForLeaving();
    bool closed() const { return closed_; }

protected:
    // The current scene's frame. Tests put a screen of their own in its place.
    virtual void runScene();

private:
    // Saves or deletes the running game's slot as autosave asks, when the window goes away.
    void endGame();

    Game& game_;
    bool closed_ = false;
    bool interrupted_ = false;
    uint32_t interruptedAt_ = 0;
};

}  // namespace zk
