/*
 * Hands LanguageOfEnvironment a getenv lookup, which gives null for an unset variable.
 */
#include "platform/os/system_language.h"

#include <cstdlib>

#include "core/language.h"

namespace zk {

std::string SystemLanguage() {
    return LanguageOfEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace zk
