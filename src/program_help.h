#pragma once
// The program's --help, in English and in Japanese.
#include <string>
#include <string_view>

namespace zk {

// The --help text (UTF-8) in the language: Japanese for "ja", English for any other.
std::string UsageText(std::string_view language);

}  // namespace zk
