#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/headless/input_script.h"
#include "platform/platform.h"
#include "platform/script_screen.h"

namespace zk {

// What a script has handed the game and the game has not yet taken: input for the next
// frame, the answers to the next questions, the names the next name entries type and the
// files the next file choices take.
struct ScriptedAnswers {
    std::deque<InputEvent> events;
    std::deque<bool> answers;
    std::deque<std::string> texts;
    std::deque<std::string> files;

    bool takeEvent(InputEvent& event);
    bool takeAnswer(bool& yes);
    bool takeText(std::string& text);
    bool takeFile(std::string& path);
};

// Plays an input script, in file order: each line waits for its frame (frame 0 is the first
// frame run) and for the line before it. Click and expect lines look at the screen.
class ScriptPlayer {
public:
    static constexpr int kScriptWaitFrames = 250;

    void setScript(const InputScript& script);
    void setScreen(ScriptScreen* screen) { screen_ = screen; }
    // Applies the lines due in this frame, once per frame, so that its answers and typed
    // names are ready before its events are handled.
    void play(int frame, ScriptedAnswers& out);
    // Every line has taken effect.
    bool playedOut() const { return next_ >= script_.size(); }
    // Why the script stopped: a click or expect line that waited in vain. Empty while all is well.
    const std::string& failure() const { return failure_; }

private:
    // False while a click or expect line still waits for the screen.
    bool takeEffect(const ScriptedInput& line, ScriptedAnswers& out);

    std::vector<ScriptedInput> script_;
    size_t next_ = 0;        // the first line that has not taken effect
    int playedFrame_ = -1;   // the frame the script was last played for
    int lastEffect_ = 0;     // the frame in which the line before next_ took effect
    int waitingSince_ = -1;  // the frame from which next_ has been waiting, -1 if not
    std::string failure_;
    ScriptScreen* screen_ = nullptr;
};

}  // namespace zk
