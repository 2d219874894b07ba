#pragma once
// The languages the game speaks: Japanese, its own, and those of the catalogues it ships.
#include <array>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::string_view kJapanese = "ja";
inline constexpr std::array<std::string_view, 2> kLanguages = {kJapanese, "en"};

bool SpeaksLanguage(std::string_view code);

// The language a locale name names, as the system spells it ("en_GB.UTF-8", "ja_JP", "en"),
// when the game speaks it; empty when it does not (or for "C" and "POSIX").
std::string LanguageOfLocale(std::string_view locale);

// The language the player's system asks for, from the environment's variables in the order
// gettext reads them: LANGUAGE (a list, "de:en:ja", whose first spoken entry counts), then
// the first of LC_ALL, LC_MESSAGES and LANG that is set. get gives a variable's value or
// null. Empty when the system asks for none the game speaks.
std::string LanguageOfEnvironment(const char* (*get)(const char* name));

}  // namespace zk
