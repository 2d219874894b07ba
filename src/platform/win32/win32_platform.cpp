#include "platform/win32/win32_platform.h"

#include <algorithm>
#include <optional>

#include "core/canvas.h"
#include "core/sjis.h"
#include "core/utf8_path.h"
#include "platform/pending_count.h"
#include "platform/picture_fit.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/name_dialog.h"
#include "platform/win32/wide_text.h"

namespace zk {
namespace {

constexpr int kWidth = Canvas::kScreenWidth;
constexpr int kHeight = Canvas::kScreenHeight;
constexpr wchar_t kName[] = L"ザルクモア戦記";
// A window the player may drag larger or maximise; the picture fits it by the chosen rule.
constexpr DWORD kWindowedStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;

// Ctrl+C and Ctrl+Break not yet handed to the game; the system calls the handler on a thread
// of its own.
PendingCount stopSignals;

BOOL WINAPI NoteStopSignal(DWORD kind) {
    if (kind != CTRL_C_EVENT && kind != CTRL_BREAK_EVENT) return FALSE;
    stopSignals.note();
    return TRUE;
}

// The display's scaling in whole monitor pixels per picture pixel: 1 at 100% (96 dots per
// inch) and 125%, 2 from 150% to 225%, and so on; a picture stretched by a fraction blurs.
int ScalingStep(UINT dpi) { return std::max(1, static_cast<int>((dpi + 48) / 96)); }

// The outer size of a window whose client area is width x height, framed as the monitor's
// scaling draws frames.
SIZE OuterSize(int width, int height, UINT dpi) {
    RECT rect{0, 0, width, height};
    ::AdjustWindowRectExForDpi(&rect, kWindowedStyle, FALSE, 0, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT WorkArea(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(monitor, &info)) return {0, 0, kWidth, kHeight};
    return info.rcWork;
}

// The largest factor up to wanted whose window fits the work area.
int FittingFactor(int wanted, const RECT& area, UINT dpi) {
    int factor = wanted;
    while (factor > 1) {
        const SIZE outer = OuterSize(kWidth * factor, kHeight * factor, dpi);
        if (outer.cx <= area.right - area.left && outer.cy <= area.bottom - area.top) break;
        --factor;
    }
    return factor;
}

// The game's meaning of a key, or none for a key it does not take (Alt+F4 goes to the system,
// which closes the window). Held down, only Backspace, Tab and the arrows repeat.
std::optional<InputKind> KeyOf(WPARAM key, bool alt, bool shift, bool repeat) {
    switch (key) {
    case VK_BACK: return InputKind::KeyBackspace;
    case VK_TAB: return shift ? InputKind::KeyBackTab : InputKind::KeyTab;
    case VK_UP: return InputKind::KeyUp;
    case VK_DOWN: return InputKind::KeyDown;
    case VK_LEFT: return InputKind::KeyLeft;
    case VK_RIGHT: return InputKind::KeyRight;
    default: break;
    }
    if (repeat) return std::nullopt;
    switch (key) {
    case VK_F4: return alt ? std::nullopt : std::optional(InputKind::KeyF4);
    case VK_F11: return InputKind::KeyF4;
    case VK_RETURN: return alt ? InputKind::KeyF4 : InputKind::KeyEnter;
    case VK_ESCAPE: return InputKind::KeyEscape;
    case VK_SPACE: return InputKind::KeySpace;
    case VK_F1: return InputKind::KeyF1;
    case VK_F2: return InputKind::KeyF2;
    case VK_F5: return InputKind::KeyF5;
    default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<WindowPlatform> OpenWindow(int scale, PictureFit fit, SettingsStore& store) {
    return std::make_unique<Win32Platform>(scale, fit, store);
}

Win32Platform::Win32Platform(int scale, PictureFit fit, SettingsStore& store)
    : wantedScale_(scale < 1 ? 1 : scale),
      scale_(wantedScale_),
      fit_(fit),
      store_(store),
      frame_(size_t{kWidth} * kHeight, 0) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const auto icon = [instance](int side) {
        return static_cast<HICON>(::LoadImageW(instance, L"Icon", IMAGE_ICON, side, side, 0));
    };
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon(::GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = icon(::GetSystemMetrics(SM_CXSMICON));
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.lpszClassName = kName;
    if (::RegisterClassExW(&windowClass) == 0) {
        error_ = "the window class could not be registered";
        return;
    }
    window_ = ::CreateWindowExW(0, kName, kName, kWindowedStyle, CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, nullptr,
                                nullptr, instance, this);
    if (window_ == nullptr) {
        error_ = "the window could not be created";
        return;
    }
    // The window is sized for the monitor it opened on, whose scaling it now knows.
    placeWindow(::GetDpiForWindow(window_), nullptr);
    ::SetConsoleCtrlHandler(NoteStopSignal, TRUE);
    audio_ = std::make_unique<MciAudio>(window_);
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
}

void Win32Platform::placeWindow(UINT dpi, const RECT* suggested) {
    const HMONITOR monitor = suggested != nullptr ? ::MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST)
                                                  : ::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY);
    const RECT area = WorkArea(monitor);
    const int step = ScalingStep(dpi);
    const int factor = FittingFactor(wantedScale_ * step, area, dpi);
    scale_ = std::max(1, factor / step);
    const SIZE outer = OuterSize(kWidth * factor, kHeight * factor, dpi);
    LONG left = area.left + std::max(0L, (area.right - area.left - outer.cx) / 2);
    LONG top = area.top + std::max(0L, (area.bottom - area.top - outer.cy) / 2);
    if (suggested != nullptr) {
        left = suggested->left;
        top = suggested->top;
    }
    ::SetWindowPos(window_, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Platform::largestScale() const {
    const UINT dpi = ::GetDpiForWindow(window_);
    const int step = ScalingStep(dpi);
    const RECT area = WorkArea(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY));
    return std::max(1, FittingFactor(Settings::kMaxScale * step, area, dpi) / step);
}

void Win32Platform::setScale(int scale) {
    wantedScale_ = std::clamp(scale, 1, Settings::kMaxScale);
    if (fullScreen_) return;
    // A window the player resized or maximised takes the factor's size again.
    ::ShowWindow(window_, SW_RESTORE);
    placeWindow(::GetDpiForWindow(window_), nullptr);
}

void Win32Platform::setPictureFit(PictureFit fit) {
    fit_ = fit;
    ::InvalidateRect(window_, nullptr, FALSE);
}

Win32Platform::~Win32Platform() {
    ::SetConsoleCtrlHandler(NoteStopSignal, FALSE);
    // The audio closes while the window its notices go to still exists, and the window goes before
    // its class, which cannot be unregistered while in use.
    audio_.reset();
    if (window_ != nullptr) ::DestroyWindow(window_);
    ::UnregisterClassW(kName, ::GetModuleHandleW(nullptr));
}

int Win32Platform::localMillisecond() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return now.wMilliseconds;
}

LRESULT CALLBACK Win32Platform::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Platform*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // window_ is set only when CreateWindowExW has returned, so messages sent during creation get
    // the system's default handling.
    if (self == nullptr || self->window_ != window) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT Win32Platform::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:  // the close box, Alt+F4 and the system's own close request
        push(InputKind::Close, 0);
        return 0;
    case WM_QUERYENDSESSION:
        // Logoff or shutdown: an end the game cannot ask about, as SIGTERM on Linux: saved at
        // a moment for orders, the slot's file left as it was otherwise. The session goes on
        // without waiting.
        push(InputKind::Terminate, 0);
        return TRUE;
    case WM_DPICHANGED:
        // Moved to a monitor of another scaling, or the scaling changed: whole-number steps again.
        if (!fullScreen_) placeWindow(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        // Never smaller than the picture at its own size.
        const SIZE smallest = OuterSize(kWidth, kHeight, ::GetDpiForWindow(window_));
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {smallest.cx, smallest.cy};
        return 0;
    }
    case WM_SIZE: ::InvalidateRect(window_, nullptr, FALSE); return 0;
    case WM_MOUSEMOVE: push(InputKind::MouseMove, lParam); return 0;
    // Ctrl+click is a right click, for a trackpad or a mouse with one button.
    case WM_LBUTTONDOWN:
        push((wParam & MK_CONTROL) != 0 ? InputKind::RightDown : InputKind::LeftDown, lParam);
        return 0;
    case WM_RBUTTONDOWN: push(InputKind::RightDown, lParam); return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // Bit 30: the key was already down, a repeat; bit 29: Alt is held.
        const bool alt = (lParam & (1L << 29)) != 0;
        // While text is taken, Space types (as WM_CHAR).
        const std::optional<InputKind> kind =
            typing_ && wParam == VK_SPACE
                ? std::nullopt
                : KeyOf(wParam, alt, (::GetKeyState(VK_SHIFT) & 0x8000) != 0, (lParam & (1L << 30)) != 0);
        if (kind) {
            push(*kind, 0);
            return 0;
        }
        // Alt+F4 and the system's other Alt keys go on to the system.
        return message == WM_SYSKEYDOWN ? ::DefWindowProcW(window_, message, wParam, lParam) : 0;
    }
    case WM_CHAR: {
        const auto unit = static_cast<wchar_t>(wParam);
        if (unit >= 0xD800 && unit < 0xDC00) {
            highSurrogate_ = unit;
            return 0;
        }
        std::wstring typed = highSurrogate_ != 0 && unit >= 0xDC00 && unit < 0xE000 ? std::wstring{highSurrogate_, unit}
                                                                                    : std::wstring(1, unit);
        highSurrogate_ = 0;
        // Control characters (Backspace, Enter, Escape) come as their keys.
        if (typing_ && unit >= 0x20) events_.push_back({InputKind::TextInput, 0, 0, SjisFromWide(typed)});
        return 0;
    }
    case MM_MCINOTIFY:
        if (audio_) audio_->musicNotice(wParam, lParam);
        return 0;
    case WM_ERASEBKGND: return 1;  // the picture covers the client area, the black bars included
    case WM_PAINT: {
        PAINTSTRUCT ps;
        paint(::BeginPaint(window_, &ps));
        ::EndPaint(window_, &ps);
        return 0;
    }
    default: return ::DefWindowProcW(window_, message, wParam, lParam);
    }
}

