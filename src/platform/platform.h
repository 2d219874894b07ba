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

// What a system's own file dialog gave; NoDialog where the platform has none, and the game's
// own chooser serves.
enum class SystemFileChoice { NoDialog, Chosen, Cancelled };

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
    // when none waits.
    virtual bool takeFileAnswer(std::string& /*path*/) { return false; }
    // The system's own dialog for a game file to load (saving false) or to save as, where the
    // system has one: it starts in folder (UTF-8) and puts the chosen path (UTF-8) in path. The
    // save dialog has asked before it named an existing file.
    virtual SystemFileChoice chooseFileInSystemDialog(bool /*saving*/, const std::string& /*folder*/,
                                                      std::string& /*path*/) {
        return SystemFileChoice::NoDialog;
    }
    // Switches between the window and full screen; false if the platform refuses.
    virtual bool setFullScreen(bool on) = 0;
    virtual AudioDevice& audio() = 0;
};

}  // namespace zk
