#pragma once
// The keys of the commander creation's name keyboard. What they say is what the player
// types into a name, so they are no texts of the game to translate: each language has its
// own keyboard.
#include <array>
#include <span>

namespace zk {

class TextCatalogue;

// A row holds ten places, 20 pixels apart, with a gap of 40 pixels after the fifth; empty
// places stay empty.
struct KeyRow {
    int y;
    std::array<const char*, 10> keys;
};

constexpr int KeyX(int place) { return place < 5 ? 40 + 20 * place : 160 + 20 * (place - 5); }

// Japanese has the kana: the gojūon on the left, voiced and small kana on the right. The
// other languages have the alphabet in the same places: capitals on the left, small letters
// on the right.
std::span<const KeyRow> NameKeyboard(const TextCatalogue& texts);

}  // namespace zk