PictureRect Win32Platform::pictureRect() const {
    RECT client{};
    ::GetClientRect(window_, &client);
    return FitPicture(client.right, client.bottom, fit_);
}

void Win32Platform::push(InputKind kind, LPARAM position) {
    int x = 0, y = 0;
    GamePixelAt(pictureRect(), static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)), x, y);
    if (kind == InputKind::MouseMove || kind == InputKind::LeftDown || kind == InputKind::RightDown) {
        cursorX_ = x;
        cursorY_ = y;
    }
    events_.push_back({kind, x, y});
}

void Win32Platform::readPads() {
    const DWORD now = ::GetTickCount();
    const DWORD since = padsReadAt_ == 0 ? 0 : now - padsReadAt_;
    padsReadAt_ = now;
    // Only the window in front listens, as a mouse's clicks go to it.
    if (::GetForegroundWindow() != window_) return;
    std::vector<InputEvent> events;
    gamePad_.update(pads_.state(), since, cursorX_, cursorY_, events);
    for (const InputEvent& e : events) {
        if (e.kind == InputKind::MouseMove) moveCursor(e.x, e.y);
        events_.push_back(e);
    }
}

void Win32Platform::moveCursor(int x, int y) {
    cursorX_ = x;
    cursorY_ = y;
    int wx = 0, wy = 0;
    WindowPixelOf(pictureRect(), x, y, wx, wy);
    POINT at{wx, wy};
    if (::ClientToScreen(window_, &at)) ::SetCursorPos(at.x, at.y);
}

