#include "platform/web/page_events.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/sjis.h"
#include "platform/web/web_platform.h"

namespace zk {
namespace {

constexpr const char* kCanvas = "#canvas";

// The page calls back through plain functions; there is one page per program.
WebPlatform* thePage = nullptr;

// clang-format off
EM_JS(void, zk_js_listen, (), {
    const canvas = document.getElementById('canvas');
    // The right button is the game's, not the browser's menu.
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // A page that goes away may not come back: keep what a normal end keeps, now.
    window.addEventListener('pagehide', () => _zk_web_page_hides());
    Module.zkPage.onAnswer = (yes) => _zk_web_answered(yes ? 1 : 0);
});
EM_JS(void, zk_js_toggle_full_screen, (), {
    Module.zkPage.toggleFullScreen();
});
// clang-format on

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    int x = 0, y = 0;
    thePage->toGamePixels(static_cast<double>(e->targetX), static_cast<double>(e->targetY), x, y);
    thePage->push({InputKind::MouseMove, x, y});
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) thePage->push({InputKind::LeftDown, x, y});
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 2) thePage->push({InputKind::RightDown, x, y});
    return EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    std::vector<InputEvent> events;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& point = e->touches[i];
        if (!point.isChanged) continue;
        int x = 0, y = 0;
        thePage->toGamePixels(static_cast<double>(point.targetX), static_cast<double>(point.targetY), x, y);
        const int finger = static_cast<int>(point.identifier);
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: thePage->touch().down(finger, x, y, emscripten_get_now(), events); break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: thePage->touch().move(finger, x, y, events); break;
        case EMSCRIPTEN_EVENT_TOUCHEND: thePage->touch().up(finger, x, y, events); break;
        default: thePage->touch().cancel(finger); break;
        }
    }
    for (const InputEvent& event : events) thePage->push(event);
    // Taken: the browser neither scrolls nor zooms nor makes a mouse click of it.
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    // F4 toggles full screen; the page asks the browser at once, while the key counts as the
    // player's gesture, and the game follows the change (WebPlatform::fullScreenChanged).
    if (std::strcmp(e->key, "F4") != 0 || e->repeat) return EM_FALSE;
    zk_js_toggle_full_screen();
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    thePage->sound().hidden(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void ListenToThePage(WebPlatform& platform) {
    thePage = &platform;
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    zk_js_listen();
}

void StopListening() {
    emscripten_html5_remove_all_event_listeners();
    thePage = nullptr;
}

}  // namespace zk

extern "C" {

EMSCRIPTEN_KEEPALIVE void zk_web_page_hides() {
    if (zk::thePage != nullptr) zk::thePage->pageHides();
}

// The browser's full screen changed, or refused to: the page tells whether it is on now.
EMSCRIPTEN_KEEPALIVE void zk_web_full_screen_changed(int on) {
    if (zk::thePage != nullptr) zk::thePage->fullScreenChanged(on != 0);
}

EMSCRIPTEN_KEEPALIVE void zk_web_answered(int yes) {
    if (zk::thePage != nullptr) zk::thePage->answered(yes != 0);
}

// What the page's tests read of the last frame: its buttons and texts as --describe prints
// them, and where the live button with a label is, in game pixels (UTF-8 texts).
EMSCRIPTEN_KEEPALIVE const char* zk_web_describe() {
    static std::string text;
    text = zk::thePage != nullptr && zk::thePage->screen() != nullptr ? zk::thePage->screen()->describe() : "";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int zk_web_find_button(const char* label, int* x, int* y) {
    zk::ScriptScreen* screen = zk::thePage != nullptr ? zk::thePage->screen() : nullptr;
    return screen != nullptr && screen->findLiveButton(zk::Utf8ToSjis(label), *x, *y) ? 1 : 0;
}
}
