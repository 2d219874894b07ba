/*
 * Checks the figures RaceCatalogue::raceTemplate gives for a race, a level and the enemy option.
 * The first test fixes each race's level 1 row; the second starts from those rows and covers
 * growth, the weakening of enemies, the upper limits, levels below 1 and an unknown race.
 */
#include "world/race_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zk::test {
namespace {

struct LevelOneRow {
    int race;
    std::string name;
    std::string flag;
    int hp;
    int mp;
    std::array<int, 6> stats;
    int innateSkill;
};

TEST(RaceCatalogue, LevelOneRows) {
    const LevelOneRow rows[] = {
        {kHuman, "人間", "Flag02.bmp", 45, 45, {10, 10, 10, 10, 15, 10}, 44},
        {kElf, "エルフ", "Flag03.bmp", 40, 50, {8, 11, 12, 10, 14, 12}, 53},
        {kDwarf, "ドワーフ", "Flag04.bmp", 50, 50, {12, 9, 9, 9, 17, 9}, 50},
        {kThreeEyed, "三眼族", "Flag05.bmp", 45, 45, {11, 11, 14, 10, 13, 9}, 47},
        {kDragonkin, "龍族", "Flag06.bmp", 55, 45, {14, 9, 9, 12, 13, 8}, 56},
        {kDemon, "魔族", "Flag07.bmp", 45, 55, {9, 14, 11, 10, 12, 11}, 62},
        {kDivine, "神族", "Flag08.bmp", 45, 45, {11, 12, 11, 14, 11, 10}, 59},
    };
    for (const LevelOneRow& row : rows) {
        SCOPED_TRACE(row.race);
        const RaceTemplate t = RaceCatalogue::raceTemplate(row.race, 1, false, 1);
        EXPECT_EQ(std::string(t.name), row.name);
        EXPECT_EQ(std::string(t.flagFile), row.flag);
        EXPECT_EQ(t.hp, row.hp);
        EXPECT_EQ(t.mp, row.mp);
        EXPECT_EQ(t.stats, row.stats);
        EXPECT_EQ(t.innateSkill, row.innateSkill);
    }
}

struct TemplateCase {
    const char* label;
    int race;
    int level;
    bool enemy;
    int enemyLevel;
    int hp;
    int mp;
    std::array<int, 6> stats;
};

TEST(RaceCatalogue, TemplatesAtAnyLevel) {
    // Each level above 1 adds 1 hp, 1 mp and one attribute point, dealt out in turn from the first
    // attribute. At level 30 that is 29 points, 4 full rounds of six and 5 more, so the last
    // attribute gains 4 and the others 5. Hp and mp stop at 100, attributes at 30. Below level 1
    // points are taken from the last attribute backwards, while hp and mp stay put. The weakest
    // enemy strength takes 3 hp, 3 mp and 1 from each attribute; the Elf row combines this with
    // the level -10 loss.
    const TemplateCase cases[] = {
        {"growth cycles through the attributes", kHuman, 7, false, 1, 51, 51, {11, 11, 11, 11, 16, 11}},
        {"level 30", kHuman, 30, false, 1, 74, 74, {15, 15, 15, 15, 20, 14}},
        {"weakest enemy strength", kHuman, 1, true, 1, 42, 42, {9, 9, 9, 9, 14, 9}},
        {"stronger enemies are not weakened", kHuman, 1, true, 2, 45, 45, {10, 10, 10, 10, 15, 10}},
        {"the enemy option needs an enemy", kHuman, 1, false, 1, 45, 45, {10, 10, 10, 10, 15, 10}},
        {"limits", kDragonkin, 60, false, 1, 100, 100, {24, 19, 19, 22, 23, 17}},
        {"far beyond the limits", kDwarf, 100000, false, 1, 100, 100, {30, 30, 30, 30, 30, 30}},
        {"level 0", kHuman, 0, false, 1, 45, 45, {10, 10, 10, 10, 15, 9}},
        {"level -1", kHuman, -1, false, 1, 45, 45, {10, 10, 10, 10, 14, 9}},
        {"level -5 (training weights at level 5)", kHuman, -5, false, 1, 45, 45, {9, 9, 9, 9, 14, 9}},
        {"level -10", kHuman, -10, false, 1, 45, 45, {9, 9, 8, 8, 13, 8}},
        {"below -10 nothing more is lowered", kElf, -40, true, 1, 37, 47, {6, 9, 9, 7, 11, 9}},
        {"a damaged race reads as 人間", 77, 1, false, 1, 45, 45, {10, 10, 10, 10, 15, 10}},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.label);
        const RaceTemplate t = RaceCatalogue::raceTemplate(c.race, c.level, c.enemy, c.enemyLevel);
        EXPECT_EQ(t.hp, c.hp);
        EXPECT_EQ(t.mp, c.mp);
        EXPECT_EQ(t.stats, c.stats);
    }
}

}  // namespace
}  // namespace zk::test
