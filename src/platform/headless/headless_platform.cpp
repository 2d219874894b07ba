#include "platform/headless/headless_platform.h"

#include <algorithm>

namespace zk {

void HeadlessPlatform::setScript(const InputScript& script) {
    events_.clear();
    replies_.clear();
    for (const ScriptedInput& input : script.inputs)
        (input.kind == ScriptedInput::Kind::Event ? events_ : replies_).push_back(input);
    // A script may list frames out of order; within a frame, file order holds.
    const auto byFrame = [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; };
    std::stable_sort(events_.begin(), events_.end(), byFrame);
    std::stable_sort(replies_.begin(), replies_.end(), byFrame);
    eventPos_ = replyPos_ = 0;
}

bool HeadlessPlatform::pollEvent(InputEvent& event) {
    // Answers and typed names of this frame are ready before its events are handled.
    for (; replyPos_ < replies_.size() && replies_[replyPos_].frame <= framesPresented_; ++replyPos_) {
        const ScriptedInput& reply = replies_[replyPos_];
        if (reply.kind == ScriptedInput::Kind::Answer) answers_.push_back(reply.answer);
        else texts_.push_back(reply.text);
    }
    if (audio().takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    if (!immediate_.empty()) {
        event = immediate_.front();
        immediate_.pop_front();
        return true;
    }
    if (eventPos_ < events_.size() && events_[eventPos_].frame <= framesPresented_) {
        event = events_[eventPos_++].event;
        return true;
    }
    return false;
}

void HeadlessPlatform::present(const Canvas&) { ++framesPresented_; }

bool HeadlessPlatform::askYesNo(const std::string& question, const std::string&) {
    questions_.push_back(question);
    if (answers_.empty()) return false;  // nobody to answer: keep the game running
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

std::string HeadlessPlatform::askName(const std::string& caption, const std::string& current) {
    nameCaptions_.push_back(caption);
    if (texts_.empty()) return current;
    std::string text = texts_.front();
    texts_.pop_front();
    return text;
}

bool HeadlessPlatform::setFullScreen(bool on) {
    if (on && refuseFullScreen_) return false;
    fullScreen_ = on;
    return true;
}

}  // namespace zk
