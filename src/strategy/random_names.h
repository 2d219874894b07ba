#pragma once
// The names offered by " ランダム男性 " and " ランダム女性 " when a general is created: full-width
// katakana that the name keyboard could also type, each within a general's 14-byte name.
#include <array>
#include <string_view>

namespace zk {

inline constexpr int kRandomNameCount = 100;

extern const std::array<std::string_view, kRandomNameCount> kMaleNames;
extern const std::array<std::string_view, kRandomNameCount> kFemaleNames;

}  // namespace zk
