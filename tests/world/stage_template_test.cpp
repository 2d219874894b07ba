/*
 * Checks the fixed stage data: the length of the names, the stronghold and owners of each stage,
 * and a few territories in detail. Stages and territories count from 1, while a stage's array
 * counts from 0, so territory n is read at n - 1.
 */
#include "world/stage_template.h"

#include <gtest/gtest.h>

#include <string>

#include "core/sjis.h"

namespace zk::test {
namespace {

TEST(StageTemplate, NamesFitTheTerritoryNameField) {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        for (const StageTerritory& t : StageTemplateFor(stage)) {
            const std::string name = t.name;
            EXPECT_FALSE(name.empty());
            EXPECT_LE(name.size(), 14u) << name;
            // The length that fits must be the whole name, so no name would be cut when stored in
            // 14 bytes.
            EXPECT_EQ(SjisFitLength(name, 14), name.size()) << name;
        }
    }
}

TEST(StageTemplate, StrongholdsAndPresetOwners) {
    struct Row {
        int stage;
        int target;
        std::string targetName;
        int targetOwner;
        int randomOwners;  // territories 2 to 10 whose faction is drawn at setup
        std::string firstName;
    };
    const Row rows[] = {
        {1, 8, "ハルモニア", 1, 5, "アトラス"},    {2, 10, "水の神殿", 2, 4, "ファルス"},
        {3, 10, "地底城ギド", 3, 3, "レダの町"},   {4, 9, "朽ちた要塞", 4, 5, "オアシス"},
        {5, 10, "キリング城", 1, 4, "メンフィス"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        const StageTemplate& stage = StageTemplateFor(row.stage);
        const StageTerritory& target = stage[static_cast<size_t>(row.target - 1)];
        EXPECT_EQ(target.isTarget, 1);
        EXPECT_EQ(std::string(target.name), row.targetName);
        EXPECT_EQ(target.owner, row.targetOwner);
        EXPECT_EQ(std::string(stage[0].name), row.firstName);
        int random = 0;
        // Owner 0 marks a faction still to be drawn. The count starts at index 1 because territory
        // 1 is left out of randomOwners; each match adds 1.
        for (int t = 1; t < kTerritoriesPerStage; ++t) random += stage[static_cast<size_t>(t)].owner == 0;
        EXPECT_EQ(random, row.randomOwners);
    }
}

TEST(StageTemplate, SpotChecksOfPositionsTerrainAndBorders) {
    const StageTerritory& rhodes = StageTemplateFor(1)[3];
    EXPECT_EQ(rhodes.kind, kCity);
    EXPECT_EQ(rhodes.terrain, kGrassland);
    EXPECT_EQ(rhodes.mapX, 330);
    EXPECT_EQ(rhodes.mapY, 260);
    // The flags are set at indexes 1, 2, 6 and 7. The territory's own index, 3, is 0.
    EXPECT_EQ(rhodes.adjacent, (std::array<uint8_t, 10>{0, 1, 1, 0, 0, 0, 1, 1, 0, 0}));

    const StageTerritory& wall = StageTemplateFor(5)[8];
    EXPECT_EQ(std::string(wall.name), "双璧の長城");
    EXPECT_EQ(wall.kind, kCastle);
    EXPECT_EQ(wall.terrain, kLake);
    EXPECT_EQ(wall.adjacent, (std::array<uint8_t, 10>{0, 0, 1, 0, 0, 1, 1, 1, 0, 1}));

    EXPECT_EQ(StageTemplateFor(3)[7].terrain, kDesert);
    // Comparing addresses shows that a stage number just outside 1 to 5 gives the very template of
    // stage 1, not a copy.
    EXPECT_EQ(&StageTemplateFor(0), &StageTemplateFor(1));
    EXPECT_EQ(&StageTemplateFor(6), &StageTemplateFor(1));
}

}  // namespace
}  // namespace zk::test
