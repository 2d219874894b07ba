#pragma once
// The seven races and the template of figures from which a race's generals and soldiers are
// made at any level.
#include <array>
#include <cstdint>
#include <string_view>

#include "world/general.h"

namespace zk {

enum Race : uint8_t { kHuman, kElf, kDwarf, kThreeEyed, kDragonkin, kDemon, kDivine, kRaceCount };

struct RaceTemplate {
    std::string_view name;      // Shift-JIS, at most 7 bytes
    std::string_view flagFile;  // the race's flag picture
    int hp;
    int mp;
    std::array<int, kStatCount> stats;
    uint8_t innateSkill;  // the skill a new general of the race starts with
};

class RaceCatalogue {
public:
    // The template of the race at level L. With the enemy option, the weakest enemy strength
    // (enemyLevel 1) takes a little off. Levels below 1 lower the attributes one by one.
    // A race outside 0..6 (a damaged record) is read as 人間.
    static RaceTemplate raceTemplate(int race, int level, bool enemy, int enemyLevel);
    // What the race is like, in four short lines of at most 20 bytes; read in pairs, two
    // lines. A race outside 0..6 is described as 人間.
    static const std::array<std::string_view, 4>& description(int race);
};

}  // namespace zk
