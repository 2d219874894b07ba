#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "platform/audio.h"
#include "platform/frame_pacer.h"
#include "platform/settings.h"

namespace zk {

class Canvas;

// Close is the window's close box (or the system's close request); Interrupt is Ctrl+C;
// Terminate is an end the game cannot ask about (SIGTERM, SIGHUP, a logoff or shutdown).
// Keys are the game's meanings of them: KeyF4 switches full screen (F4, F11, Alt+Enter),
// KeyBackTab is Shift+Tab; while text is taken a platform sends Space as the text it types.
enum class InputKind {
    MouseMove,
    LeftDown,
    RightDown,
    KeyF4,
    KeyEnter,
    KeyEscape,
    KeyBackspace,
    KeySpace,
    KeyTab,
    KeyBackTab,
    KeyUp,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyF1,        // the key panel (a game pad's Start too)
    KeyF2,        // the settings, from the title
    KeyF5,        // the battle's next speed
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
    // Ends a game frame, drawn in full, that began at the tick count frameStart: shows it if
    // show is set, then waits until the next frame is due, 40 ms after this one was (a running
    // deadline, FramePacer). A faster battle and the enemy's quick turn show only some frames;
    // those not shown are not waited for. A browser, which paces by its own clock, only shows.
    virtual void finishFrame(const Canvas& frame, bool show, uint32_t frameStart) {
        if (!show) return;
        present(frame);
        if (const uint32_t wait = pacer_.waitFor(frameStart, ticks())) sleep(wait);
    }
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

    // Where the player's settings last; by default for the run alone.
    virtual SettingsStore& settingsStore() { return runSettings_; }
    // The window's size factor, and the largest the desktop holds; a window the player
    // resized by hand takes the factor's size again.
    virtual int scale() const { return 1; }
    virtual int largestScale() const { return 1; }
    virtual void setScale(int /*scale*/) {}
    // How full screen and a resized window fit the picture to their room.
    virtual void setPictureFit(PictureFit /*fit*/) {}
    // Puts the system's pointer on the game's pixel (x, y), where the keyboard's focus went.
    virtual void moveCursor(int /*x*/, int /*y*/) {}

private:
    RunSettings runSettings_;
    FramePacer pacer_;
};

}  // namespace zk
