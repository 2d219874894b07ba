/*
 * Switches the platform into and out of full screen, recording full screen only when granted and
 * leaving it on destruction.
 */
#include "app/display_mode.h"

#include "platform/platform.h"

namespace zk {

DisplayMode::~DisplayMode() {
    if (fullScreen_) toggle();
}

int DisplayMode::toggle() {
    if (!fullScreen_) {
        if (!platform_.setFullScreen(true)) return 0;
        fullScreen_ = 1;
        return 1;
    }
    platform_.setFullScreen(false);
    fullScreen_ = 0;
    return 1;
}

}  // namespace zk
