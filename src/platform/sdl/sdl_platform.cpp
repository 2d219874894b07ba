#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/canvas.h"
#include "core/sjis.h"
#include "platform/sdl/legacy_title.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/sdl/stop_signals.h"
#include "resources/resources.h"

namespace zk {

namespace {

constexpr int kWidth = Canvas::kScreenWidth;
constexpr int kHeight = Canvas::kScreenHeight;

void setWindowIcon(SDL_Window* window) {
    Canvas icon(0, 0);
    if (!LoadEmbeddedPicture("Icon", icon)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) return;
    // Black is transparent in the game's pictures, the icon's too.
    SDL_SetColorKey(surface, SDL_TRUE, 0);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Without a display SDL settles for drawing off screen, where nobody sees the game. Those
// drivers serve only when the player asked for them by name.
bool drawsOffScreenUnasked() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// The largest factor up to wanted whose window fits the usable area of the first display,
// where the window opens.
int fittingScale(int wanted) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    return std::clamp(std::min(usable.w / kWidth, usable.h / kHeight), 1, wanted);
}

// The game's meaning of a key, or none for a key it does not take. Held down, only
// Backspace, Tab and the arrows repeat; while text is taken, Space types.
std::optional<InputKind> KeyOf(SDL_Keycode sym, Uint16 mod, bool repeat, bool typing) {
    const bool alt = (mod & KMOD_ALT) != 0;
    switch (sym) {
    case SDLK_BACKSPACE: return InputKind::KeyBackspace;
    case SDLK_TAB: return (mod & KMOD_SHIFT) != 0 ? InputKind::KeyBackTab : InputKind::KeyTab;
    case SDLK_UP: return InputKind::KeyUp;
    case SDLK_DOWN: return InputKind::KeyDown;
    case SDLK_LEFT: return InputKind::KeyLeft;
    case SDLK_RIGHT: return InputKind::KeyRight;
    default: break;
    }
    if (repeat) return std::nullopt;
    switch (sym) {
    // Alt+F4 is the system's close request when no window manager took it.
    case SDLK_F4: return alt ? InputKind::Close : InputKind::KeyF4;
    case SDLK_F11: return InputKind::KeyF4;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return alt ? InputKind::KeyF4 : InputKind::KeyEnter;
    case SDLK_ESCAPE: return InputKind::KeyEscape;
    case SDLK_SPACE: return typing ? std::nullopt : std::optional(InputKind::KeySpace);
    case SDLK_F1: return InputKind::KeyF1;
    case SDLK_F2: return InputKind::KeyF2;
    case SDLK_F5: return InputKind::KeyF5;
    default: return std::nullopt;
    }
}

}  // namespace

SdlPlatform::SdlPlatform(int scale, PictureFit fit, SettingsStore* store)
    : scale_(scale < 1 ? 1 : scale), store_(store) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would turn Ctrl+C and SIGTERM into a plain close request; the game tells them apart:
    // Ctrl+C asks, SIGTERM ends at once.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const std::string noDisplay =
        "no display was found (DISPLAY and WAYLAND_DISPLAY name none that answers). The game needs a desktop "
        "session; without one, zarukmoa --headless runs it for tests and tools.";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = noDisplay + " (" + SDL_GetError() + ")";
        return;
    }
    if (drawsOffScreenUnasked()) {
        error_ = noDisplay;
        return;
    }
    scale_ = fittingScale(scale_);
    const std::string title = SjisToUtf8("ザルクモア戦記");
    // The click that brings the window back to the front is a click in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale_,
                               kHeight * scale_, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) picture_ = std::make_unique<SdlPicture>(window_, fit);
    if (picture_ == nullptr || !picture_->ready()) {
        error_ = SDL_GetError();
        picture_.reset();
        return;
    }
    SDL_SetWindowMinimumSize(window_, kWidth, kHeight);
    setWindowIcon(window_);
    SetLegacyWindowTitle(window_, title);
    // Typing reaches the game only while its name field is up.
    SDL_StopTextInput();
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
    WatchSignals();
    audio_ = std::make_unique<SdlAudio>();
    pads_ = std::make_unique<SdlPads>();
    SDL_ShowWindow(window_);
}