bool Win32Platform::pollEvent(InputEvent& event) {
    if (stopSignals.take()) {
        event = {InputKind::Interrupt, 0, 0};
        return true;
    }
    if (!padsRead_) {
        padsRead_ = true;
        readPads();
    }
    MSG message;
    while (events_.empty() && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    if (audio_ && audio_->takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    if (events_.empty()) {
        padsRead_ = false;
        return false;
    }
    event = events_.front();
    events_.pop_front();
    return true;
}

void Win32Platform::present(const Canvas& frame) {
    // frame_ sets the count, so the canvas must hold at least kWidth x kHeight pixels.
    std::copy(frame.pixels(), frame.pixels() + frame_.size(), frame_.begin());
    if (window_ == nullptr) return;
    const HDC dc = ::GetDC(window_);
    paint(dc);
    ::ReleaseDC(window_, dc);
}

void Win32Platform::paint(HDC dc) {
    RECT client{};
    ::GetClientRect(window_, &client);
    const PictureRect picture = pictureRect();
    // Black bars around the picture.
    const HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    const LONG right = picture.x + picture.w, bottom = picture.y + picture.h;
    const RECT bars[] = {{0, 0, client.right, picture.y},
                         {0, bottom, client.right, client.bottom},
                         {0, picture.y, picture.x, bottom},
                         {right, picture.y, client.right, bottom}};
    for (const RECT& bar : bars)
        if (bar.right > bar.left && bar.bottom > bar.top) ::FillRect(dc, &bar, black);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // rows top down, as the canvas keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Whole pixels: each is repeated, never blended with its neighbours. Any other size is
    // drawn so at the next whole multiple up and smoothed down from there, so that every game
    // pixel comes out the same size.
    const int factor = SharpFactor(picture);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    if (picture.w == kWidth * factor && picture.h == kHeight * factor) {
        ::StretchDIBits(dc, picture.x, picture.y, picture.w, picture.h, 0, 0, kWidth, kHeight, frame_.data(), &info,
                        DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    const HDC sharp = ::CreateCompatibleDC(dc);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(dc, kWidth * factor, kHeight * factor);
    const HGDIOBJ before = ::SelectObject(sharp, bitmap);
    ::SetStretchBltMode(sharp, COLORONCOLOR);
    ::StretchDIBits(sharp, 0, 0, kWidth * factor, kHeight * factor, 0, 0, kWidth, kHeight, frame_.data(), &info,
                    DIB_RGB_COLORS, SRCCOPY);
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchBlt(dc, picture.x, picture.y, picture.w, picture.h, sharp, 0, 0, kWidth * factor, kHeight * factor,
                 SRCCOPY);
    ::SelectObject(sharp, before);
    ::DeleteObject(bitmap);
    ::DeleteDC(sharp);
}

void Win32Platform::dropWaitingInput() {
    MSG message;
    while (::PeekMessageW(&message, window_, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (::PeekMessageW(&message, window_, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
    }
    std::erase_if(events_, [](const InputEvent& e) {
        // Clicks and keys; the moves and the system's own requests stay.
        return e.kind != InputKind::MouseMove && e.kind != InputKind::Close && e.kind != InputKind::Terminate;
    });
}

bool Win32Platform::askNatively(const std::vector<std::string>& lines, bool& yes) {
    std::string question;
    for (const std::string& line : lines) question += (question.empty() ? "" : "\n") + line;
    const int answer = ::MessageBoxW(window_, WideFromSjis(question).c_str(), kName, MB_YESNO | MB_ICONQUESTION);
    dropWaitingInput();
    yes = answer == IDYES;
    return true;
}

bool Win32Platform::enterNameNatively(const std::string& current, std::string& typed) {
    typed = SjisFromWide(RunNameDialog(window_, WideFromSjis("名前入力"), WideFromSjis(current)));
    dropWaitingInput();
    return true;
}

SystemFileChoice Win32Platform::chooseFileInSystemDialog(bool saving, const std::string& folder, std::string& path) {
    std::filesystem::path chosen;
    const SystemFileChoice choice = RunFileDialog(window_, saving, PathFromUtf8(folder), chosen);
    dropWaitingInput();
    if (choice == SystemFileChoice::Chosen) path = Utf8FromPath(chosen);
    return choice;
}

bool Win32Platform::setFullScreen(bool on) {
    if (window_ == nullptr || on == fullScreen_) return window_ != nullptr;
    if (on) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
        const RECT& desktop = monitor.rcMonitor;
        // The desktop keeps its own mode; the picture is scaled by a whole number.
        if (desktop.right - desktop.left < kWidth || desktop.bottom - desktop.top < kHeight) return false;
        ::SetWindowLongPtrW(window_, GWL_STYLE, WS_POPUP | WS_VISIBLE);
        ::SetWindowPos(window_, HWND_TOP, desktop.left, desktop.top, desktop.right - desktop.left,
                       desktop.bottom - desktop.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    } else {
        ::SetWindowLongPtrW(window_, GWL_STYLE, kWindowedStyle | WS_VISIBLE);
        ::SetWindowPos(window_, HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
        placeWindow(::GetDpiForWindow(window_), nullptr);
    }
    fullScreen_ = on;
    ::InvalidateRect(window_, nullptr, FALSE);
    return true;
}

}  // namespace zk
