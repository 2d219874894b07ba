#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zk {

// What the player types for a screen that takes text with an on-screen keyboard of its own
// (the file chooser's name, the commander's name): the platform's text input, which the
// desktop's input method composes into, runs while such a screen shows its field.
class TypedText {
public:
    explicit TypedText(Platform& platform) : platform_(platform) {}

    // The platform's typing and Backspaces, handed on by the frame loop.
    void add(const InputEvent& event);
    // A screen that takes text calls this every frame its field shows, at (x, y), w x h.
    void takeTextAt(int x, int y, int w, int h);
    // One key's typing: a whole character (Shift-JIS), or a Backspace.
    struct Typed {
        std::string character;  // empty for a Backspace
        bool backspace() const { return character.empty(); }
    };
    // What was typed since the last frame, in order; taken once.
    std::vector<Typed> take();
    // After the scene's frame: the text input starts for a field that came and stops once no
    // field is shown; what no screen took is dropped.
    void endFrame();

private:
    Platform& platform_;
    std::vector<Typed> typed_;
    std::string composing_;  // what the input method still composes, which Backspace edits
    bool wanted_ = false;    // a field showed this frame
    bool taking_ = false;    // the platform's text input runs for it
};

// A typed character as the on-screen keyboard of kana spells it: hiragana become katakana,
// as an input method gives them unconverted. Others stay as they are.
std::string AsKatakana(const std::string& sjis);
// The same for a keyboard of letters and digits: the full-width ones an input method gives
// become the plain ones.
std::string AsPlainLetter(const std::string& sjis);

}  // namespace zk
