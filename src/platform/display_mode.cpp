/*
 * Switches the platform between window and full screen, remembers which is in force, and returns
 * to the window on destruction.
 */
#include "platform/display_mode.h"

#include "platform/platform.h"

namespace zk {

DisplayMode::~DisplayMode() {
    if (fullScreen_) toggle();
}

bool DisplayMode::toggle() {
    if (!fullScreen_) {
        if (!platform_.setFullScreen(true)) return false;
        fullScreen_ = true;
        return true;
    }
    platform_.setFullScreen(false);
    fullScreen_ = false;
    return true;
}

}  // namespace zk
