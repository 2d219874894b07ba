/*
 * Runs the game without a window, on a simulated clock and queued input. The first poll of each
 * frame plays the script lines that are due, answers a question or name field that is up, and
 * reads the pad; all three feed one event queue, which the polls then drain. Finishing a frame
 * advances the frame count the script goes by, and sleeps the clock to the frame's deadline.
 */
#include "platform/headless/headless_platform.h"

#include "core/sjis.h"

namespace zk {

void HeadlessPlatform::setScript(const InputScript& script) {
    script_ = script.inputs;
    next_ = 0;
    // No frame has this number, so the next poll plays the new script even if the current frame
    // was already polled. The frame count itself runs on, and input already queued stays.
    scriptFrame_ = -1;
    lastEffect_ = 0;
    waitingSince_ = -1;
    scriptFailure_.clear();
}

void HeadlessPlatform::playScript() {
    const int frame = framesRun_;
    while (next_ < script_.size() && scriptFailure_.empty()) {
        const ScriptedInput& line = script_[next_];
        // A relative line counts from the line before it: with 5 after an effect in frame 10, it
        // is due in frame 15. An absolute line whose frame has passed is due at once.
        const int due = line.relative ? lastEffect_ + line.frame : line.frame;
        if (due > frame) return;
        // Patience runs from the first try, not from the due frame: a line first tried in frame
        // 100 fails in frame 350.
        if (waitingSince_ < 0) waitingSince_ = frame;
        if (!takeEffect(line)) {
            if (frame - waitingSince_ >= kScriptWaitFrames) {
                const char* what = line.kind == ScriptedInput::Kind::Click ? "no live button" : "no text";
                scriptFailure_ = "line " + std::to_string(line.line) + ": " + what + " \"" +
                                 ShortForMessage(SjisToUtf8(line.text)) + "\" within " +
                                 std::to_string(kScriptWaitFrames) + " frames";
            }
            // next_ stays put, so this line is tried again next frame and no later line overtakes
            // it.
            return;
        }
        lastEffect_ = frame;
        waitingSince_ = -1;
        ++next_;
    }
}

bool HeadlessPlatform::takeEffect(const ScriptedInput& line) {
    switch (line.kind) {
    case ScriptedInput::Kind::Event: immediate_.push_back(line.event); return true;
    case ScriptedInput::Kind::Answer: answers_.push_back(line.answer); return true;
    case ScriptedInput::Kind::Text: texts_.push_back(line.text); return true;
    case ScriptedInput::Kind::File: files_.push_back(line.text); return true;
    case ScriptedInput::Kind::Click: {
        int x = 0, y = 0;
        if (screen_ == nullptr || !screen_->findLiveButton(line.text, x, y)) return false;
        immediate_.push_back({InputKind::MouseMove, x, y});
        immediate_.push_back({InputKind::LeftDown, x, y});
        return true;
    }
    case ScriptedInput::Kind::Expect: return screen_ != nullptr && screen_->shows(line.text);
    case ScriptedInput::Kind::Pad:
        if (line.text == "stick") {
            pad_.stickX = line.padX;
            pad_.stickY = line.padY;
        } else if (line.text == "A" || line.text == "B" || line.text == "Start") {
            (line.text == "A" ? pad_.a : line.text == "B" ? pad_.b : pad_.start) = true;
        } else {
            // A direction replaces the one held before, and a word that matches none of the four
            // releases them all.
            pad_.up = line.text == "up";
            pad_.down = line.text == "down";
            pad_.left = line.text == "left";
            pad_.right = line.text == "right";
        }
        return true;
    }
    return false;
}

bool HeadlessPlatform::pollEvent(InputEvent& event) {
    // The lines of this frame take effect together, so its answers and typed names are ready
    // before its events are handled.
    if (scriptFrame_ != framesRun_) {
        scriptFrame_ = framesRun_;
        playScript();
        answerWhatIsAsked();
        readPad();
    }
    // The end of a piece goes ahead of the queued input.
    if (audio().takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    if (!immediate_.empty()) {
        event = immediate_.front();
        immediate_.pop_front();
        // Followed as moves are handed out, so that the pad's next reading starts from where the
        // script or a test left the cursor.
        if (event.kind == InputKind::MouseMove) cursor_ = {event.x, event.y};
        return true;
    }
    return false;
}

void HeadlessPlatform::present(const Canvas&) {
    // The cost passes before the pacer looks at the clock, so it comes out of the frame's sleep: a
    // cost of 15 ms leaves 25 of the 40.
    ticks_ += presentCost_;
    ++framesPresented_;
}

void HeadlessPlatform::finishFrame(const Canvas& frame, bool show, uint32_t frameStart) {
    if (show) present(frame);
    ++framesRun_;
    sleep(pacer_.waitFor(frameStart, ticks_));
}

void HeadlessPlatform::answerWhatIsAsked() {
    int x = 0, y = 0;
    // The answer stays queued until its button is live, so it may be given well before the
    // question appears.
    if (!answers_.empty() && screen_ != nullptr &&
        screen_->findLiveButton(answers_.front() ? "はい" : "いいえ", x, y)) {
        answers_.pop_front();
        immediate_.push_back({InputKind::MouseMove, x, y});
        immediate_.push_back({InputKind::LeftDown, x, y});
    }
    // typed_ limits each opened field to one text; further texts wait for the next startTextInput.
    if (typing_ && !typed_ && !texts_.empty()) {
        const std::string text = texts_.front();
        texts_.pop_front();
        typed_ = true;
        // Typing replaces the selected name; with nothing to type, Backspace clears it.
        immediate_.push_back(text.empty() ? InputEvent{InputKind::KeyBackspace, 0, 0, ""}
                                          : InputEvent{InputKind::TextInput, 0, 0, text});
        immediate_.push_back({InputKind::KeyEnter, 0, 0});
    }
}

void HeadlessPlatform::readPad() {
    std::vector<InputEvent> events;
    // The period is fixed, so a pad script moves the cursor by the same amount on every run,
    // whatever the clock was set to.
    gamePad_.update(pad_, FramePacer::kFrameMilliseconds, cursor_.first, cursor_.second, events);
    immediate_.insert(immediate_.end(), events.begin(), events.end());
    // Releasing the buttons here lets the next script line press the same one again; the stick and
    // the directions stay held.
    pad_.a = pad_.b = pad_.start = false;
}

void HeadlessPlatform::startTextInput(int, int, int, int) {
    ++textFieldsOpened_;
    typing_ = true;
    typed_ = false;
}

void HeadlessPlatform::noteQuestion(const std::vector<std::string>& lines) {
    std::string question;
    for (const std::string& line : lines) question += (question.empty() ? "" : " ") + line;
    questions_.push_back(question);
}

bool HeadlessPlatform::takeFileAnswer(std::string& path) {
    // With nothing queued, path is left as it was.
    if (files_.empty()) return false;
    path = files_.front();
    files_.pop_front();
    return true;
}

void HeadlessPlatform::setScale(int scale) { scale_ = scale < 1 ? 1 : scale > largestScale_ ? largestScale_ : scale; }

bool HeadlessPlatform::setFullScreen(bool on) {
    // Only entering full screen can be refused; leaving it succeeds.
    if (on && refuseFullScreen_) return false;
    fullScreen_ = on;
    return true;
}

}  // namespace zk
