#include "battle/orders.h"

#include "battle_fixture.h"
#include "world/skill_catalogue.h"

namespace zk::test {
namespace {

// One platoon a side that cannot move, so orders can be watched for as long as they wait.
class OrdersTest : public BattleTest {
protected:
    void setUpBattle(int intellect, std::array<uint8_t, 3> skills = {}) {
        general(2, intellect);
        general(101);
        world.generals.find(2)->skills = skills;
        soldiers(2, 3);
        soldiers(101, 3);
        sortie({2}, {101});
        for (int s = 0; s < 2; ++s) {
            for (BattleUnit& u : battle.side(s).units) u.speed = -1;
        }
    }

    // Opens the menu, gives platoon 0 the order and confirms.
    void order(int code) {
        battle.openOrderMenu();
        battle.chooseOrder(0, code);
        battle.confirmOrders();
    }

    int action() const { return battle.unit(0, 0).action; }
};

TEST_F(OrdersTest, TheLagShortensWithTheGeneralsIntellect) {
    struct Case {
        int intellect;
        int lag;
    };
    for (const Case c : {Case{0, 90}, Case{20, 30}, Case{30, 0}, Case{45, 0}}) {
        SCOPED_TRACE(c.intellect);
        setUpBattle(c.intellect);
        startFighting();
        EXPECT_EQ(battle.orderLag(0, 0), c.lag);
        order(kDefend);
        for (int f = 0; f < c.lag; ++f) battle.runFrame();
        EXPECT_EQ(action(), kAdvance);
        EXPECT_FALSE(battle.canChooseOrder(0, kRetreat));  // pending: the platoon cannot be given another
        battle.runFrame();
        EXPECT_EQ(action(), kDefend);
        EXPECT_EQ(battle.unit(0, 3).action, kDefend);
        EXPECT_TRUE(battle.canChooseOrder(0, kRetreat));
    }
}

TEST_F(OrdersTest, TheFirstOrdersAndAnArmyWithoutSoldiersHaveNoLag) {
    setUpBattle(0);
    battle.confirmFormation();
    battle.chooseOrder(0, kDefend);
    battle.confirmOrders();
    battle.runFrame();
    EXPECT_EQ(action(), kDefend);

    setUpBattle(0);
    battle.changeFormation(FormationSetting::kSoldiersTakePart, 1);
    startFighting();
    order(kRetreat);
    battle.runFrame();
    EXPECT_EQ(action(), kRetreat);
}

TEST_F(OrdersTest, QuickOrdersTakeEffectAtOnceForFiveMp) {
    setUpBattle(0, {9, 0, 0});  // 即行防御
    startFighting();
    const int mp = battle.unit(0, 0).mp;
    order(9);
    battle.runFrame();
    EXPECT_EQ(action(), kDefend);
    EXPECT_EQ(battle.unit(0, 3).action, kDefend);
    EXPECT_EQ(battle.unit(0, 0).mp, mp - 5);
}

TEST_F(OrdersTest, ATacticCostsMpWhenGivenAndEverySixthFrame) {
    setUpBattle(30, {12, 0, 0});  // 絶対防御
    startFighting();
    battle.setBattleTick(1);
    order(kAbsoluteDefence);
    battle.runFrame();
    EXPECT_EQ(action(), kAbsoluteDefence);
    EXPECT_EQ(battle.unit(0, 0).mp, 40 - 2);
    // Every sixth frame the general pays 2 more, until he has nothing left.
    for (int f = 0; f < 5; ++f) battle.runFrame();
    EXPECT_EQ(battle.unit(0, 0).mp, 40 - 4);
    battle.unit(0, 0).mp = 2;
    for (int f = 0; f < 6; ++f) battle.runFrame();
    EXPECT_EQ(battle.unit(0, 0).mp, 0);
    EXPECT_EQ(action(), kAdvance);
    EXPECT_EQ(battle.unit(0, 3).action, kAdvance);
}

// The menu opens on the orders as they stand: confirming it unchanged after a tactic ran out of
// MP leaves the platoon under its standing order, with no MP taken.
TEST_F(OrdersTest, ATacticThatRanOutIsNotGivenAgainByTheNextMenu) {
    setUpBattle(30, {12, 0, 0});  // 絶対防御
    startFighting();
    battle.setBattleTick(1);
    order(kAbsoluteDefence);
    battle.runFrame();
    battle.unit(0, 0).mp = 2;
    for (int f = 0; f < 6; ++f) battle.runFrame();
    ASSERT_EQ(action(), kAdvance);
    battle.openOrderMenu();
    EXPECT_EQ(battle.state().menuChoice[0], kAdvance);
    battle.confirmOrders();
    battle.runFrame();
    EXPECT_EQ(action(), kAdvance);
    EXPECT_EQ(battle.unit(0, 0).mp, 0);
}

TEST_F(OrdersTest, TheMenuOffersOnlyWhatTheGeneralCanDoNow) {
    setUpBattle(10, {1, 7, 44});  // 全速前進, 弓攻撃, ヘルファイア
    startFighting();
    battle.openOrderMenu();
    EXPECT_TRUE(battle.canChooseOrder(0, 1));
    EXPECT_FALSE(battle.canChooseOrder(0, 2));  // not among his skills
    EXPECT_TRUE(battle.canChooseOrder(0, 7));
    EXPECT_TRUE(battle.canChooseOrder(0, 44));
    EXPECT_FALSE(battle.canChooseOrder(1, kAdvance));  // no such platoon
    battle.unit(0, 0).mp = 1;
    EXPECT_FALSE(battle.canChooseOrder(0, 1));
    battle.unit(0, 0).mp = 40;
    battle.unit(0, 0).x = kOffFieldX[0];
    EXPECT_FALSE(battle.canChooseOrder(0, 1));
    EXPECT_TRUE(battle.canChooseOrder(0, kDefend));
}

TEST_F(OrdersTest, ASpellTrainsThePlayersGeneralWhenGiven) {
    setUpBattle(10, {44, 0, 0});
    startFighting();
    const int before = world.generals.at(2).experience;
    battle.issueOrder(0, 0, 44, true);  // ヘルファイア, 20 MP
    EXPECT_EQ(world.generals.at(2).experience, before + 200);
    EXPECT_EQ(battle.unit(0, 0).mp, 20);
    EXPECT_EQ(action(), 44);  // the general's own act starts at once, with his chant
    EXPECT_TRUE(battle.side(0).acts[0].reciting);
    EXPECT_EQ(battle.unit(0, 3).pendingOrder, kAdvance);
}

TEST_F(OrdersTest, TheEnemyAtFullMoraleAdvances) {
    setUpBattle(10);
    startFighting();
    BattleUnit& enemy = battle.unit(1, 0);
    enemy.action = enemy.pendingOrder = enemy.baseOrder = kDefend;
    for (BattleUnit& u : battle.side(1).units) u.pendingOrder = u.baseOrder = kDefend;
    force(0, 1000, 500);
    battle.enemyCommand();
    EXPECT_TRUE(battle.side(1).orderPending[0]);
    EXPECT_EQ(enemy.pendingOrder, kAdvance);
    EXPECT_EQ(battle.side(1).lag[0], 60);
}

TEST_F(OrdersTest, TheEnemyNeverChoosesActsThatDoNothingOnItsSide) {
    // 破城槌, ヴァリウス, 投石器 in his slots; 全速前進 as the control.
    const std::array<uint8_t, 3> playerOnly = {31, 41, 32};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        setUpBattle(10);
        world.generals.find(101)->skills = playerOnly;
        world.generals.find(101)->mp = 100;
        battle.unit(1, 0).mp = 100;
        startFighting();
        force(0, 1000, 500);
        force(0, 970, 0);  // the skill draw at morale 100
        force(0, 2, slot);
        battle.enemyCommand();
        EXPECT_TRUE(clock.forced.empty());
        EXPECT_EQ(battle.unit(1, 0).pendingOrder, kAdvance);
        EXPECT_EQ(battle.unit(1, 0).mp, 100);
    }
    setUpBattle(10);
    world.generals.find(101)->skills = {1, 0, 0};
    startFighting();
    force(0, 1000, 500);
    force(0, 970, 0);
    battle.enemyCommand();
    EXPECT_EQ(battle.unit(1, 0).pendingOrder, kFullAdvance);
}

TEST(OrderCarriedOut, EveryOrderWithARule) {
    for (int code : {kAdvance, kDefend, kRetreat, 1, 6, 7, 8, 10, 11, 12, 31, 33, 41, 44, 64, 65, 70, 71, 72}) {
        EXPECT_TRUE(OrderCarriedOut(code)) << code;
    }
    for (int code : {0, 13, 30, 34, 40, 42, 43, 73, 81}) EXPECT_FALSE(OrderCarriedOut(code)) << code;
}

// The player learns skills only through his own generals; what the enemy uses is not recorded.
TEST_F(OrdersTest, TheEnemyCastsSpellsAndShootsWithoutTheSkillsBeingRecordedAsMet) {
    for (const int code : {44, 7, 72, 65}) {
        SCOPED_TRACE(code);
        world.discoveries.reset();
        setUpBattle(10);
        world.generals.find(101)->skills = {static_cast<uint8_t>(code), 0, 0};
        battle.unit(1, 0).mp = 100;
        startFighting();
        force(0, 1000, 500);
        force(0, 970, 0);
        battle.enemyCommand();
        EXPECT_EQ(battle.unit(1, 0).pendingOrder, code);
        EXPECT_EQ(battle.unit(1, 0).mp, 100 - SkillCatalogue::lookup(code).mpCost);
        EXPECT_FALSE(world.discoveries.isSkillKnown(code));
    }
}

}  // namespace
}  // namespace zk::test
