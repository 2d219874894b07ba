/*
 * Gives "ja" or "en" for the Windows user's interface language, an empty string for others.
 */
#include "platform/os/system_language.h"

#include <windows.h>

namespace zk {

std::string SystemLanguage() {
    switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
    case LANG_JAPANESE: return "ja";
    case LANG_ENGLISH: return "en";
    default: return {};
    }
}

}  // namespace zk
