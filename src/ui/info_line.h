#pragma once
// The information line that shops, panels and the encyclopaedia show for an item or a skill
// in the help panels at the top of the screen: texts and numbers at screen positions.
#include <string>
#include <vector>

namespace zk {

class Toolkit;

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

InfoLine ItemInfoLine(int item);
InfoLine SkillInfoLine(int skill);

// Each text shadowed in the colour set before, each number right-aligned in number colour
// so that it ends at `right`.
void DrawInfoLine(Toolkit& toolkit, const InfoLine& line);

}  // namespace zk
