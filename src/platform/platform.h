#pragma once
#include <cstdint>
#include <string>

#include "core/clock.h"
#include "platform/audio.h"

namespace zk {

class Canvas;

// Close is the window's close box (or the system's close request); Interrupt is Ctrl+C or
// SIGTERM from outside.
enum class InputKind { MouseMove, LeftDown, RightDown, KeyF4, Close, Interrupt, MusicFinished };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    int x = 0;
    int y = 0;
};

// Everything the game needs from the operating system. The SDL implementation serves
// players; the headless one serves tests, tools and benchmarks.
class Platform : public Clock {
public:
    virtual void sleep(uint32_t milliseconds) = 0;
    // Next pending input event; false when none is left for this frame.
    virtual bool pollEvent(InputEvent& event) = 0;
    // Shows a finished frame.
    virtual void present(const Canvas& frame) = 0;
    // Modal Yes/No question (Shift-JIS texts). True for Yes.
    virtual bool askYesNo(const std::string& question, const std::string& caption) = 0;
    // Modal name entry showing the current name (Shift-JIS); returns the text the player
    // confirmed with OK (Shift-JIS, not yet cut to any length).
    virtual std::string askName(const std::string& caption, const std::string& current) = 0;
    // The file a script named for the next file choice (a UTF-8 path), taken once; false
    // when none waits. Players choose their files on the game's own chooser.
    virtual bool takeFileAnswer(std::string& /*path*/) { return false; }
    // Where the system keeps the player's own files (a browser: its file picker and its
    // downloads), it chooses them in place of the game's chooser, and says true. Its answer
    // comes through takeFileAnswer: the file to export to at once, a file to load once the
    // player has picked it (an empty path if the player cancelled).
    virtual bool chooseFile(bool /*forSaving*/) { return false; }
    // An exported game was written to path: the system hands it to the player (a download).
    virtual void fileExported(const std::string& /*path*/) {}
    // Switches between the window and full screen; false if the platform refuses.
    virtual bool setFullScreen(bool on) = 0;
    virtual AudioDevice& audio() = 0;
};

}  // namespace zk
