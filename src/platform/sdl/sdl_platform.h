#pragma once
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_pads.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/window.h"

namespace zk {

// The players' platform on Linux, through SDL2.
class SdlPlatform : public WindowPlatform {
public:
    // scale shows the window at scale times 640 x 480; the game always draws 640 x 480. The
    // settings last in store (which must outlive the platform), or for the run alone.
    explicit SdlPlatform(int scale = 1, PictureFit fit = PictureFit::WholeSteps, SettingsStore* store = nullptr);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Not ready also when no display is reachable and SDL could only draw off screen.
    bool ready() const override { return picture_ != nullptr; }
    const char* error() const override { return error_.c_str(); }
    int scale() const override { return scale_; }
    int largestScale() const override;
    void setScale(int scale) override;
    void setPictureFit(PictureFit fit) override;
    SettingsStore& settingsStore() override { return store_ ? *store_ : Platform::settingsStore(); }

    uint32_t ticks() override { return SDL_GetTicks(); }
    int localMillisecond() override;
    void sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }
    // Ctrl+C arrives as InputKind::Interrupt, SIGTERM and SIGHUP as Terminate; a second copy's
    // call brings the window forward. A game pad's moves and presses come first in each frame.
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    // Typing through SDL's text input, so that the desktop's input method composes Japanese.
    void startTextInput(int x, int y, int w, int h) override;
    void stopTextInput() override;
    void moveCursor(int x, int y) override;
    bool setFullScreen(bool on) override;
    // Only once ready(): a platform without a window opens no sound device either.
    AudioDevice& audio() override { return *audio_; }

private:
    void centreWindow();
    void showWindow();
    // The game's input for an SDL event; false for one the game does not take.
    bool translate(const SDL_Event& e, InputEvent& event);
    bool translateKey(const SDL_KeyboardEvent& key, InputEvent& event);
    // What the pads did since the last frame, as input; the system's pointer follows them.
    void readPads();

    int scale_;
    SettingsStore* store_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlPicture> picture_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlPads> pads_;
    GamePad gamePad_;
    std::deque<InputEvent> padEvents_;
    bool padsRead_ = false;  // in this frame's polling
    uint32_t padsReadAt_ = 0;
    int cursorX_ = 0;  // where the pointer is, in the game's pixels
    int cursorY_ = 0;
};

}  // namespace zk
