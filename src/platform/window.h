#pragma once
#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/script_screen.h"

namespace zk {

// The players' platform: the game's window (640 x 480, a whole-number multiple of it, or the
// desktop in full screen with the picture scaled by a whole number and centred on black),
// its sound and its dialogs, on the system the program was built for.
class WindowPlatform : public Platform {
public:
    // False if the window could not be created; the reason is in error().
    virtual bool ready() const = 0;
    virtual const char* error() const = 0;
    // Runs the game's frames: frame runs one and says false once the game has closed. A
    // desktop calls it until then; a browser calls it from its own frames, after this has
    // returned. leave is called when the system may end the program without asking (a
    // browser's page that goes away).
    virtual void run(const std::function<bool()>& frame, const std::function<void()>& /*leave*/) {
        while (frame()) {
        }
    }
    // What the game's last frame drew, for those who look at the window from outside (the web
    // page's tests, and a script's click and expect lines).
    virtual void setScreen(ScriptScreen* /*screen*/) {}
};

// The window at scale times 640 x 480 (lowered to what the desktop holds; the game always
// draws 640 x 480), fitting the picture into full screen and a resized window as fit says; its
// settings last in store, which must outlive it.
std::unique_ptr<WindowPlatform> OpenWindow(int scale, PictureFit fit, SettingsStore& store);

}  // namespace zk
