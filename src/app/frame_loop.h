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

    explicit FrameLoop(Game& game) : game_(game) {}
    virtual ~FrameLoop() = default;

    // One input event from the platform, handled between frames.
    void handleInput(const InputEvent& event);
    // Drains the platform's pending events, then runs one frame unless the game has closed.
    void step();
    void runFrame();
    // A close request from the close box, the window manager or a screen.
    void requestClose();
    bool closed() const { return closed_; }

protected:
    // The current scene's frame. Tests put a screen of their own in its place.
    virtual void runScene();

private:
    // Saves or deletes the running game's slot as autosave asks, when the window goes away.
    void endGame();

    Game& game_;
    bool closed_ = false;
};

}  // namespace zk
