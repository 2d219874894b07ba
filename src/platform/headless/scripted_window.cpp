#include "platform/headless/scripted_window.h"

#include <cstdio>

namespace zk {

void ScriptedWindow::sleep(uint32_t milliseconds) {
    ticks_ += milliseconds;
    window_->sleep(milliseconds);
}

bool ScriptedWindow::pollEvent(InputEvent& event) {
    player_.play(framesPresented_, pending_);
    if (!player_.failure().empty() && !failureTold_) {
        // The window stays for the player; whoever runs the script reads why it stopped.
        std::fprintf(stderr, "zarukmoa: the input script stopped: %s\n", player_.failure().c_str());
        failureTold_ = true;
    }
    return pending_.takeEvent(event) || window_->pollEvent(event);
}

void ScriptedWindow::present(const Canvas& frame) {
    ++framesPresented_;
    window_->present(frame);
}

bool ScriptedWindow::askYesNo(const std::string& question, const std::string& caption) {
    bool yes = false;
    return pending_.takeAnswer(yes) ? yes : window_->askYesNo(question, caption);
}

std::string ScriptedWindow::askName(const std::string& caption, const std::string& current) {
    std::string text;
    return pending_.takeText(text) ? text : window_->askName(caption, current);
}

bool ScriptedWindow::takeFileAnswer(std::string& path) {
    return pending_.takeFile(path) || window_->takeFileAnswer(path);
}

}  // namespace zk
