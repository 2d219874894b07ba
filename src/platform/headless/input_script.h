#pragma once
#include <istream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zk {

// One line of a headless input script: "<frame> move <x> <y>", "<frame> left",
// "<frame> right", "<frame> key NAME" (F1, F2, F4, F5, F11, Alt+Enter, Enter, Escape, Space,
// Tab, Shift+Tab, Up, Down, Left, Right, Backspace), "<frame> close", "<frame> answer yes|no" (the answer to
// the next question), "<frame> text <utf-8 text>" (what the next name entry types),
// "<frame> file <path>" (the answer to the next file choice),
// "<frame> click <label>" (waits for the button, then clicks it) and "<frame> expect <text>"
// (waits until the text is drawn), and a game pad's "<frame> pad stick X Y" (the left stick
// held at X, Y, each -1 to 1), "<frame> pad up|down|left|right|none" (the pad held that way)
// and "<frame> pad A|B|Start" (a press). "+N" in place of the frame means N frames after the
// line before took effect.
struct ScriptedInput {
    enum class Kind { Event, Answer, Text, File, Click, Expect, Pad };
    int line = 0;  // in the file, for messages
    int frame = 0;
    bool relative = false;  // frame counts from the frame the line before took effect
    Kind kind = Kind::Event;
    InputEvent event;
    bool answer = false;
    std::string text;  // Shift-JIS: the typed name, the button's label or the awaited text; a file's path as written
    float padX = 0;    // a pad line's stick, or its text names what it holds or presses
    float padY = 0;
};

struct InputScript {
    std::vector<ScriptedInput> inputs;  // in file order
    std::string error;                  // "line N: ..." for the first malformed line
};

// Parses a whole script. Blank lines and lines starting with '#' are skipped.
InputScript ParseInputScript(std::istream& in);

}  // namespace zk
