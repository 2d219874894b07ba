/*
 * Settles on a language by cutting each locale name to its lower-case first part and keeping it
 * only if kLanguages holds it; an empty string stands for no match.
 */
#include "core/language.h"

#include <algorithm>
#include <cctype>

namespace zk {

bool SpeaksLanguage(std::string_view code) {
    return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
}

std::string LanguageOfLocale(std::string_view locale) {
    // The language is the locale's first part: "en" of "en_GB.UTF-8@euro".
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return SpeaksLanguage(code) ? code : std::string();
}

std::string LanguageOfEnvironment(const char* (*get)(const char* name)) {
    if (const char* list = get("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const std::string code = LanguageOfLocale(rest.substr(0, colon));
            // An unspoken entry is passed over: in "de:en:ja" the "de" comes back empty and "en"
            // is returned.
            if (!code.empty()) return code;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = get(name);
        // The first variable with a value decides, spoken or not: LC_ALL=de gives an empty result
        // whatever LANG holds.
        if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
    }
    return {};
}

}  // namespace zk
