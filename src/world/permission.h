#pragma once
#include <array>
#include <cstddef>

namespace zk {

// Who may equip an item or learn a skill.
struct Permission {
    bool male;
    bool female;
    std::array<bool, 7> races;  // 人間, エルフ, ドワーフ, 三眼族, 龍族, 魔族, 神族
};

inline constexpr Permission kEveryone{true, true, {true, true, true, true, true, true, true}};
inline constexpr Permission kNobody{false, false, {}};

// Both sexes, only the listed races.
template <typename... Race>
constexpr Permission OnlyRaces(Race... races) {
    Permission p{true, true, {}};
    ((p.races[static_cast<size_t>(races)] = true), ...);
    return p;
}

}  // namespace zk