SdlPlatform::~SdlPlatform() {
    StopWatchingSignals();
    pads_.reset();
    audio_.reset();
    picture_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

int SdlPlatform::localMillisecond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

bool SdlPlatform::pollEvent(InputEvent& event) {
    InputKind signalled;
    if (TakeSignal(signalled)) {
        event = {signalled, 0, 0};
        return true;
    }
    if (TakeShowRequest()) showWindow();
    if (audio_ && audio_->takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    if (!padsRead_) {
        padsRead_ = true;
        readPads();
    }
    if (!padEvents_.empty()) {
        event = padEvents_.front();
        padEvents_.pop_front();
        return true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (translate(e, event)) return true;
    padsRead_ = false;
    return false;
}

void SdlPlatform::readPads() {
    if (pads_ == nullptr) return;
    const uint32_t now = SDL_GetTicks();
    const uint32_t since = padsReadAt_ == 0 ? 0 : now - padsReadAt_;
    padsReadAt_ = now;
    std::vector<InputEvent> events;
    gamePad_.update(pads_->state(), since, cursorX_, cursorY_, events);
    for (const InputEvent& e : events) {
        if (e.kind == InputKind::MouseMove) moveCursor(e.x, e.y);
        padEvents_.push_back(e);
    }
}

bool SdlPlatform::translate(const SDL_Event& e, InputEvent& event) {
    if (pads_ != nullptr && pads_->take(e)) return false;
    switch (e.type) {
    case SDL_QUIT: event = {InputKind::Close, 0, 0}; return true;
    case SDL_MOUSEMOTION: event = {InputKind::MouseMove, 0, 0}; break;
    case SDL_MOUSEBUTTONDOWN:
        // Ctrl+click is a right click, for a trackpad or a mouse with one button.
        if (e.button.button == SDL_BUTTON_LEFT)
            event = {(SDL_GetModState() & KMOD_CTRL) != 0 ? InputKind::RightDown : InputKind::LeftDown, 0, 0};
        else if (e.button.button == SDL_BUTTON_RIGHT)
            event = {InputKind::RightDown, 0, 0};
        else
            return false;
        break;
    case SDL_KEYDOWN: return translateKey(e.key, event);
    case SDL_TEXTINPUT: event = {InputKind::TextInput, 0, 0, Utf8ToSjis(e.text.text)}; return true;
    case SDL_TEXTEDITING: event = {InputKind::TextEditing, 0, 0, Utf8ToSjis(e.edit.text)}; return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            picture_->show();
        return false;
    default: return false;
    }
    // The pointer in the game's pixels, wherever the window's size puts the picture.
    const bool motion = e.type == SDL_MOUSEMOTION;
    picture_->toGame(motion ? e.motion.x : e.button.x, motion ? e.motion.y : e.button.y, event.x, event.y);
    cursorX_ = event.x;
    cursorY_ = event.y;
    return true;
}

bool SdlPlatform::translateKey(const SDL_KeyboardEvent& key, InputEvent& event) {
    const std::optional<InputKind> kind =
        KeyOf(key.keysym.sym, key.keysym.mod, key.repeat != 0, SDL_IsTextInputActive());
    if (!kind) return false;  // a key the game does not take
    event = {*kind, 0, 0};
    return true;
}

void SdlPlatform::showWindow() {
    if (window_ == nullptr) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlPlatform::startTextInput(int x, int y, int w, int h) {
    if (picture_ == nullptr) return;
    // The field in the window's own pixels, wherever scaling and full screen put the picture.
    int left = 0, top = 0, right = 0, bottom = 0;
    picture_->toWindow(x, y, left, top);
    picture_->toWindow(x + w, y + h, right, bottom);
    SDL_Rect field{left, top, right - left, bottom - top};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void SdlPlatform::stopTextInput() { SDL_StopTextInput(); }

void SdlPlatform::present(const Canvas& frame) {
    if (picture_ == nullptr) return;
    picture_->update(frame);
    picture_->show();
}

void SdlPlatform::moveCursor(int x, int y) {
    if (picture_ == nullptr) return;
    cursorX_ = x;
    cursorY_ = y;
    int wx = 0, wy = 0;
    picture_->toWindow(x, y, wx, wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
}

bool SdlPlatform::setFullScreen(bool on) {
    if (window_ == nullptr) return false;
    if (on) {
        // The desktop keeps its own mode; the picture is scaled up by a whole number, so a
        // desktop smaller than the picture cannot hold it.
        SDL_DisplayMode desktop;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0 || SDL_GetDesktopDisplayMode(display, &desktop) != 0) return false;
        if (desktop.w < kWidth || desktop.h < kHeight) return false;
        return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, kWidth * scale_, kHeight * scale_);
    centreWindow();
    return true;
}

int SdlPlatform::largestScale() const { return fittingScale(Settings::kMaxScale); }

void SdlPlatform::setScale(int scale) {
    scale_ = fittingScale(std::clamp(scale, 1, Settings::kMaxScale));
    if (window_ == nullptr || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    // A window the player resized or maximised takes the factor's size again.
    SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, kWidth * scale_, kHeight * scale_);
    centreWindow();
}

void SdlPlatform::setPictureFit(PictureFit fit) {
    if (picture_ == nullptr) return;
    picture_->setFit(fit);
    picture_->show();
}

std::unique_ptr<WindowPlatform> OpenWindow(int scale, PictureFit fit, SettingsStore& store) {
    return std::make_unique<SdlPlatform>(scale, fit, &store);
}

void SdlPlatform::centreWindow() { SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED); }

}  // namespace zk
