#pragma once
#include <memory>
#include <string>

#include "platform/headless/script_player.h"
#include "platform/window.h"

namespace zk {

// A players' window that a script plays as well, on the headless platform's clock: the game
// sees exact 40 ms frames counted from clockBase while the window paces them in real time, so
// the same script and clock play the same game as a headless run, byte for byte in its saves.
// The player's own input still counts. The web page's tests use it.
class ScriptedWindow : public WindowPlatform {
public:
    ScriptedWindow(std::unique_ptr<WindowPlatform> window, uint32_t clockBase)
        : window_(std::move(window)), clockBase_(clockBase) {}

    void setScript(const InputScript& script) { player_.setScript(script); }
    void setScreen(ScriptScreen* screen) override {
        player_.setScreen(screen);
        window_->setScreen(screen);
    }

    bool ready() const override { return window_->ready(); }
    const char* error() const override { return window_->error(); }
    int scale() const override { return window_->scale(); }
    void run(const std::function<bool()>& frame, const std::function<void()>& leave) override {
        window_->run(frame, leave);
    }

    uint32_t ticks() override { return ticks_; }
    int localMillisecond() override { return static_cast<int>((clockBase_ + ticks_) % 1000); }
    void sleep(uint32_t milliseconds) override;
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    bool askYesNo(const std::string& question, const std::string& caption) override;
    std::string askName(const std::string& caption, const std::string& current) override;
    bool takeFileAnswer(std::string& path) override;
    bool chooseFile(bool forSaving) override { return window_->chooseFile(forSaving); }
    void fileExported(const std::string& path) override { window_->fileExported(path); }
    bool setFullScreen(bool on) override { return window_->setFullScreen(on); }
    AudioDevice& audio() override { return window_->audio(); }

private:
    std::unique_ptr<WindowPlatform> window_;
    uint32_t clockBase_;
    uint32_t ticks_ = 0;
    int framesPresented_ = 0;
    bool failureTold_ = false;
    ScriptPlayer player_;
    ScriptedAnswers pending_;
};

}  // namespace zk
