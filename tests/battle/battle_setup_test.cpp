/*
 * Checks what setupBattle makes of the world: which armies meet, which slots their figures take
 * and what those figures carry. Generals, soldiers and campaign fields are prepared first, then
 * the setup runs and the slots are compared with them. Generals stand in slots 0 to 2 and soldiers
 * from slot 3 on. Setup moves the soldiers out of their rows in the world, so a test that sets up
 * again with soldiers has to refill them.
 */
#include <cstdio>
#include <vector>

#include "battle_fixture.h"

namespace zk::test {
namespace {

TEST_F(BattleTest, SetupTakesTheEngagedArmiesAndTheirSoldiersOntoTheField) {
    general(2);
    general(3);
    general(101);
    soldiers(2, 5);
    soldiers(3, 2);
    soldiers(101, 4);
    world.soldiers.setHp(2, 1, 0);  // an empty place in the row is skipped
    sortie({2, 3}, {101});

    EXPECT_EQ(battle.side(0).army, 1);
    EXPECT_EQ(battle.side(1).army, 71);
    EXPECT_EQ(battle.side(0).territory, kHome);
    EXPECT_EQ(battle.side(1).territory, kTarget);
    EXPECT_EQ(battle.side(0).leaders, (std::array<int, 3>{2, 3, 0}));
    EXPECT_EQ(battle.state().engagement, Engagement::kSortie);
    EXPECT_TRUE(battle.state().formationPhase);
    EXPECT_EQ(battle.unit(0, 0).hp, 50);
    EXPECT_EQ(battle.unit(0, 0).leader, 2);
    EXPECT_EQ(battle.unit(0, 2).hp, 0);  // no third platoon

    // Soldiers are packed from slot 3 in platoon order and leave their places empty.
    EXPECT_EQ(battle.countAlive(0, 0, false), 4);
    EXPECT_EQ(battle.countAlive(0, 1, false), 2);
    // Platoon -1 counts the whole side and true includes the generals: 4 + 2 soldiers and 2
    // generals make 8.
    EXPECT_EQ(battle.countAlive(0, -1, true), 8);
    // Slots 3 to 6 hold the four of general 2, slots 7 and 8 the two of general 3, so slot 9 is
    // the first free one.
    EXPECT_EQ(battle.unit(0, 6).leader, 2);
    EXPECT_EQ(battle.unit(0, 7).leader, 3);
    EXPECT_EQ(battle.unit(0, 9).hp, 0);
    EXPECT_EQ(world.soldiers.count(2), 0);
    EXPECT_EQ(battle.countAlive(1, -1, false), 4);
    EXPECT_EQ(battle.unit(0, 3).morale, 100.0);
    EXPECT_EQ(battle.unit(0, 3).action, kAdvance);
    EXPECT_EQ(battle.unit(0, 3).maxMp, 0);
}

TEST_F(BattleTest, PlatoonsFieldAtMostThirtyFootTwentyCavalryOrNineDragons) {
    struct Case {
        const char* label;
        int mount;
        int size;
        int fielded;
    };
    const Case cases[] = {{"foot", 0, 1, 30}, {"cavalry", kHorse, 2, 20}, {"dragons", kDragon, 3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        general(2);
        general(101);
        // Refilled for each case, since the setup before has taken soldiers from these rows.
        soldiers(2, 30, c.mount);
        soldiers(101, 25, c.mount);
        sortie({2}, {101});
        EXPECT_EQ(battle.countAlive(0, 0, false), c.fielded);
        // With 25 soldiers the enemy stays below the limit for foot but above the other two, so
        // 25, 20 and 9 take the field.
        EXPECT_EQ(battle.countAlive(1, 0, false), std::min(c.fielded, 25));
        EXPECT_EQ(battle.unit(0, 3).size, c.size);
        // The ones left behind keep their HP.
        EXPECT_EQ(world.soldiers.count(2), 30 - c.fielded);
        if (c.fielded < 30) {
            // The row is fielded from the front, so the first one left behind is at the place
            // numbered like the limit: 20 for cavalry, 9 for dragons.
            EXPECT_GT(world.soldiers.hpAt(2, c.fielded), 0);
        }
    }
}

TEST_F(BattleTest, TheTickGoesOnFromTheLastBattle) {
    general(2);
    general(101);
    // Set before the setup, which must keep it: one frame then leads from 4 to 5.
    battle.setBattleTick(4);
    sortie({2}, {101});
    startFighting();
    battle.runFrame();
    EXPECT_EQ(battle.battleTick(), 5);
}

TEST_F(BattleTest, MountsGiveTheFigureItsSize) {
    // The third argument is the general's own mount; without one he has size 1.
    general(2, 10, kHorse);
    general(3, 10, kDragon);
    general(101);
    sortie({2, 3}, {101});
    EXPECT_EQ(battle.unit(0, 0).size, 2);
    EXPECT_EQ(battle.unit(0, 1).size, 3);
    EXPECT_EQ(battle.unit(1, 0).size, 1);
}

TEST_F(BattleTest, FlagBearers) {
    general(2);
    general(3);
    general(101);
    general(102);
    for (int g : {2, 3, 101, 102}) soldiers(g, 3);
    // The flags are written after general(), which resets the whole record.
    std::snprintf(world.generals.find(2)->flag.data(), 15, "flag.bmp");
    std::snprintf(world.generals.find(101)->flag.data(), 15, "flag.bmp");
    std::snprintf(world.generals.find(102)->flag.data(), 15, "flag.bmp");
    // With his place 0 empty, general 3 fields two soldiers in slots 3 and 4. Place 0 of general 2
    // therefore lands in slot 5, which tells the place in the row from the slot on the field.
    world.soldiers.setHp(3, 0, 0);
    sortie({3, 2}, {101, 102});
    // Side 0: the soldier from place 0 of a general with a flag; general 3 has none.
    std::vector<int> bearers;
    for (int i = 3; i < 10; ++i) {
        if (battle.unit(0, i).flagBearer) bearers.push_back(i);
    }
    EXPECT_EQ(bearers, (std::vector<int>{5}));
    // Side 1: only the soldier in slot 3.
    bearers.clear();
    for (int i = 3; i < 10; ++i) {
        if (battle.unit(1, i).flagBearer) bearers.push_back(i);
    }
    // Both enemy generals have a flag, yet the second platoon, from slot 6 on, gets no bearer.
    EXPECT_EQ(bearers, (std::vector<int>{3}));
}

TEST_F(BattleTest, TerritorySkillsAddToTheFiguresOfTheGeneralAndHisSoldiers) {
    general(2);
    general(101);
    soldiers(2, 1);
    army(1, kHome, {2});
    army(71, kTarget, {101});
    BattleUnit plain;
    battle.setupBattle();
    // A copy, because the next setup writes the same slot again.
    plain = battle.unit(0, 3);

    world.generals.find(2)->skills = {107, 0, 0};  // 冷酷無比, attacking a city
    soldiers(2, 1);
    battle.setupBattle();
    const BattleUnit& bonus = battle.unit(0, 3);
    EXPECT_EQ(bonus.physAttack, plain.physAttack + 1);
    EXPECT_EQ(bonus.evasion, plain.evasion + 1);
    EXPECT_EQ(bonus.speed, plain.speed);

    world.generals.find(2)->skills = {110, 0, 0};  // 守護者 does not help an attacker
    soldiers(2, 1);
    battle.setupBattle();
    // Back at the plain figure: the bonus of the setup before does not pile up.
    EXPECT_EQ(battle.unit(0, 3).physAttack, plain.physAttack);
}

// The player is side 0 whether he attacks or defends. What changes is the pair of territories: an
// attack starts from currentTerritory and is fought in battleTerritory.
TEST_F(BattleTest, DefendersAndRebelsTakeTheirSides) {
    general(2);
    general(101);
    // The enemy invades from territory 2: the player defends territory 1.
    army(1, kHome, {2});
    army(71, kTarget, {101});
    world.campaign.currentTerritory = kTarget;
    world.campaign.battleTerritory = kHome;
    battle.setupBattle();
    EXPECT_EQ(battle.state().engagement, Engagement::kInterception);
    EXPECT_EQ(battle.side(0).territory, kHome);
    EXPECT_EQ(battle.side(0).army, 1);
    EXPECT_EQ(battle.side(1).army, 71);

    // A rebellion in the player's own territory.
    world.campaign.currentTerritory = kHome;
    // battleTerritory is still kHome from above, so both fields now name the player's own
    // territory, and the intruder is army 70 instead of 71.
    world.campaign.intruderArmy = 70;
    army(70, kTarget, {101});
    battle.setupBattle();
    EXPECT_EQ(battle.state().engagement, Engagement::kSuppression);
    EXPECT_EQ(battle.side(1).army, 70);
}

}  // namespace
}  // namespace zk::test
