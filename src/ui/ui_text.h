#pragma once
// The texts toolkit calls take. A game text is shown as the current language has it: the
// toolkit looks it up in the catalogue where it draws it, so screens pass the Japanese text
// they always passed. What the game does not own is shown as it stands: a name the player
// typed, or a text made of a catalogue entry and such parts (a Phrase).
#include <initializer_list>
#include <string>
#include <string_view>

namespace zk {

class TextCatalogue;

// A text in the player's language and its catalogue key, the text the Japanese game draws in
// its place (what scripts and the automatic player look for). Shift-JIS.
struct Phrase {
    std::string shown;
    std::string key;
    bool typed = false;  // holds a name the player typed, shown as typed
};

// A name the player typed (or the game gave and kept): never looked up.
inline Phrase Typed(std::string_view name) { return {std::string(name), std::string(name), true}; }

// A game text as the catalogue has it; context picks one of two translations of one text.
Phrase Translated(const TextCatalogue& texts, std::string_view text, std::string_view context = {});

// The pattern's translation with the parts in place of its "%s" placeholders, in order (or
// "%1$s", "%2$s" ... where a translation reorders them); the key is the Japanese pattern
// filled with the parts' keys.
Phrase Filled(const TextCatalogue& texts, std::string_view pattern, std::initializer_list<Phrase> parts,
              std::string_view context = {});

// Two texts side by side.
Phrase operator+(Phrase first, const Phrase& second);

// What a toolkit call draws: a game text to look up, or a Phrase shown as it is.
class UiText {
public:
    UiText() = default;
    UiText(std::string_view text) : key_(text), shown_(text), lookUp_(true) {}
    UiText(const char* text) : UiText(std::string_view(text)) {}
    UiText(const std::string& text) : UiText(std::string_view(text)) {}
    UiText(const Phrase& phrase) : key_(phrase.key), shown_(phrase.shown), typed_(phrase.typed) {}

    // The text the player reads, and its catalogue key.
    std::string_view shownIn(const TextCatalogue& texts) const;
    std::string_view key() const { return key_; }
    bool typed() const { return typed_; }

private:
    std::string_view key_;
    std::string_view shown_;
    bool lookUp_ = false;
    bool typed_ = false;
};

}  // namespace zk
