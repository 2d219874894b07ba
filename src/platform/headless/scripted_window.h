#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/window.h"

namespace zk {

// A players' window that a script plays as well, on the headless platform's clock: the game
// sees exact 40 ms frames counted from clockBase while the window paces them in real time, so
// the same script and clock play the same game as a headless run, byte for byte in its saves.
// The player's own input still counts. The web page's tests use it.
class ScriptedWindow : public WindowPlatform {
public:
    ScriptedWindow(std::unique_ptr<WindowPlatform> window, uint32_t clockBase);

    void setScript(const InputScript& script) { script_.setScript(script); }
    void setScreen(ScriptScreen* screen) override;

    bool ready() const override { return window_->ready(); }
    const char* error() const override { return window_->error(); }
    int scale() const override { return window_->scale(); }
    int largestScale() const override { return window_->largestScale(); }
    void setScale(int scale) override { window_->setScale(scale); }
    void setPictureFit(PictureFit fit) override { window_->setPictureFit(fit); }
    void moveCursor(int x, int y) override {
        script_.moveCursor(x, y);
        window_->moveCursor(x, y);
    }
    SettingsStore& settingsStore() override { return window_->settingsStore(); }
    void run(const std::function<bool()>& frame, const std::function<void()>& leave) override {
        window_->run(frame, leave);
    }

    uint32_t ticks() override { return script_.ticks(); }
    int localMillisecond() override { return script_.localMillisecond(); }
    void sleep(uint32_t milliseconds) override;
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    // The game's clock moves by the script's exact frames; the window waits as long, so that a
    // player watching sees the game at its pace.
    void finishFrame(const Canvas& frame, bool show, uint32_t frameStart) override;
    void startTextInput(int x, int y, int w, int h) override;
    void stopTextInput() override;
    void noteQuestion(const std::vector<std::string>& lines) override;
    bool takeFileAnswer(std::string& path) override;
    SystemFileChoice chooseFileInSystemDialog(bool saving, const std::string& folder, std::string& path) override {
        return window_->chooseFileInSystemDialog(saving, folder, path);
    }
    void cancelFileChoice() override { window_->cancelFileChoice(); }
    void fileExported(const std::string& path) override { window_->fileExported(path); }
    bool setFullScreen(bool on) override { return window_->setFullScreen(on); }
    AudioDevice& audio() override { return window_->audio(); }

private:
    std::unique_ptr<WindowPlatform> window_;
    HeadlessPlatform script_;  // the script's player and the game's clock
    bool failureTold_ = false;
};

}  // namespace zk
