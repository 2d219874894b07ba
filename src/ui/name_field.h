#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zk {

// What the game's own name entry holds while the player types: the committed name
// (Shift-JIS, never longer than the record holds), what the input method is still
// composing, and whether the whole name is selected, as a system's name field opens with
// it selected so that the first key typed replaces it.
class NameField {
public:
    NameField(std::string_view current, size_t maxBytes);

    // Text the platform committed: it replaces the selection, then as much of it as fits is
    // taken, on whole characters. False when some of it was refused.
    bool commit(std::string_view sjis);
    // What the input method composes now; empty once it committed or gave up.
    void compose(std::string_view sjis) { composing_ = sjis; }
    // Backspace: the selection goes, else the last character.
    void eraseLast();

    const std::string& text() const { return text_; }
    const std::string& composing() const { return composing_; }
    bool selected() const { return selected_; }
    size_t maxBytes() const { return maxBytes_; }

private:
    std::string text_;
    std::string composing_;
    size_t maxBytes_;
    bool selected_;
};

}  // namespace zk
