/*
 * Pins how attributes, equipment and skills become combat figures, first for generals and then for
 * soldiers. The general's figures are computed from a plain General value, so those tests need no
 * world. A soldier's figures go through the world, because they also depend on his general's race,
 * effective level and skills, on the soldiers' own items and, for enemies, on the campaign's enemy
 * level.
 */
#include "world/combat_figures.h"

#include <gtest/gtest.h>

#include "world/race_catalogue.h"
#include "world_fixture.h"

namespace zk::test {
namespace {

// A human of level 1 as the race table gives him: 武力 10, 魔力 10, 知力 10, 魅力 10, 統率 15, 敏捷 10.
General Human(std::array<uint8_t, 5> equipment = {}, std::array<uint8_t, 3> skills = {}) {
    // Fields that are not set below stay zero, race and current HP among them.
    General g{};
    g.level = 1;
    g.maxHp = 45;
    g.stats = {10, 10, 10, 10, 15, 10};
    g.equipment = equipment;
    g.skills = skills;
    return g;
}

std::array<int, 7> Figures(const General& g) {
    return {PhysAttackOf(g), PhysDefenceOf(g), MagAttackOf(g), MagDefenceOf(g),
            AccuracyOf(g),   EvasionOf(g),     SpeedOf(g)};
}

TEST(CombatFigures, GeneralWithSwordShieldAndArmour) {
    const General g = Human({21, 121, 141, 0, 0});
    // Attack is 10 + 3. Defence is 10 + 1 + 2. The weights are 2 (sword), 1 (shield) and 1
    // (armour): accuracy loses those of the hands (10 - 3), evasion that of the body (10 - 1),
    // speed all of them (10 - 4).
    EXPECT_EQ(Figures(g), (std::array<int, 7>{13, 13, 10, 10, 7, 9, 6}));
    EXPECT_EQ(Capacity(g), 15);
}

TEST(CombatFigures, AccessoriesAbilitiesAndMountsChangeTheEffectiveAttributes) {
    struct Case {
        const char* label;
        General g;
        std::array<int, 6> effective;
    };
    // Bonuses add up per attribute: mount 213 gives 武力 4 and 敏捷 4, cloak 189 gives 魅力 3 and 敏捷 3,
    // so 敏捷 becomes 10 + 4 + 3 = 17.
    const Case cases[] = {
        {"bare", Human(), {10, 10, 10, 10, 15, 10}},
        {"training weights", Human({0, 0, 0, 191, 0}), {8, 8, 8, 8, 15, 8}},
        {"一騎当千 costs five soldiers", Human({}, {96, 0, 0}), {13, 13, 10, 10, 10, 13}},
        {"a dragon mount and a black cloak", Human({0, 0, 0, 189, 213}), {14, 10, 10, 13, 15, 17}},
        {"weights of hands and body leave effective agility alone",
         Human({30, 129, 149, 0, 0}),
         {10, 10, 10, 10, 15, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (int s = 0; s < kStatCount; ++s) {
            EXPECT_EQ(EffStat(c.g, static_cast<Stat>(s)), c.effective[static_cast<size_t>(s)]) << s;
        }
    }
}

TEST(CombatFigures, FiguresNeverGoBelowZero) {
    General slow = Human({50, 129, 149, 191, 0});  // weights 5 + 2 + 4, and the training weights
    slow.stats[kAgility] = 3;
    EXPECT_EQ(EffStat(slow, kAgility), 1);
    // Without the floor, accuracy would be 1 - 5 - 2 = -6, evasion 1 - 4 = -3 and speed 1 - 11 =
    // -10.
    EXPECT_EQ(AccuracyOf(slow), 0);
    EXPECT_EQ(EvasionOf(slow), 0);
    EXPECT_EQ(SpeedOf(slow), 0);

    General weak = Human({0, 0, 0, 191, 0});
    weak.stats[kMight] = 1;
    EXPECT_EQ(EffStat(weak, kMight), 0);
}

class SoldierFiguresTest : public WorldTest {};

TEST_F(SoldierFiguresTest, SoldiersAreBuiltFromTheRaceAtTheEffectiveLevel) {
    const int g = makeGeneral(2, kHuman, 5);
    EXPECT_EQ(world.soldierFigures(g).maxHp, 49);
    world.generals.equip(g, kAccessory, 191);
    // The training weights take ten levels off: 5 - 10 = -5. The race table is asked for that
    // negative level as it is, not for level 1.
    const RaceTemplate lowered = RaceCatalogue::raceTemplate(kHuman, -5, false, 1);
    const SoldierFigures f = world.soldierFigures(g);
    EXPECT_EQ(f.maxHp, lowered.hp);
    EXPECT_EQ(f.might, lowered.stats[kMight]);
    EXPECT_EQ(f.agility, lowered.stats[kAgility]);
}

TEST_F(SoldierFiguresTest, EnemySoldiersAreWeakerOnlyAtTheWeakestEnemyStrength) {
    const int player = makeGeneral(2, kDwarf, 10);
    const int enemy = makeGeneral(150, kDwarf, 10);
    world.campaign.enemyLevel = 1;
    // Race and level are equal, so the three HP come from general 150 being an enemy.
    EXPECT_EQ(world.soldierFigures(enemy).maxHp, world.soldierFigures(player).maxHp - 3);
    world.campaign.enemyLevel = 3;
    EXPECT_EQ(world.soldierFigures(enemy).maxHp, world.soldierFigures(player).maxHp);
}

TEST_F(SoldierFiguresTest, SoldierItemsAndTutors) {
    const int g = makeGeneral(2, kHuman, 1);
    world.soldiers.setItem(g, kRightHand, 41);  // 物攻 4, weight 3
    world.soldiers.setItem(g, kBody, 161);      // 物防 1, 魔防 2, weight 1
    world.soldiers.setItem(g, kMount, 204);     // 武力 2, 敏捷 2
    // The mount lifts 武力 and 敏捷 from 10 to 12 first; the item figures then apply to these: attack
    // 12 + 4, defence 12 + 1, accuracy 12 - 3, evasion 12 - 1, speed 12 - 4.
    SoldierFigures f = world.soldierFigures(g);
    EXPECT_EQ(f.might, 12);
    EXPECT_EQ(f.agility, 12);
    EXPECT_EQ(f.physAttack, 16);
    EXPECT_EQ(f.physDefence, 13);
    EXPECT_EQ(f.magDefence, 12);
    EXPECT_EQ(f.accuracy, 9);
    EXPECT_EQ(f.evasion, 11);
    EXPECT_EQ(f.speed, 8);

    // 攻撃の指南 passes on a twentieth of the general's 物攻: 39 gives 1, 40 gives 2.
    world.generals.setSkill(g, 1, 101);
    general(g).stats[kMight] = 39;
    EXPECT_EQ(world.soldierFigures(g).physAttack, 17);
    general(g).stats[kMight] = 40;
    EXPECT_EQ(world.soldierFigures(g).physAttack, 18);
    EXPECT_EQ(world.soldierFigures(g).physDefence, 13);  // defence needs the other tutor

    // The general's defence is 40 here as well, so this tutor adds 40 / 20 = 2 to the 13.
    world.generals.setSkill(g, 2, 102);
    EXPECT_EQ(world.soldierFigures(g).physDefence, 15);
}

}  // namespace
}  // namespace zk::test
