#include "strategy/enemy_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "strategy/stage_setup.h"
#include "strategy_fixture.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"
#include "world/skill_catalogue.h"

namespace zk::test {
namespace {

// The stage's newest stock by kind, as the first stage's shops sell it.
constexpr int kSword = 22;
constexpr int kSpear = 42;
constexpr int kStaff = 62;
constexpr int kShield = 122;
constexpr int kArmour = 142;
constexpr int kClothes = 162;

struct Kit {
    int hand1;
    int hand2;
    int body;
    bool caster;
};

// The thirteen ways an enemy general is armed, by the combination drawn.
constexpr Kit kKits[13] = {
    {kSword, 0, kArmour, false},      {kSword, kShield, kArmour, false}, {kSword, kSword, kArmour, false},
    {kSpear, 0, kArmour, false},      {kSpear, kShield, kArmour, false}, {kStaff, 0, kClothes, true},
    {0, kSword, kArmour, false},      {kShield, kSword, kArmour, false}, {kSword, kSword, kArmour, false},
    {0, kSpear, kArmour, false},      {kShield, kSpear, kArmour, false}, {0, kStaff, kClothes, true},
    {kStaff, kStaff, kClothes, true},
};

// The range a general's own item comes from against 弱敵 and stronger, by the kind the shop gave.
std::pair<int, int> StrongerRange(int item) {
    switch (ItemCatalogue::lookup(item).kind) {
    case ItemKind::kSword: return {36, 39};
    case ItemKind::kSpear: return {56, 59};
    case ItemKind::kStaff: return {76, 79};
    case ItemKind::kShield: return {136, 139};
    case ItemKind::kArmour: return {156, 159};
    case ItemKind::kClothes: return {176, 179};
    default: return {0, 0};
    }
}

class EnemyGenerationTest : public StrategyTest {
protected:
    // The first stage's map with its shops, the garrisons cleared away, territory 2 current.
    void openFirstStage(int enemyLevel) {
        world.campaign.enemyLevel = enemyLevel;
        SetupStage(world, random, 1);
        for (int a = 1; a < kArmyCount; ++a) world.armies.deleteArmy(a);
        for (int t = 1; t <= kTerritoriesPerStage; ++t) world.territories.find(t)->armies.fill(0);
        world.campaign.currentTerritory = 2;
    }

