#pragma once
#include <string>

namespace zk {

// The language the player's system shows its own texts in, when the game speaks it ("ja",
// "en"); empty otherwise. Linux reads the locale's variables, Windows the user's UI language.
std::string SystemLanguage();

}  // namespace zk
