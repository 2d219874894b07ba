#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "platform/audio.h"

namespace zk {

class Canvas;

// Close is the window's close box (or the system's close request); Interrupt is Ctrl+C;
// Terminate is an end the game cannot ask about (SIGTERM, SIGHUP, a logoff or shutdown).
// Enter, Escape, Backspace and typed text serve the game's own questions and name field.
enum class InputKind {
    MouseMove,
    LeftDown,
    RightDown,
    KeyF4,
    KeyEnter,
    KeyEscape,
    KeyBackspace,
    TextInput,    // text the player typed, committed (text, Shift-JIS)
    TextEditing,  // what the input method is still composing (text, Shift-JIS; empty when done)
    Close,
    Interrupt,
    Terminate,
    MusicFinished,
};

// What a system's own file dialog gave; NoDialog where the platform has none, and the game's
// own chooser serves; Pending while one that answers later is up.
enum class SystemFileChoice { NoDialog, Chosen, Cancelled, Pending };

struct InputEvent {
    InputEvent() = default;
    InputEvent(InputKind k, int atX = 0, int atY = 0, std::string typed = {})
        : kind(k), x(atX), y(atY), text(std::move(typed)) {}

    InputKind kind = InputKind::MouseMove;
    int x = 0;
    int y = 0;
    std::string text;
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
    // The game's name field wants the player's typing: TextInput and TextEditing events come
    // until stopTextInput. The field lies at (x, y), w x h, on the 640 x 480 picture; the
    // input method shows its candidates there.
    virtual void startTextInput(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    virtual void stopTextInput() {}
    // A question the game shows in its own panel, its lines in Shift-JIS; scripts keep a record.
    virtual void noteQuestion(const std::vector<std::string>& /*lines*/) {}
    // The system's own modal question and name dialog, where the platform keeps them (on
    // Windows its input method types into its own dialog): true with the answer, or with the
    // text confirmed (Shift-JIS, not yet cut to any length). Elsewhere false, and the game asks
    // in its own panel without stopping its frames.
    virtual bool askNatively(const std::vector<std::string>& /*lines*/, bool& /*yes*/) { return false; }
    virtual bool enterNameNatively(const std::string& /*current*/, std::string& /*typed*/) { return false; }
    // The file a script named for the next file choice (a UTF-8 path), taken once; false
    // when none waits.
    virtual bool takeFileAnswer(std::string& /*path*/) { return false; }
    // The system's own dialog for a game file to load (saving false) or to save as, where the
    // system has one: it starts in folder (UTF-8) and puts the chosen path (UTF-8) in path. The
    // save dialog has asked before it named an existing file. A browser's file picker answers
    // later (Pending): its path comes through takeFileAnswer, empty if the player cancelled.
    virtual SystemFileChoice chooseFileInSystemDialog(bool /*saving*/, const std::string& /*folder*/,
                                                      std::string& /*path*/) {
        return SystemFileChoice::NoDialog;
    }
    // The game stopped waiting for a system's chooser that answers later (the player cancelled
    // in the game): an answer that comes after is dropped.
    virtual void cancelFileChoice() {}
    // An exported game was written to path: where the system keeps the player's own files (a
    // browser: its downloads), it hands the file over.
    virtual void fileExported(const std::string& /*path*/) {}
    // Switches between the window and full screen; false if the platform refuses.
    virtual bool setFullScreen(bool on) = 0;
    virtual AudioDevice& audio() = 0;
};

}  // namespace zk