    int platoonOf(int army) const { return world.armies.leaderAt(army, world.armies.platoonCount(army) - 1); }
};

TEST_F(EnemyGenerationTest, LevelByEnemyStrengthAndStage) {
    const int expected[5][5] = {
        {1, 5, 8, 12, 15}, {12, 14, 16, 18, 20}, {22, 24, 26, 28, 30}, {32, 34, 36, 38, 40}, {42, 44, 46, 48, 50},
    };
    for (int enemyLevel = 1; enemyLevel <= 5; ++enemyLevel) {
        for (int stage = 1; stage <= 5; ++stage) {
            EXPECT_EQ(EnemyGeneralLevel(enemyLevel, stage), expected[enemyLevel - 1][stage - 1])
                << "enemy level " << enemyLevel << ", stage " << stage;
        }
    }
}

// Every draw of chance is made in its order: sex, accessory, mount, combination, then from
// 弱敵 on the general's own items, then one draw per skill his level opens, and last whether
// his soldiers ride. A replay of the same sequence tells what each platoon must be.
TEST_F(EnemyGenerationTest, EachEnemyStrengthArmsAndTrainsItsGeneralsInTheDrawOrder) {
    for (int enemyLevel = 1; enemyLevel <= 5; ++enemyLevel) {
        SCOPED_TRACE("enemy level " + std::to_string(enemyLevel));
        world.startNewGame(0);
        openFirstStage(enemyLevel);
        const int level = EnemyGeneralLevel(enemyLevel, 1);
        std::set<int> kitsSeen;
        for (int i = 0; i < 60; ++i) {
            const int race = i % kRaceCount;
            RandomSource replay = random;
            const int army = GenerateEnemyPlatoon(world, random, 0, race);
            ASSERT_NE(army, 0);
            const int g = world.armies.leaderAt(army, 0);
            const General& r = world.generals.at(g);
            SCOPED_TRACE("general " + std::to_string(g));

            const int male = RandomInRange(replay, 0, 1);
            const int accessoryEntry = RandomInRange(replay, 1, 10);
            const int mountEntry = RandomInRange(replay, 1, 15);
            const int combination = RandomInRange(replay, 0, 12);
            const Kit& kit = kKits[combination];
            kitsSeen.insert(combination);
            const int accessory = world.territories.stockAt(2, StockList::kAccessory, accessoryEntry);
            const int mount = mountEntry <= 12 ? world.territories.stockAt(2, StockList::kMount, mountEntry - 1) : 0;
            EXPECT_EQ(r.male, male);
            EXPECT_EQ(r.equipment[kMount], mount);
            if (enemyLevel == 1) {
                EXPECT_EQ(r.equipment[kRightHand], kit.hand1);
                EXPECT_EQ(r.equipment[kLeftHand], kit.hand2);
                EXPECT_EQ(r.equipment[kBody], kit.body);
                EXPECT_EQ(r.equipment[kAccessory], accessory);
            } else {
                const std::pair<EquipSlot, int> chosen[] = {
                    {kRightHand, kit.hand1}, {kLeftHand, kit.hand2}, {kBody, kit.body}};
                for (auto [slot, item] : chosen) {
                    const auto [low, high] = StrongerRange(item);
                    EXPECT_EQ(r.equipment[slot], item == 0 ? 0 : RandomInRange(replay, low, high)) << "slot " << slot;
                }
                EXPECT_EQ(r.equipment[kAccessory], RandomInRange(replay, 196, 199));
            }
            EXPECT_NE(r.equipment[kAccessory], kTrainingWeights);

            // Skills: casters keep their race's spell in slot 1 and learn spells into slots 2
            // and 3 from levels 10 and 20; fighters learn into slots 1 to 3 from 5, 15 and 25.
            const RaceTemplate t = RaceCatalogue::raceTemplate(race, level, true, enemyLevel);
            const std::vector<int> opensAt = kit.caster ? std::vector<int>{0, 10, 20} : std::vector<int>{5, 15, 25};
            if (kit.caster) {
                EXPECT_EQ(r.skills[0], t.innateSkill);
            }
            for (int slot = 0; slot < kSkillSlots; ++slot) {
                const int skill = r.skills[static_cast<size_t>(slot)];
                if (kit.caster && slot == 0) continue;
                if (level < opensAt[static_cast<size_t>(slot)]) {
                    EXPECT_EQ(skill, 0) << "slot " << slot;
                    continue;
                }
                replay.next();
                ASSERT_NE(skill, 0) << "slot " << slot;
                const bool shared = skill >= 81 && skill <= 119;
                EXPECT_TRUE(shared || (kit.caster ? (skill >= 44 && skill <= 80) : skill <= 30)) << skill;
                EXPECT_TRUE(SkillCatalogue::canLearn(skill, r)) << skill;
                EXPECT_EQ(std::count(r.skills.begin(), r.skills.end(), skill), 1) << skill;
            }

            const int soldiersRide = RandomInRange(replay, 0, 2);
            EXPECT_EQ(replay.state(), random.state()) << "draws made out of order or too many";
            const std::array<uint8_t, kEquipSlotCount> soldierKit = {
                static_cast<uint8_t>(kit.hand1), static_cast<uint8_t>(kit.hand2), static_cast<uint8_t>(kit.body),
                static_cast<uint8_t>(accessory), static_cast<uint8_t>(soldiersRide == 0 ? mount : 0)};
            EXPECT_EQ(world.soldiers.row(g).soldierEquipment, soldierKit);

            // Figures: the race at his level, four attributes raised by a tenth of it.
            EXPECT_EQ(world.generals.name(g), t.name);
            EXPECT_EQ(TextOf(r.flag), t.flagFile);
            EXPECT_EQ(r.race, race);
            EXPECT_EQ(r.level, level);
            EXPECT_EQ(r.ready, 0);
            EXPECT_EQ(r.maxHp, t.hp);
            EXPECT_EQ(r.hp, t.hp);
            EXPECT_EQ(r.maxMp, t.mp);
            EXPECT_EQ(r.mp, t.mp);
            for (int s = 0; s < kStatCount; ++s) {
                const bool raised = s == kMight || s == kMagic || s == kIntellect || s == kAgility;
                const int expected = std::min(30, t.stats[static_cast<size_t>(s)] + (raised ? level / 10 : 0));
                EXPECT_EQ(r.stats[static_cast<size_t>(s)], expected) << "stat " << s;
                EXPECT_EQ(r.caps[FigureOfStat(static_cast<Stat>(s))], 30);
            }
            EXPECT_EQ(r.caps[kFigureMaxHp], 100);
            EXPECT_EQ(r.caps[kFigureMaxMp], 100);

            // 極敵 fills the platoon; every other strength half of it.
            const int capacity = std::min(world.capacity(g), kSoldierPlaces);
            EXPECT_EQ(world.soldiers.count(g), enemyLevel == 5 ? capacity : capacity / 2);
            const int full = world.soldierFigures(g).maxHp;
            for (int s = 0; s < world.soldiers.count(g); ++s) EXPECT_EQ(world.soldiers.hpAt(g, s), full);

            world.armies.deleteArmy(army);
        }
        EXPECT_GE(kitsSeen.size(), 10u);
    }
}

TEST_F(EnemyGenerationTest, PlatoonsJoinAnArmyUpToThree) {
    openFirstStage(1);
    const int army = GenerateEnemyPlatoon(world, random, 0, kDwarf);
    ASSERT_NE(army, 0);
    EXPECT_EQ(armiesIn(2), std::vector<int>{army});
    EXPECT_EQ(army, 71);  // the enemy's armies take the highest free record
    EXPECT_EQ(world.armies.name(army), "ドワーフ隊");
    EXPECT_EQ(GenerateEnemyPlatoon(world, random, army, kDwarf), army);
    EXPECT_EQ(GenerateEnemyPlatoon(world, random, army, kDwarf), army);
    EXPECT_EQ(leadersOf(army), (std::vector<int>{101, 102, 103}));

    // A fourth platoon has nowhere to go: nothing of it is left behind.
    const std::string generals = BlockOf(world.generals);
    const std::string soldiers = BlockOf(world.soldiers);
    const std::string armies = BlockOf(world.armies);
    EXPECT_EQ(GenerateEnemyPlatoon(world, random, army, kDwarf), 0);
    EXPECT_EQ(BlockOf(world.generals), generals);
    EXPECT_EQ(BlockOf(world.soldiers), soldiers);
    EXPECT_EQ(BlockOf(world.armies), armies);

    // An army record with no platoon (the rebellion passes the free record it means to use)
    // is raised anew.
    const int raised = GenerateEnemyPlatoon(world, random, 70, kDwarf);
    EXPECT_EQ(raised, 70);
    EXPECT_EQ(leadersOf(70), std::vector<int>{104});
}

TEST_F(EnemyGenerationTest, RebelsStandOnNoTerritory) {
    openFirstStage(1);
    world.campaign.engagementPhase = 1;
    const int army = GenerateEnemyPlatoon(world, random, 0, kDivine);
    ASSERT_NE(army, 0);
    EXPECT_EQ(world.campaign.intruderArmy, army);
    for (int t = 1; t <= kTerritoriesPerStage; ++t) EXPECT_TRUE(armiesIn(t).empty()) << "territory " << t;
}

// When a platoon cannot be raised, nothing of it stays behind: a general in no army would
// hold his record until the end of the game.
TEST_F(EnemyGenerationTest, APlatoonThatCannotBeRaisedLeavesNothing) {
    struct Case {
        const char* label;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"every enemy general record in use",
         [this] {
             for (int g = 101; g < kGeneralCount; ++g) general(g).maxHp = 1;
         }},
        {"every army record in use",
         [this] {
             for (int a = 1; a < kArmyCount; ++a) {
                 makeGeneral(a, kHuman, 1, "将");
                 world.armies.create(a);
             }
         }},
        {"the territory's seven slots taken",
         [this] {
             for (int k = 0; k < kArmySlots; ++k) GenerateEnemyPlatoon(world, random, 0, kHuman);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world.startNewGame(0);
        openFirstStage(1);
        c.prepare();
        const std::string generals = BlockOf(world.generals);
        const std::string soldiers = BlockOf(world.soldiers);
        const std::string armies = BlockOf(world.armies);
        const std::string territories = BlockOf(world.territories);
        EXPECT_EQ(GenerateEnemyPlatoon(world, random, 0, kElf), 0);
        EXPECT_EQ(BlockOf(world.generals), generals);
        EXPECT_EQ(BlockOf(world.soldiers), soldiers);
        EXPECT_EQ(BlockOf(world.armies), armies);
        EXPECT_EQ(BlockOf(world.territories), territories);
    }
}

TEST_F(EnemyGenerationTest, NoFreeGeneralRecordDrawsNothing) {
    openFirstStage(1);
    for (int g = 101; g < kGeneralCount; ++g) general(g).maxHp = 1;
    const uint32_t before = random.state();
    EXPECT_EQ(GenerateEnemyPlatoon(world, random, 0, kElf), 0);
    EXPECT_EQ(random.state(), before);
}

}  // namespace
}  // namespace zk::test
