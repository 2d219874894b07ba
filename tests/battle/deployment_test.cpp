#include <algorithm>
#include <set>
#include <vector>

#include "battle_fixture.h"

namespace zk::test {
namespace {

class DeploymentTest : public BattleTest {
protected:
    // Three platoons a side; the player's first leads `count` soldiers on `mount`.
    void setUpArmies(int count, int mount = 0) {
        for (int g : {2, 3, 4, 101, 102, 103}) general(g);
        soldiers(2, count, mount);
        soldiers(101, count, mount);
        army(1, kHome, {2, 3, 4});
        army(71, kTarget, {101, 102, 103});
        battle.setupBattle();
    }

    void formation(int shape, int armyPosition, int generalPosition, int soldiersTakePart) {
        battle.changeFormation(FormationSetting::kShape, shape);
        battle.changeFormation(FormationSetting::kArmyPosition, armyPosition);
        battle.changeFormation(FormationSetting::kGeneralPosition, generalPosition);
        battle.changeFormation(FormationSetting::kSoldiersTakePart, soldiersTakePart);
    }

    std::pair<int, int> extent(int s) const {
        int left = 1000, right = -1000;
        for (const BattleUnit& u : battle.side(s).units) {
            if (!u.alive() || u.x == kOffFieldX[s]) continue;
            left = std::min(left, u.x);
            right = std::max(right, u.x + u.width());
        }
        return {left, right};
    }
};

TEST_F(DeploymentTest, ColumnWithTheGeneralsInFront) {
    setUpArmies(30);
    formation(kShapeColumn, 0, 0, 0);
    // The generals in column 0 of rows 14, 11 and 17.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(battle.unit(0, p).x, 380) << p;
    EXPECT_EQ(battle.unit(0, 0).y, 255);
    EXPECT_EQ(battle.unit(0, 1).y, 210);
    EXPECT_EQ(battle.unit(0, 2).y, 300);
    // The soldiers three columns behind, rows 14, 15, 13, 16, ...; a foot soldier takes two
    // columns, so the next one in a row stands 40 pixels further back.
    const int rows[] = {14, 15, 13, 16, 12};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(battle.unit(0, 3 + n).x, 440) << n;
        EXPECT_EQ(battle.unit(0, 3 + n).y, (rows[n] + 3) * 15) << n;
    }
    EXPECT_EQ(battle.unit(0, 3 + 25).x, 480);  // 25 rows fill the first column
    EXPECT_EQ(battle.unit(0, 3 + 25).y, 255);
}

TEST_F(DeploymentTest, ColumnWithTheGeneralsBehindAndTheArmyAtTheBack) {
    setUpArmies(30);
    formation(kShapeColumn, 0, 1, 0);
    EXPECT_EQ(battle.unit(0, 3).x, 380);
    EXPECT_EQ(battle.unit(0, 0).x, 460);  // row 14 holds soldiers in columns 0 and 2
    EXPECT_EQ(battle.unit(0, 1).x, 420);  // row 11 only in column 0

    formation(kShapeColumn, 1, 1, 0);
    // The whole army moves right until its rearmost figure reaches the right edge.
    EXPECT_GE(extent(0).second, 640);
    EXPECT_LT(extent(0).second, 660);
    EXPECT_EQ(battle.unit(0, 3).x - battle.unit(0, 0).x, 380 - 460);
}

TEST_F(DeploymentTest, ThreeWingsSpreadThePlatoons) {
    for (int g : {2, 3, 4, 101}) general(g);
    for (int g : {2, 3, 4}) soldiers(g, 20);
    army(1, kHome, {2, 3, 4});
    army(71, kTarget, {101});
    battle.setupBattle();
    formation(kShapeWings, 0, 1, 0);
    auto rowsOf = [&](int leader) {
        std::set<int> rows;
        for (int i = kFirstSoldierSlot; i < kBattleSlots; ++i) {
            const BattleUnit& u = battle.unit(0, i);
            if (u.alive() && u.leader == leader) rows.insert(u.y / 15 - 3);
        }
        return rows;
    };
    EXPECT_EQ(rowsOf(2), (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(rowsOf(3), (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(rowsOf(4), (std::set<int>{20, 21, 22, 23, 24, 25, 26}));
    EXPECT_EQ(battle.unit(0, 1).y, (5 + 3) * 15);
    EXPECT_EQ(battle.unit(0, 2).y, (23 + 3) * 15);
}

TEST_F(DeploymentTest, MassedWidensForCavalryAndDragons) {
    // A foot platoon beside a second platoon of each class: the band the foot soldiers fill.
    struct Case {
        const char* label;
        int mount;
        int first;
        int last;
    };
    const Case cases[] = {{"foot", 0, 9, 19}, {"cavalry", kHorse, 7, 21}, {"dragons", kDragon, 5, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (int g : {2, 3, 101}) general(g);
        soldiers(2, 30);
        soldiers(3, 3, c.mount);
        army(1, kHome, {2, 3});
        army(71, kTarget, {101});
        battle.setupBattle();
        formation(kShapeMassed, 0, 1, 0);
        std::set<int> rows;
        for (int i = 3; i < 33; ++i) rows.insert(battle.unit(0, i).y / 15 - 3);
        EXPECT_EQ(*rows.begin(), c.first);
        EXPECT_EQ(*rows.rbegin(), c.last);
        // Foot soldiers stand side by side.
        EXPECT_EQ(battle.unit(0, 3).x, 380);
        EXPECT_EQ(battle.unit(0, 3 + c.last - c.first + 1).x, 400);
    }
}

TEST_F(DeploymentTest, WithoutSoldiersOnlyTheGeneralsTakeTheField) {
    setUpArmies(30);
    for (int generalPosition : {0, 1}) {
        formation(kShapeColumn, 0, generalPosition, 1);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(battle.unit(0, p).x, 380);
        for (int i = 3; i < 33; ++i) EXPECT_EQ(battle.unit(0, i).x, -100);
    }
    // Changing back brings them onto the field again.
    formation(kShapeColumn, 0, 1, 0);
    EXPECT_EQ(battle.unit(0, 3).x, 380);
}

TEST_F(DeploymentTest, TheEnemyMirrorsOnTheLeft) {
    setUpArmies(30);
    // The preset: column, at the back, generals behind: the rearmost left edge at 0.
    EXPECT_EQ(extent(1).first, 0);
    EXPECT_EQ(battle.unit(1, 3).y, 255);
    EXPECT_LT(battle.unit(1, 0).x, battle.unit(1, 3).x);  // behind its soldiers

    force(0, 2, kShapeColumn);
    force(0, 1, 0);  // forward
    battle.confirmFormation();
    // The front soldier's right edge at 260, the next in its row 40 pixels further back.
    EXPECT_EQ(battle.unit(1, 3).x, 240);
    EXPECT_EQ(battle.unit(1, 3 + 25).x, 200);
}

TEST_F(DeploymentTest, TheSideWithTheWiserGeneralChoosesLast) {
    // The player is wiser: the enemy draws its formation at once.
    for (int g : {2, 101}) general(g, g == 2 ? 20 : 10);
    army(1, kHome, {2});
    army(71, kTarget, {101});
    force(0, 2, kShapeMassed);
    force(0, 1, 0);
    battle.setupBattle();
    EXPECT_TRUE(battle.playerDecidesLast());
    EXPECT_EQ(battle.formation(1, FormationSetting::kShape), kShapeMassed);
    EXPECT_EQ(battle.formation(1, FormationSetting::kArmyPosition), 0);
    force(0, 2, kShapeWings);
    battle.confirmFormation();
    EXPECT_EQ(battle.formation(1, FormationSetting::kShape), kShapeMassed);
    EXPECT_FALSE(battle.state().formationPhase);
    EXPECT_TRUE(battle.state().menuOpen);

    // A tie: the player chooses first, the enemy when he confirms.
    general(2, 10);
    clock.forced.clear();
    battle.setupBattle();
    EXPECT_FALSE(battle.playerDecidesLast());
    EXPECT_EQ(battle.formation(1, FormationSetting::kShape), kShapeColumn);
    EXPECT_EQ(battle.formation(1, FormationSetting::kArmyPosition), 1);
    force(0, 2, kShapeWings);
    force(0, 1, 0);
    battle.confirmFormation();
    EXPECT_EQ(battle.formation(1, FormationSetting::kShape), kShapeWings);
    EXPECT_EQ(battle.formation(1, FormationSetting::kArmyPosition), 0);
}

}  // namespace
}  // namespace zk::test
