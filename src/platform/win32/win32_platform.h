#pragma once
#include <windows.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture_fit.h"
#include "platform/win32/mci_audio.h"
#include "platform/win32/xinput_pads.h"
#include "platform/window.h"

namespace zk {

// The players' platform on Windows, on the Win32 API alone.
class Win32Platform : public WindowPlatform {
public:
    Win32Platform(int scale, PictureFit fit, SettingsStore& store);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    bool ready() const override { return window_ != nullptr; }
    const char* error() const override { return error_.c_str(); }
    int scale() const override { return scale_; }
    int largestScale() const override;
    void setScale(int scale) override;
    void setPictureFit(PictureFit fit) override;
    SettingsStore& settingsStore() override { return store_; }

    uint32_t ticks() override { return ::GetTickCount(); }
    int localMillisecond() override;
    void sleep(uint32_t milliseconds) override { ::Sleep(milliseconds); }
    // Ctrl+C and Ctrl+Break in the console the game was started from arrive as Interrupt; a
    // game pad's moves and presses come first in each frame.
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    // The system's message box, and the name dialog its input method types into.
    bool askNatively(const std::vector<std::string>& lines, bool& yes) override;
    bool enterNameNatively(const std::string& current, std::string& typed) override;
    // The system's open and save dialogs.
    SystemFileChoice chooseFileInSystemDialog(bool saving, const std::string& folder, std::string& path) override;
    bool setFullScreen(bool on) override;
    void moveCursor(int x, int y) override;
    // The characters typed while a screen's own keyboard takes text, the input method's too.
    void startTextInput(int /*x*/, int /*y*/, int /*w*/, int /*h*/) override { typing_ = true; }
    void stopTextInput() override { typing_ = false; }
    AudioDevice& audio() override { return *audio_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void push(InputKind kind, LPARAM position);
    // What the pads did since the last frame, as input; the system's pointer follows them.
    void readPads();
    void paint(HDC dc);
    // Drops the clicks and keys that waited while a dialog held the game still.
    void dropWaitingInput();
    // Where the picture lies in the client area.
    PictureRect pictureRect() const;
    // Sizes the window for a monitor of the given dots per inch, in whole-number steps of its
    // pixels, and centres it in the work area, or at the place the system suggests.
    void placeWindow(UINT dpi, const RECT* suggested);

    int wantedScale_;  // the player's factor, in steps of the display's scaling
    int scale_;
    PictureFit fit_;
    SettingsStore& store_;
    std::string error_;
    HWND window_ = nullptr;
    bool fullScreen_ = false;
    std::vector<uint32_t> frame_;
    std::deque<InputEvent> events_;
    std::unique_ptr<MciAudio> audio_;
    XInputPads pads_;
    GamePad gamePad_;
    bool typing_ = false;
    wchar_t highSurrogate_ = 0;  // the first half of a character beyond the basic plane
    bool padsRead_ = false;      // in this frame's polling
    DWORD padsReadAt_ = 0;
    int cursorX_ = 0;  // where the pointer is, in the game's pixels
    int cursorY_ = 0;
};

}  // namespace zk
