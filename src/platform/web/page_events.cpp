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

// The page calls back through plain functions; there is one page per program.
WebPlatform* thePage = nullptr;

// The page's pointer events (page.js) come as game pixels, reckoned from the browser's own
// fractions of a pixel: a mouse event's whole pixels could miss the game's pixel.
// clang-format off
EM_JS(void, zk_js_listen, (), {
    Module.zkPage.listen({
        mouse: (button, x, y) => _zk_web_mouse(button, x, y),
        touch: (phase, finger, x, y) => _zk_web_touch(phase, finger, x, y),
        key: (key) => _zk_web_key(key),
        text: (editing, text) => {
            const saved = stackSave();
            _zk_web_text(editing ? 1 : 0, allocateUTF8OnStack(text));
            stackRestore(saved);
        },
        fullScreen: (on) => _zk_web_full_screen_changed(on ? 1 : 0),
    });
    // A page that goes away may not come back: keep what a normal end keeps, now.
    window.addEventListener('pagehide', () => _zk_web_page_hides());
});
EM_JS(void, zk_js_toggle_full_screen, (), {
    Module.zkPage.toggleFullScreen();
});
// clang-format on

// The keys the game hears, by the names the browser gives them, and whether they repeat held
// down; the first three are the page's numbers for the keys its hidden text field takes.
// F11 and, in full screen, Escape are the browser's own.
// clang-format off
constexpr struct {
    const char* name;
    InputKind kind;
    bool repeats;
} kKeys[] = {
    {"Enter", InputKind::KeyEnter, false},   {"Escape", InputKind::KeyEscape, false},
    {"Backspace", InputKind::KeyBackspace, true}, {" ", InputKind::KeySpace, false},
    {"Tab", InputKind::KeyTab, true},        {"ArrowUp", InputKind::KeyUp, true},
    {"ArrowDown", InputKind::KeyDown, true}, {"ArrowLeft", InputKind::KeyLeft, true},
    {"ArrowRight", InputKind::KeyRight, true}, {"F1", InputKind::KeyF1, false},
    {"F2", InputKind::KeyF2, false},         {"F5", InputKind::KeyF5, false},
};
// clang-format on

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    // F4 and Alt+Enter toggle full screen; the page asks the browser at once, while the key
    // counts as the player's gesture, and the game follows the change
    // (WebPlatform::fullScreenChanged).
    if (std::strcmp(e->key, "F4") == 0 || (e->altKey && std::strcmp(e->key, "Enter") == 0)) {
        if (!e->repeat) zk_js_toggle_full_screen();
        return EM_TRUE;
    }
    for (const auto& key : kKeys) {
        if (std::strcmp(e->key, key.name) != 0) continue;
        // While the page's text field takes text, Space types into it.
        if (key.kind == InputKind::KeySpace && thePage->typing()) return EM_FALSE;
        const InputKind kind = key.kind == InputKind::KeyTab && e->shiftKey ? InputKind::KeyBackTab : key.kind;
        if (!e->repeat || key.repeats) thePage->push({kind});
        return EM_TRUE;
    }
    return EM_FALSE;  // the browser's own keys stay the browser's
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    thePage->sound().hidden(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void ListenToThePage(WebPlatform& platform) {
    thePage = &platform;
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

// A mouse's move (button -1) or press (0 the left button, 2 the right) at a game pixel.
EMSCRIPTEN_KEEPALIVE void zk_web_mouse(int button, int x, int y) {
    if (zk::thePage == nullptr) return;
    zk::thePage->push({zk::InputKind::MouseMove, x, y});
    if (button == 0) zk::thePage->push({zk::InputKind::LeftDown, x, y});
    if (button == 2) zk::thePage->push({zk::InputKind::RightDown, x, y});
}

// A finger down (0), moved (1), lifted (2) or taken away by the system (3) at a game pixel.
EMSCRIPTEN_KEEPALIVE void zk_web_touch(int phase, int finger, int x, int y) {
    if (zk::thePage == nullptr) return;
    std::vector<zk::InputEvent> events;
    zk::TouchGestures& touch = zk::thePage->touch();
    switch (phase) {
    case 0: touch.down(finger, x, y, emscripten_get_now(), events); break;
    case 1: touch.move(finger, x, y, events); break;
    case 2: touch.up(finger, x, y, events); break;
    default: touch.cancel(finger); break;
    }
    for (const zk::InputEvent& event : events) zk::thePage->push(event);
}

EMSCRIPTEN_KEEPALIVE void zk_web_page_hides() {
    if (zk::thePage != nullptr) zk::thePage->pageHides();
}

// The browser's full screen changed, or refused to: the page tells whether it is on now.
EMSCRIPTEN_KEEPALIVE void zk_web_full_screen_changed(int on) {
    if (zk::thePage != nullptr) zk::thePage->fullScreenChanged(on != 0);
}

// A key the page's text field took: 0 Enter, 1 Escape, 2 Backspace.
EMSCRIPTEN_KEEPALIVE void zk_web_key(int key) {
    if (zk::thePage != nullptr && key >= 0 && key < 3) zk::thePage->push({zk::kKeys[key].kind});
}

// Text typed into the page's text field: committed, or what the input method still composes.
EMSCRIPTEN_KEEPALIVE void zk_web_text(int editing, const char* utf8) {
    if (zk::thePage == nullptr) return;
    zk::thePage->push({editing ? zk::InputKind::TextEditing : zk::InputKind::TextInput, 0, 0, zk::Utf8ToSjis(utf8)});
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
