#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "core/canvas.h"
#include "platform/web/page_events.h"

namespace zk {
namespace {

// Half the browser's usual frame: a frame due within it runs in this animation frame, so that
// 40 ms frames on a 60 Hz display come 33 and 50 ms apart, 25 a second, and never 20.
constexpr double kEarlyMilliseconds = 8;

// The page's parts, in src/platform/web/page/ (zkPage is page.js's).
// clang-format off
EM_JS(int, zk_js_page_ready, (), {
    return typeof document !== 'undefined' && !!document.getElementById('canvas') && !!Module.zkPage;
});
EM_JS(void, zk_js_present, (const void* rgba, int width, int height), {
    Module.zkPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, zk_js_ended, (), {
    Module.zkPage.ended();
});
EM_JS(int, zk_js_full_screen, (int on), {
    return Module.zkPage.fullScreen(!!on);
});
EM_JS(void, zk_js_choose_file, (), {
    Module.zkPage.chooseFile();
});
EM_JS(void, zk_js_cancel_file_choice, (), {
    Module.zkPage.cancelFileChoice();
});
EM_JS(void, zk_js_start_text, (int x, int y, int w, int h), {
    Module.zkPage.startTextInput(x, y, w, h);
});
EM_JS(void, zk_js_stop_text, (), {
    Module.zkPage.stopTextInput();
});
EM_JS(char*, zk_js_read_settings, (), {
    try {
        const text = localStorage.getItem('zarukmoa-settings');
        return text === null ? 0 : allocateUTF8(text);
    } catch (e) {
        return 0;  // a browser that keeps nothing for this page
    }
});
EM_JS(int, zk_js_write_settings, (const char* text), {
    try {
        const settings = UTF8ToString(text);
        localStorage.setItem('zarukmoa-settings', settings);
        if (typeof zkPageSettingsWritten === 'function') zkPageSettingsWritten(settings);  // the page's language
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(int, zk_js_take_chosen_file, (char* path, int size), {
    const chosen = Module.zkPage.takeChosenFile();
    if (chosen === null) return 0;
    stringToUTF8(chosen, path, size);
    return 1;
});
EM_JS(void, zk_js_hand_over, (const char* path, const char* name), {
    Module.zkPage.handOver(UTF8ToString(path), UTF8ToString(name));
});
// clang-format on

}  // namespace

WebPlatform::WebPlatform() {
    if (!zk_js_page_ready()) {
        error_ = "there is no page to play on: under node the game runs with --headless only";
        return;
    }
    ListenToThePage(*this);
    audio_.start();
    ready_ = true;
}

WebPlatform::~WebPlatform() {
    if (ready_) StopListening();
}

// The page fits its canvas to the browser's window itself, and keeps the settings the browser's way.
std::unique_ptr<WindowPlatform> OpenWindow(int, PictureFit, SettingsStore&) { return std::make_unique<WebPlatform>(); }

void WebPlatform::run(const std::function<bool()>& frame, const std::function<void()>& leave) {
    frame_ = frame;
    leave_ = leave;
    frameDue_ = emscripten_get_now();
    // The animation frames keep calling after main has given way to the browser.
    emscripten_set_main_loop_arg(AnimationFrame, this, 0, 1);
}

void WebPlatform::animationFrame() {
    const double now = emscripten_get_now();
    if (now < frameDue_ - kEarlyMilliseconds) return;
    // On time within the browser's own frame, the frame counts from when it was due; later
    // (a slow frame, a hidden page), from now, with no catching up.
    frameStart_ = now - frameDue_ > 2 * kEarlyMilliseconds ? now : frameDue_;
    frameBegan_ = now;
    // Frames run until one is shown: a faster battle shows one in two or four.
    constexpr int kMostFramesAtOnce = 8;
    shown_ = false;
    for (int n = 0; n < kMostFramesAtOnce && !shown_; ++n) {
        if (frame_()) continue;
        emscripten_cancel_main_loop();
        zk_js_ended();
        return;
    }
}

void WebPlatform::finishFrame(const Canvas& frame, bool show, uint32_t) {
    if (!show) return;
    present(frame);
    shown_ = true;
    frameDue_ = frameStart_ + FramePacer::kFrameMilliseconds;
}

bool WebPlatform::StoredSettings::readText(std::string& text, std::string&) {
    char* stored = zk_js_read_settings();
    if (stored == nullptr) return false;
    text = stored;
    std::free(stored);
    return true;
}

bool WebPlatform::StoredSettings::writeText(const std::string& text) { return zk_js_write_settings(text.c_str()) != 0; }

uint32_t WebPlatform::ticks() { return static_cast<uint32_t>(emscripten_get_now()); }

int WebPlatform::localMillisecond() { return static_cast<int>(std::fmod(emscripten_date_now(), 1000.0)); }

void WebPlatform::sleep(uint32_t milliseconds) {
    // The frame's 40 ms count from when it was due, not from when the browser ran it.
    frameDue_ = frameStart_ + (emscripten_get_now() - frameBegan_) + milliseconds;
}

bool WebPlatform::pollEvent(InputEvent& event) {
    touch_.tick(emscripten_get_now(), gestures_);
    for (const InputEvent& gesture : gestures_) events_.push_back(gesture);
    gestures_.clear();
    if (audio_.takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

void WebPlatform::present(const Canvas& frame) {
    // The canvas takes red, green, blue and alpha bytes; the game keeps 0xRRGGBB words.
    rgba_.resize(static_cast<size_t>(frame.width()) * frame.height());
    const Colour* pixels = frame.pixels();
    for (size_t i = 0; i < rgba_.size(); ++i) {
        const Colour c = pixels[i];
        rgba_[i] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    }
    zk_js_present(rgba_.data(), frame.width(), frame.height());
}

void WebPlatform::startTextInput(int x, int y, int w, int h) {
    typing_ = true;
    zk_js_start_text(x, y, w, h);
}

void WebPlatform::stopTextInput() {
    typing_ = false;
    zk_js_stop_text();
}

SystemFileChoice WebPlatform::chooseFileInSystemDialog(bool saving, const std::string&, std::string& path) {
    if (!saving) {
        zk_js_choose_file();
        return SystemFileChoice::Pending;
    }
    // Named for the moment it was made, as downloads are kept side by side.
    const std::time_t now = std::time(nullptr);
    char name[64];
    std::strftime(name, sizeof name, "zarukmoa-%Y%m%d-%H%M%S.dat", std::localtime(&now));
    path = std::string("/tmp/") + name;
    return SystemFileChoice::Chosen;
}

void WebPlatform::cancelFileChoice() { zk_js_cancel_file_choice(); }

bool WebPlatform::takeFileAnswer(std::string& path) {
    char chosen[1024];
    if (!zk_js_take_chosen_file(chosen, sizeof chosen)) return false;
    path = chosen;
    return true;
}

void WebPlatform::fileExported(const std::string& path) {
    const size_t slash = path.rfind('/');
    zk_js_hand_over(path.c_str(), path.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
}

bool WebPlatform::setFullScreen(bool on) {
    if (!zk_js_full_screen(on)) return false;
    fullScreen_ = on;
    return true;
}

void WebPlatform::fullScreenChanged(bool on) {
    // The browser left full screen by itself (Escape) or the page's button changed it: the
    // game's display mode follows, as after F4.
    if (on != fullScreen_) push({InputKind::KeyF4, 0, 0});
}

void WebPlatform::pageHides() {
    if (leave_) leave_();
}

}  // namespace zk
