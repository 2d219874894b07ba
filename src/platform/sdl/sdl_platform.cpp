#include "platform/sdl/sdl_platform.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "core/canvas.h"
#include "core/sjis.h"
#include "platform/sdl/legacy_title.h"
#include "platform/sdl/name_entry.h"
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

// Ctrl+C and SIGTERM not yet handed to the game. A signal handler may only touch a lock-free
// atomic, and there is one window per program.
std::atomic<int> stopSignals{0};
static_assert(std::atomic<int>::is_always_lock_free);

pid_t gameProcess = 0;

void noteStopSignal(int signal) {
    // SDL shows a question in a child process of the game's, which inherits this handler; a
    // Ctrl+C from the terminal reaches it too. There it ends the question as an unanswered
    // one, so that the game runs on to take the signal it also received.
    if (getpid() != gameProcess) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stopSignals.fetch_add(1);
}

void watchStopSignals() {
    gameProcess = getpid();
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool takeStopSignal() {
    int pending = stopSignals.load();
    while (pending > 0)
        if (stopSignals.compare_exchange_weak(pending, pending - 1)) return true;
    return false;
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

}  // namespace

SdlPlatform::SdlPlatform(int scale) : scale_(scale < 1 ? 1 : scale) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would turn Ctrl+C and SIGTERM into a plain close request; the game tells them apart
    // so that a second one ends it even when no question can be shown.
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
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale_,
                               kHeight * scale_, SDL_WINDOW_HIDDEN);
    // Sharp pixels at any scale: the hint applies to textures created after it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (texture_ == nullptr) {
        error_ = SDL_GetError();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        return;
    }
    // Sharp whole-number scaling; the mouse arrives already mapped to 640 x 480.
    SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    setWindowIcon(window_);
    SetLegacyWindowTitle(window_, title);
    // Only the mouse, F4 and the close box drive the game.
    SDL_StopTextInput();
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
    watchStopSignals();
    audio_ = std::make_unique<SdlAudio>();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    SDL_ShowWindow(window_);
}

SdlPlatform::~SdlPlatform() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    audio_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

int SdlPlatform::localMillisecond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

bool SdlPlatform::pollEvent(InputEvent& event) {
    if (takeStopSignal()) {
        event = {InputKind::Interrupt, 0, 0};
        return true;
    }
    if (audio_ && audio_->takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: event = {InputKind::Close, 0, 0}; return true;
        case SDL_MOUSEMOTION: event = {InputKind::MouseMove, e.motion.x, e.motion.y}; return true;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                event = {InputKind::LeftDown, e.button.x, e.button.y};
            else if (e.button.button == SDL_BUTTON_RIGHT)
                event = {InputKind::RightDown, e.button.x, e.button.y};
            else
                break;
            return true;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F4 && e.key.repeat == 0) {
                // Alt+F4 is the system's close request when no window manager took it.
                event = {(e.key.keysym.mod & KMOD_ALT) ? InputKind::Close : InputKind::KeyF4, 0, 0};
                return true;
            }
            break;  // every other key is swallowed
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) showFrame();
            break;
        default: break;
        }
    }
    return false;
}

void SdlPlatform::present(const Canvas& frame) {
    if (texture_ == nullptr) return;
    SDL_UpdateTexture(texture_, nullptr, frame.pixels(), frame.width() * 4);
    showFrame();
}

void SdlPlatform::showFrame() {
    if (renderer_ == nullptr) return;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool SdlPlatform::askYesNo(const std::string& question, const std::string& caption) {
    const std::string text = SjisToUtf8(question);
    const std::string title = SjisToUtf8(caption);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    const SDL_MessageBoxData data = {
        SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), text.c_str(), 2, buttons, nullptr};
    int chosen = 0;
    const bool shown = SDL_ShowMessageBox(&data, &chosen) == 0;
    // The question holds the game's window still: clicks and keys the player gave it
    // meanwhile were meant for nothing and must not act once the game runs on. The cursor's
    // moves are kept, so the game knows where it is.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
    SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
    return shown && chosen == 1;
}

std::string SdlPlatform::askName(const std::string& caption, const std::string& current) {
    const std::string typed =
        RunNameEntry(window_, scale_, SjisToUtf8(caption), SjisToUtf8(current), [this] { showFrame(); });
    return Utf8ToSjis(typed);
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
    SDL_SetWindowSize(window_, kWidth * scale_, kHeight * scale_);
    centreWindow();
    return true;
}

std::unique_ptr<WindowPlatform> OpenWindow(int scale) { return std::make_unique<SdlPlatform>(scale); }

void SdlPlatform::centreWindow() { SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED); }

}  // namespace zk
