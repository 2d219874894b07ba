/*
 * Hands the lines of a script to the game through the queues of ScriptedAnswers. play goes on from
 * next_ and stops at the first line that is not yet due or still waits for the screen, so one
 * frame may take several lines. takeEffect fills the queues, and the take functions empty them
 * from the front.
 */
#include "platform/headless/script_player.h"

#include "core/sjis.h"

namespace zk {
namespace {

template <typename T>
bool TakeFront(std::deque<T>& queue, T& out) {
    // An empty queue leaves out as it was.
    if (queue.empty()) return false;
    out = std::move(queue.front());
    queue.pop_front();
    return true;
}

}  // namespace

bool ScriptedAnswers::takeEvent(InputEvent& event) { return TakeFront(events, event); }
bool ScriptedAnswers::takeAnswer(bool& yes) { return TakeFront(answers, yes); }
bool ScriptedAnswers::takeText(std::string& text) { return TakeFront(texts, text); }
bool ScriptedAnswers::takeFile(std::string& path) { return TakeFront(files, path); }

void ScriptPlayer::setScript(const InputScript& script) {
    script_ = script.inputs;
    next_ = 0;
    playedFrame_ = -1;
    lastEffect_ = 0;
    waitingSince_ = -1;
    failure_.clear();
}

void ScriptPlayer::play(int frame, ScriptedAnswers& out) {
    if (frame == playedFrame_) return;
    playedFrame_ = frame;
    while (next_ < script_.size() && failure_.empty()) {
        const ScriptedInput& line = script_[next_];
        // If the line before took effect in frame 43, "+5" is due in frame 48, even if that line
        // was itself due in 40. On the first line it counts from frame 0.
        const int due = line.relative ? lastEffect_ + line.frame : line.frame;
        if (due > frame) return;
        if (waitingSince_ < 0) waitingSince_ = frame;
        if (!takeEffect(line, out)) {
            // The wait counts from the first frame in which the line was tried: from 100, it fails
            // in 350. A set failure_ keeps the loop above from running again until setScript
            // clears it.
            if (frame - waitingSince_ >= kScriptWaitFrames) {
                const char* what = line.kind == ScriptedInput::Kind::Click ? "no live button" : "no text";
                failure_ = "line " + std::to_string(line.line) + ": " + what + " \"" + SjisToUtf8(line.text) +
                           "\" within " + std::to_string(kScriptWaitFrames) + " frames";
            }
            return;
        }
        lastEffect_ = frame;
        waitingSince_ = -1;
        ++next_;
    }
}

bool ScriptPlayer::takeEffect(const ScriptedInput& line, ScriptedAnswers& out) {
    switch (line.kind) {
    case ScriptedInput::Kind::Event: out.events.push_back(line.event); return true;
    case ScriptedInput::Kind::Answer: out.answers.push_back(line.answer); return true;
    case ScriptedInput::Kind::Text: out.texts.push_back(line.text); return true;
    case ScriptedInput::Kind::File: out.files.push_back(line.text); return true;
    case ScriptedInput::Kind::Click: {
        int x = 0, y = 0;
        // Without a screen the line waits like one whose button is absent, and fails in the same
        // way.
        if (screen_ == nullptr || !screen_->findLiveButton(line.text, x, y)) return false;
        // The move goes ahead of the press in the queue, so the game learns the position first.
        out.events.push_back({InputKind::MouseMove, x, y});
        out.events.push_back({InputKind::LeftDown, x, y});
        return true;
    }
    case ScriptedInput::Kind::Expect: return screen_ != nullptr && screen_->shows(line.text);
    }
    return false;
}

}  // namespace zk
