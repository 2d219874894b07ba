#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/touch_gestures.h"
#include "platform/web/web_audio.h"
#include "platform/window.h"

namespace zk {

// The players' platform in a web browser: the page's canvas (kept at 4:3 with sharp pixels by
// the page), the mouse and touch through the page's pointer events, the keys through
// emscripten's html5.h, Web Audio, and the player's files as downloads and the browser's file
// picker. The browser drives the frames.
class WebPlatform : public WindowPlatform {
public:
    WebPlatform();
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Not ready outside a page (the program under node serves --headless only).
    bool ready() const override { return ready_; }
    const char* error() const override { return error_.c_str(); }
    int scale() const override { return 1; }
    // Calls frame from the browser's animation frames, 40 ms apart, and returns at once: the
    // browser keeps the program running.
    void run(const std::function<bool()>& frame, const std::function<void()>& leave) override;
    // The page shows its tests what the last frame drew (page_events.cpp).
    void setScreen(ScriptScreen* screen) override { screen_ = screen; }
    ScriptScreen* screen() const { return screen_; }

    uint32_t ticks() override;
    int localMillisecond() override;
    // The browser paces the frames: the next one is due when the rest of this one is over.
    void sleep(uint32_t milliseconds) override;
    // A shown frame ends the browser's animation frame, and the next is due 40 ms after it
    // was; the frames a faster battle does not show run in the same animation frame.
    void finishFrame(const Canvas& frame, bool show, uint32_t frameStart) override;
    // The settings last in the browser's local storage.
    SettingsStore& settingsStore() override { return settings_; }
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    // The game's name field takes its text from a hidden input of the page's, placed over the
    // field, so that phone keyboards and input methods type into it.
    void startTextInput(int x, int y, int w, int h) override;
    void stopTextInput() override;
    // The page's text field takes the keyboard's text now: Space types.
    bool typing() const { return typing_; }
    bool takeFileAnswer(std::string& path) override;
    // An export is written in the memory's own folder and handed over as a download; a file
    // to load comes from the browser's file picker, later.
    SystemFileChoice chooseFileInSystemDialog(bool saving, const std::string& folder, std::string& path) override;
    void cancelFileChoice() override;
    void fileExported(const std::string& path) override;
    bool setFullScreen(bool on) override;
    AudioDevice& audio() override { return audio_; }

    // The browser's events, from html5.h and the page (page_events.cpp).
    void push(const InputEvent& event) { events_.push_back(event); }
    TouchGestures& touch() { return touch_; }
    WebAudio& sound() { return audio_; }
    void fullScreenChanged(bool on);
    void pageHides();

private:
    // The settings as the page's local storage keeps them.
    class StoredSettings : public KeptSettings {
    public:
        StoredSettings() : KeptSettings(stderr) {}

    protected:
        bool readText(std::string& text, std::string& why) override;
        bool writeText(const std::string& text) override;
        std::string where() const override { return "the browser's stored settings"; }
    };

    void animationFrame();
    static void AnimationFrame(void* self) { static_cast<WebPlatform*>(self)->animationFrame(); }

    bool ready_ = false;
    ScriptScreen* screen_ = nullptr;
    std::string error_;
    std::deque<InputEvent> events_;
    std::vector<InputEvent> gestures_;
    TouchGestures touch_;
    WebAudio audio_;
    std::vector<uint32_t> rgba_;
    std::function<bool()> frame_;
    std::function<void()> leave_;
    double frameStart_ = 0;  // when the frame running now was due
    double frameBegan_ = 0;  // when the browser ran it
    double frameDue_ = 0;
    bool fullScreen_ = false;
    bool shown_ = false;  // the animation frame has shown a game frame
    bool typing_ = false;
    StoredSettings settings_;
};

}  // namespace zk
