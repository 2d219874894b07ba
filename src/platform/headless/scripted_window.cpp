/*
 * Joins a script and a real window into one platform. The game's time comes from script_ alone,
 * while pictures, sleeps and text entry go to both. Events and file answers are asked of the
 * script first and of the window only when it has none.
 */
#include "platform/headless/scripted_window.h"

#include <cstdio>

namespace zk {

ScriptedWindow::ScriptedWindow(std::unique_ptr<WindowPlatform> window, uint32_t clockBase)
    : window_(std::move(window)) {
    script_.setClockBase(clockBase);
}

void ScriptedWindow::finishFrame(const Canvas& frame, bool show, uint32_t frameStart) {
    // The game's clock waits out every frame; the window, the ones it shows, as long.
    const uint32_t ended = script_.ticks();
    script_.finishFrame(frame, show, frameStart);
    // A frame that is not shown moves the game's clock but costs the window no waiting.
    if (!show) return;
    window_->present(frame);
    // With the clock at 1000 before script_.finishFrame and 1040 after it, the window sleeps 40
    // ms. The unsigned difference also holds when the counter wraps.
    window_->sleep(script_.ticks() - ended);
}

void ScriptedWindow::setScreen(ScriptScreen* screen) {
    script_.setScreen(screen);
    window_->setScreen(screen);
}

void ScriptedWindow::sleep(uint32_t milliseconds) {
    script_.sleep(milliseconds);
    window_->sleep(milliseconds);
}

bool ScriptedWindow::pollEvent(InputEvent& event) {
    const bool scripted = script_.pollEvent(event);
    // The failure text stays set while polling goes on, so the flag keeps it to one message.
    if (!script_.scriptFailure().empty() && !failureTold_) {
        // The window stays for the player; whoever runs the script reads why it stopped.
        std::fprintf(stderr, "zarukmoa: the input script stopped: %s\n", script_.scriptFailure().c_str());
        failureTold_ = true;
    }
    return scripted || window_->pollEvent(event);
}

void ScriptedWindow::present(const Canvas& frame) {
    script_.present(frame);
    window_->present(frame);
}

void ScriptedWindow::startTextInput(int x, int y, int w, int h) {
    script_.startTextInput(x, y, w, h);
    window_->startTextInput(x, y, w, h);
}

void ScriptedWindow::stopTextInput() {
    script_.stopTextInput();
    window_->stopTextInput();
}

void ScriptedWindow::noteQuestion(const std::vector<std::string>& lines) {
    script_.noteQuestion(lines);
    window_->noteQuestion(lines);
}

bool ScriptedWindow::takeFileAnswer(std::string& path) {
    return script_.takeFileAnswer(path) || window_->takeFileAnswer(path);
}

}  // namespace zk
