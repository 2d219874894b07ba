#pragma once
#include <string>
#include <string_view>

namespace zk {

// What a script sees of the game's last frame, for its click and expect lines. Labels and
// texts are Shift-JIS and match with or without their padding blanks.
class ScriptScreen {
public:
    virtual ~ScriptScreen() = default;
    // The centre of a button with this label that would take a click now: drawn enabled on
    // the current menu layer, with no scene transition running.
    virtual bool findLiveButton(std::string_view label, int& x, int& y) = 0;
    // Whether the text was drawn, as a text or as a button's label.
    virtual bool shows(std::string_view text) = 0;
    // The frame's buttons and texts, one a line, as --describe prints them (UTF-8).
    virtual std::string describe() = 0;
};

}  // namespace zk
