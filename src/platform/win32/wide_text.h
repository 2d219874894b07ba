#pragma once
#include <string>

namespace zk {

// The game's Shift-JIS text as the system's wide (UTF-16) text, and back; the conversion
// goes through the game's own tables, the same on every system.
std::wstring WideFromSjis(const std::string& sjis);
std::string SjisFromWide(const std::wstring& wide);

}  // namespace zk
