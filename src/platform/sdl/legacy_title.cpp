// Kept apart: Xlib's headers define macros (None, Status, Success, ...) that nothing else
// should see.
#include "platform/sdl/legacy_title.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace zk {

void SetLegacyWindowTitle(SDL_Window* window, const std::string& utf8) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    char* list[] = {const_cast<char*>(utf8.c_str())};
    XTextProperty title{};
    // Compound text is what every reader of WM_NAME understands; where the locale cannot
    // express the title that way, UTF-8 as modern readers take it.
    if (Xutf8TextListToTextProperty(display, list, 1, XCompoundTextStyle, &title) != Success &&
        Xutf8TextListToTextProperty(display, list, 1, XUTF8StringStyle, &title) != Success)
        return;
    XSetWMName(display, info.info.x11.window, &title);
    XFree(title.value);
    XFlush(display);
#else
    (void)window;
    (void)utf8;
#endif
}

}  // namespace zk
