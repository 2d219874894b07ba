/*
 * Checks the movement, combat, morale and death rules of the battle on scenes of a few hand-placed
 * figures. Most tests call one operation directly, such as advanceStep, killUnit, changeMorale or
 * tacticUpkeep, and compare positions, orders, morale and the generals' experience before and
 * after; the speed test runs simulate instead. The player's side advances towards smaller x and
 * the enemy towards larger x. Slots 0 and 1 hold the two generals of a side, the first being its
 * commander, and soldiers are placed from slot 3. Experience is read from the world, while hit
 * points, orders and positions belong to the battle.
 */
#include "battle_fixture.h"

namespace zk::test {
namespace {

// Two platoons a side after the first orders, with the soldiers cleared for hand-made scenes.
class SimulationTest : public BattleTest {
protected:
    void SetUp() override {
        for (int g : {2, 3, 101, 102}) general(g);
        for (int g : {2, 3, 101, 102}) soldiers(g, 1);
        sortie({2, 3}, {101, 102});
        startFighting();
        clearSoldiers();
        // The generals stand aside, far from each other's rows.
        for (int s = 0; s < 2; ++s) {
            for (int p = 0; p < 2; ++p) {
                // The player's generals land on rows 75 and 90, the enemy's on 435 and 450. The
                // scenes use rows between these, so a standing general does not get in a soldier's
                // way.
                BattleUnit& g = put(s, p, s == 0 ? 600 : 20, 75 + 15 * p + 360 * s);
                g.action = g.baseOrder = g.pendingOrder = kDefend;
            }
        }
        battle.setBattleTick(0);
    }

