#pragma once
// The information line that shops, panels and the encyclopaedia show for an item or a skill,
// as texts and numbers at screen positions. The drawing side draws each text with
// DrawShadowText and each number with DrawNumber, right-aligned so that it ends at `right`.
#include <array>
#include <string>
#include <vector>

namespace zk {

struct InfoText {
    int x;
    int y;
    std::string text;  // Shift-JIS
    bool operator==(const InfoText&) const = default;
};

struct InfoNumber {
    int right;
    int y;
    int value;
    bool operator==(const InfoNumber&) const = default;
};

struct InfoLine {
    std::vector<InfoText> texts;
    std::vector<InfoNumber> numbers;
};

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

// The permission block shared by the item and skill lines: a heading, the column heads
// 男 女 and the seven races, and a ○ or × under each.
void AppendPermissionMarks(InfoLine& line, const char* heading, const Permission& permission);

}  // namespace zk