    // A soldier of platoon p with the given speed, alive and under the order.
    BattleUnit& soldier(int s, int i, int x, int y, int action = kAdvance, int p = 0) {
        BattleUnit& u = put(s, i, x, y);
        u.hp = u.maxHp = 20;
        u.size = 1;
        // The platoon comes from the leader, not from the slot, so the same slot can serve either
        // general.
        u.leader = battle.side(s).leaders[p];
        u.morale = 100;
        u.action = u.baseOrder = u.pendingOrder = action;
        return u;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) battle.simulate();
    }
};

TEST_F(SimulationTest, SpeedDecidesThePixelsPerSixFrames) {
    struct Case {
        const char* label;
        int speed;
        int action;
        int moved;
    };
    const Case cases[] = {
        {"slow", 5, kAdvance, -6},
        {"speed 25", 25, kAdvance, -10},
        {"全速前進 counts ten more", 25, kFullAdvance, -12},
        {"後退 only on even ticks", 5, kRetreat, 3},
        {"亀甲前進 only on even ticks", 5, kTortoise, -3},
        {"negative speed stands", -1, kAdvance, 0},
        {"防御 stands", 30, kDefend, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The tick goes back to 0 so that each case starts in the same phase. Six ticks in a row
        // hold three even ones, which is why the orders that move only on even ticks cover 3
        // pixels.
        battle.setBattleTick(0);
        BattleUnit& u = soldier(0, 3, 300, 255, c.action);
        u.speed = c.speed;
        frames(6);
        EXPECT_EQ(u.x - 300, c.moved);
    }
}

TEST_F(SimulationTest, ABlowPushesTheEnemyAndItsLineBack) {
    soldier(0, 3, 300, 255).accuracy = 100;
    BattleUnit& target = soldier(1, 3, 280, 255, kDefend);
    BattleUnit& behind = soldier(1, 4, 260, 255, kDefend);
    // Figures are 20 wide and touch here. The target is pushed from 280 to 278, which overlaps the
    // one behind; that one gives way to 258 and is then driven to 256.
    battle.advanceStep(0, 3, true);
    EXPECT_EQ(target.x, 278);
    EXPECT_EQ(behind.x, 256);  // moved out of the way, then driven on by 2 more
    EXPECT_LT(target.hp, 20);
    EXPECT_TRUE(battle.state().attackSound);
    EXPECT_EQ(battle.unit(0, 3).x, 300);  // the striker stays where it stood
}

TEST_F(SimulationTest, AFigureDrivenOverItsRearEdgeDiesByThePusher) {
    BattleUnit& striker = battle.unit(0, 0);
    striker = BattleUnit{};
    BattleUnit& g = soldier(0, 0, 12, 255);
    g.leader = 2;
    g.accuracy = 100;
    g.physAttack = 0;
    // The enemy's right edge is at -8 + 20 = 12, touching the general, so a push of 2 takes it to
    // -10 and over its edge. Attack 0 against defence 50 leaves the push, not the blow, as the
    // cause of death.
    soldier(1, 3, -8, 255, kDefend).physDefence = 50;
    const int experience = world.generals.at(2).experience;
    battle.advanceStep(0, 0, true);
    EXPECT_EQ(battle.unit(1, 3).hp, 0);
    EXPECT_EQ(battle.side(1).deaths, 1);
    EXPECT_EQ(world.generals.at(2).experience, experience + 500);
}

TEST_F(SimulationTest, TortoisesShoveWithoutStrikingAndHoldEachOther) {
    BattleUnit& tortoise = soldier(0, 3, 300, 255, kTortoise);
    BattleUnit& enemy = soldier(1, 3, 280, 255, kDefend);
    battle.advanceStep(0, 3, false);
    EXPECT_EQ(enemy.x, 278);
    EXPECT_EQ(enemy.hp, 20);
    EXPECT_EQ(tortoise.x, 299);

    // At 279 the enemy's right edge is 299, exactly where the other tortoise stands. With no gap
    // to step into and no shove possible, both stay in place.
    enemy.x = 279;
    enemy.action = kTortoise;
    battle.advanceStep(0, 3, false);
    EXPECT_EQ(enemy.x, 279);  // 亀甲前進 holds its ground
    EXPECT_EQ(tortoise.x, 299);
}

TEST_F(SimulationTest, BreakingThroughLeavesTheFieldAndTeachesTheGeneral) {
    BattleUnit& runner = soldier(0, 3, -9, 255);
    BattleUnit& comrade = soldier(0, 4, 400, 300, kDefend);
    BattleUnit& enemy = soldier(1, 3, 100, 400, kDefend);
    // Both start at 50, well inside the range of 0 to 100, so a rise or a fall cannot be hidden by
    // a limit.
    comrade.morale = enemy.morale = 50;
    runner.morale = 40;
    const int experience = world.generals.at(2).experience;
    // One step takes the runner from -9 to -10, past the left edge. He is parked at -100 but still
    // counts as living, with his morale restored to the full 100.
    battle.advanceStep(0, 3, true);
    EXPECT_EQ(runner.x, -100);
    EXPECT_EQ(runner.morale, 100.0);
    EXPECT_TRUE(runner.alive());
    EXPECT_GT(comrade.morale, 50);
    EXPECT_LT(enemy.morale, 50);
    EXPECT_TRUE(battle.state().breakSound);
    EXPECT_EQ(world.generals.at(2).experience, experience + 100);
    // Off the field, it takes no further part.
    frames(6);
    EXPECT_EQ(runner.x, -100);
}

TEST_F(SimulationTest, AGeneralWhoBreaksThroughLeavesHisPlatoonAdvancing) {
    BattleUnit& general = battle.unit(0, 1);
    general.x = -9;  // a foot general on row line 90
    general.action = kAdvance;
    soldier(0, 3, 400, 255, kDefend, 1);
    soldier(0, 4, 420, 255, kArchery, 1);
    battle.advanceStep(0, 1, true);
    EXPECT_EQ(general.x, -100);
    EXPECT_EQ(battle.unit(0, 3).action, kAdvance);
    // A soldier busy with archery keeps shooting, but his standing order changes, so he will
    // advance once the archery ends. The defending soldier changes over at once. This general is
    // not the commander, so no defeat follows.
    EXPECT_EQ(battle.unit(0, 4).action, kArchery);
    EXPECT_EQ(battle.unit(0, 4).baseOrder, kAdvance);
    EXPECT_FALSE(battle.state().victory || battle.state().defeat);
}

TEST_F(SimulationTest, ACharmingGeneralWithALargeArmySoftensLosses) {
    // 魅力 30 and 60 living soldiers: k = 30, a loss of 2 becomes 1.4 and a gain 2.6.
    general(2);
    world.generals.find(2)->stats[kCharm] = 30;
    soldiers(2, 30);
    soldiers(3, 30);
    soldiers(101, 1);
    soldiers(102, 1);
    sortie({2, 3}, {101, 102});
    battle.changeMorale(0, 3, -2);
    EXPECT_DOUBLE_EQ(battle.unit(0, 3).morale, 98.6);
    // The gain of 2.6 would lift 98.6 to 101.2, so the upper limit of 100 applies. Further down, 1
    // less 1.4 would fall below zero and is held at 0.
    battle.changeMorale(0, 3, 2);
    EXPECT_DOUBLE_EQ(battle.unit(0, 3).morale, 100.0);
    battle.unit(0, 3).morale = 1;
    battle.changeMorale(0, 3, -2);
    EXPECT_DOUBLE_EQ(battle.unit(0, 3).morale, 0.0);
}

TEST_F(SimulationTest, KillingTheEnemyCommanderWinsAndTeachesTheKiller) {
    struct Case {
        const char* label;
        int size;
        int experience;
    };
    const Case cases[] = {{"on foot", 1, 750}, {"on a dragon", 3, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        soldier(1, 3, 100, 405, kDefend, 0);
        battle.unit(1, 0).size = c.size;
        const int before = world.generals.at(2).experience;
        battle.killUnit(1, 0, 0, true);
        EXPECT_EQ(world.generals.at(2).experience, before + c.experience);
        EXPECT_TRUE(battle.state().victory);
        EXPECT_FALSE(battle.unit(1, 0).alive());
        EXPECT_EQ(battle.unit(1, 0).maxHp, 50);  // kept for the status display
        EXPECT_EQ(battle.unit(1, 3).action, kAdvance);
        EXPECT_TRUE(battle.state().deathSound);
    }
}

TEST_F(SimulationTest, ThePlayersGeneralsLearnFromLossesAndTheSoulReaperFeedsOnTheDead) {
    general(2);
    world.generals.find(2)->skills = {97, 0, 0};  // 魂の簒奪者
    for (int g : {2, 3, 101, 102}) soldiers(g, 3);
    sortie({2, 3}, {101, 102});
    startFighting();
    // This has to be a copy: a reference would follow the general's rising stats and make the
    // comparisons below pass or fail for the wrong reason.
    const BattleUnit before = battle.unit(0, 0);
    const int experience = world.generals.at(2).experience;
    battle.killUnit(0, 3, 3, true);  // the dead of both sides count: 1
    EXPECT_EQ(world.generals.at(2).experience, experience + 100);
    EXPECT_EQ(battle.unit(0, 0).magAttack, before.magAttack + 1);
    battle.killUnit(1, 3, 1, true);
    battle.killUnit(1, 4, 1, true);
    EXPECT_EQ(battle.unit(0, 0).physAttack, before.physAttack);
    battle.killUnit(1, 5, 1, true);  // 4
    EXPECT_EQ(battle.unit(0, 0).physAttack, before.physAttack + 1);
    // Magic attack rose with the first death and not again by the fourth, while physical attack
    // rose only with the fourth.
    EXPECT_EQ(battle.unit(0, 0).magAttack, before.magAttack + 1);
    EXPECT_EQ(battle.unit(0, 1).physAttack, before.physAttack);  // general 3 lacks the skill
}

TEST_F(SimulationTest, APlayerGeneralWhoFallsClearsHisMenuChoice) {
    battle.killUnit(0, 1, 3, true);
    EXPECT_EQ(battle.state().menuChoice[1], 0);
    EXPECT_FALSE(battle.state().defeat);
    EXPECT_FALSE(battle.canChooseOrder(1, kAdvance));
}

TEST_F(SimulationTest, TacticsCostTheGeneralMpUntilItRunsOut) {
    BattleUnit& general = battle.unit(0, 0);
    BattleUnit& s = soldier(0, 3, 300, 255, kFullAdvance);
    s.baseOrder = kDefend;
    general.action = kFullAdvance;
    general.mp = 3;
    battle.tacticUpkeep(0, 0, -1);
    EXPECT_EQ(general.mp, 1);
    // Upkeep asks for 2 MP but only 1 is left, so the balance stops at 0 rather than going
    // negative, and the tactic ends.
    battle.tacticUpkeep(0, 0, -1);
    EXPECT_EQ(general.mp, 0);
    EXPECT_EQ(s.action, kDefend);  // the whole platoon falls back to its standing order
    EXPECT_EQ(general.action, kDefend);
}

}  // namespace
}  // namespace zk::test
