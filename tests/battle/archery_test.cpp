/*
 * Checks how arrows are shot, fly, land and wound, mostly by calling runArchery for one side at a
 * time. A scene places figures by hand, queues the random draws it depends on and then steps the
 * volleys. Results are read from the target's HP and from the arrow slots, which share their index
 * with the figure that shot. The last test goes through the order menu and whole frames instead.
 */
#include "battle_fixture.h"

namespace zk::test {
namespace {

// One platoon a side with its soldiers cleared: archers and targets are placed by hand, and
// the volleys are stepped one call at a time.
class ArcheryTest : public BattleTest {
protected:
    // Two tests call this again for a fresh scene. Setting up a battle takes the soldiers out of
    // the world, so they are refilled before each sortie. The generals stand at (600, 435) and
    // (20, 75), well away from the rows around 240 where the single archers shoot.
    void SetUp() override {
        general(2);
        general(101);
        soldiers(2, 3);
        soldiers(101, 3);
        sortie({2}, {101});
        startFighting();
        clearSoldiers();
        for (int s = 0; s < 2; ++s) {
            BattleUnit& g = put(s, 0, s == 0 ? 600 : 20, s == 0 ? 435 : 75);
            g.action = g.baseOrder = g.pendingOrder = kDefend;
            g.mp = 40;
            // The volley groups carry on from battle to battle: start each scene with group 0.
            while (battle.volleyPhase(s) != 2) battle.runArchery(s);
        }
    }

    // The figure joins the side's first platoon, so the general in slot 0 decides whether it may
    // shoot. Fields not listed here keep what the slot held, which is why the slots are emptied
    // first.
    BattleUnit& figure(int s, int i, int x, int y, int action) {
        BattleUnit& u = put(s, i, x, y);
        u.hp = u.maxHp = 100;
        u.size = 1;
        u.leader = battle.side(s).leaders[0];
        u.morale = 100;
        u.physAttack = 20;
        u.physDefence = 6;
        u.action = action;
        u.baseOrder = u.pendingOrder = kDefend;
        return u;
    }

    // An archer in slot 3, shooting from (400, 240): with the draws below its arrow comes
    // down at (191, 250).
    BattleUnit& archer(int s = 0) {
        // The draws must be queued before the first volley. The two directions are no mirror
        // images: side 0 flies from 400 to 191, 209 pixels, and side 1 from 170 to 401, 231
        // pixels.
        force(0, 2, 1);
        force(10, 12, 10);
        return figure(s, 3, s == 0 ? 400 : 170, 240, kArchery);
    }

    void volleys(int s, int n) {
        for (int k = 0; k < n; ++k) battle.runArchery(s);
    }
};

// A plain hit costs 11 - 3 = 8 HP; on guard the defence is worth 5, so 6 are lost. With the arrow
// down at x 191, targets at 180 and 182 die while 179 and 183 are only wounded.
TEST_F(ArcheryTest, AnArrowComesDownTwoHundredTenPixelsAheadOnWhatStandsThere) {
    struct Case {
        const char* label;
        int targetX;
        int targetAction;
        bool archerCorps;
        int hpAfter;  // -1: killed
    };
    // Power (10 + 20 物攻 + 5 morale) / 3 = 11 against (6 物防 + 5 morale) / 3 = 3.
    const Case cases[] = {
        {"struck off its weak spot", 175, kAdvance, false, 92},
        {"a guarding figure takes less", 175, kDefend, false, 94},
        {"struck in the weak spot, at its right edge", 180, kAdvance, false, -1},
        {"struck in the weak spot, at its left edge", 182, kAdvance, false, -1},
        {"just past the weak spot", 179, kAdvance, false, 92},
        {"just short of the weak spot", 183, kAdvance, false, 92},
        {"弓戦士団 knows no weak spot", 181, kAdvance, true, 92},
        {"the arrow falls short of it", 192, kAdvance, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        archer();
        BattleUnit& target = figure(1, 3, c.targetX, 240, c.targetAction);
        // The trait sits on the side that is struck: it protects its own figures from the deadly
        // hit.
        battle.side(1).traits[0].archerCorps = c.archerCorps;
        // The arrow is still in the air after 19 calls; the twentieth brings it down and settles
        // the damage.
        volleys(0, 19);
        ASSERT_GT(battle.side(0).arrows[3].power, 0);
        EXPECT_EQ(battle.side(0).arrows[3].x, 211);  // one more step of 20 forward, 10 down
        EXPECT_EQ(battle.side(0).arrows[3].y, 240);
        EXPECT_EQ(target.hp, 100);
        volleys(0, 1);
        EXPECT_EQ(battle.side(0).arrows[3].power, 0);  // gone, whether it hit or not
        // It is shown once more where it fell, then no more.
        const Arrow& landed = battle.side(0).landedArrows[3];
        EXPECT_EQ(landed.frame, 20);
        EXPECT_EQ(landed.x, 191);
        EXPECT_EQ(landed.y, 250);
        volleys(0, 1);
        EXPECT_EQ(battle.side(0).landedArrows[3].frame, 0);
        if (c.hpAfter < 0) {
            EXPECT_FALSE(target.alive());
            EXPECT_TRUE(battle.state().criticalSound);
        } else {
            EXPECT_EQ(target.hp, c.hpAfter);
            // A hit that does not kill pushes the enemy 2 pixels towards his rear, the smaller x;
            // a miss leaves him in place.
            EXPECT_EQ(target.x, c.hpAfter == 100 ? c.targetX : c.targetX - 2);
        }
    }
}

TEST_F(ArcheryTest, ThePlayersFiguresMeetEnemyArrowsWithoutTheirStance) {
    archer(1);
    BattleUnit& target = figure(0, 3, 395, 240, kDefend);  // the arrow lands at (401, 250)
    volleys(1, 20);
    // This is 92, the same as for an advancing figure, though an enemy on guard would keep 94.
    EXPECT_EQ(target.hp, 100 - (11 - (6 + 5) / 3));
}

TEST_F(ArcheryTest, TheThreeVolleyGroupsTakeTurnsAndTheGeneralPaysForHisOwn) {
    // One soldier for each group: slots 3, 4 and 5 shoot in turn, and the general in slot 0 shoots
    // together with slot 3.
    for (int i = 3; i <= 5; ++i) figure(0, i, 300, 75 + 15 * i, kArchery);
    battle.unit(0, 0).action = kArchery;
    const auto inFlight = [&] {
        std::array<bool, 6> f{};
        for (int i = 0; i < 6; ++i) f[static_cast<size_t>(i)] = battle.side(0).arrows[static_cast<size_t>(i)].power > 0;
        return f;
    };
    volleys(0, 1);
    EXPECT_EQ(inFlight(), (std::array<bool, 6>{true, false, false, true, false, false}));
    EXPECT_EQ(battle.unit(0, 0).mp, 35);
    // Two arrows leave in this call, but the shot is heard once.
    EXPECT_EQ(battle.takeSounds(), std::vector<SoundEffect>{WeaponSound(4)});
    volleys(0, 2);
    EXPECT_EQ(inFlight(), (std::array<bool, 6>{true, false, false, true, true, false}));
    volleys(0, 2);
    EXPECT_EQ(inFlight(), (std::array<bool, 6>{true, false, false, true, true, true}));
    // That makes 25 calls, yet only two volleys of 5 MP are paid: 40 - 5 - 5 = 30.
    volleys(0, 20);
    EXPECT_EQ(battle.unit(0, 0).mp, 30);  // his second volley, once his first has landed
}

TEST_F(ArcheryTest, ThePlatoonStopsShootingWhenItsGeneralHasNoMpOrHasFallen) {
    BattleUnit& g = battle.unit(0, 0);
    g.action = kArchery;
    // One short of the 5 MP that a volley costs.
    g.mp = 4;
    BattleUnit& soldier = figure(0, 3, 300, 240, kArchery);
    volleys(0, 1);
    EXPECT_EQ(g.action, kDefend);
    EXPECT_EQ(soldier.action, kDefend);
    EXPECT_EQ(soldier.pendingOrder, kDefend);
    EXPECT_EQ(battle.side(0).arrows[3].power, 0);
    EXPECT_TRUE(battle.takeSounds().empty());

    SetUp();
    BattleUnit& orphan = figure(0, 3, 300, 240, kArchery);
    // HP is set directly because killUnit on a commander would also end the battle.
    battle.unit(0, 0).hp = 0;
    volleys(0, 1);
    EXPECT_EQ(orphan.action, kDefend);
    EXPECT_EQ(battle.side(0).arrows[3].power, 0);
}

// Follows an order from the menu to the arrow: choosing and confirming it for platoon 0, the first
// frame handing it to general and soldier alike, then the shot.
TEST_F(ArcheryTest, ArcheryIsGivenToTheWholePlatoonAndShootsInTheFrame) {
    world.generals.find(2)->skills = {7, 0, 0};
    BattleUnit& soldier = figure(0, 3, 300, 240, kDefend);
    battle.openOrderMenu();
    ASSERT_TRUE(battle.canChooseOrder(0, kArchery));
    battle.chooseOrder(0, kArchery);
    battle.unit(0, 0).mp = 40;
    battle.side(0).traits[0].intellect = 30;  // no lag
    battle.confirmOrders();
    battle.runFrame();
    EXPECT_EQ(soldier.action, kArchery);
    EXPECT_EQ(battle.unit(0, 0).action, kArchery);
    // Groups shoot two calls apart, so six more frames leave room for a full round of three,
    // whichever group was next.
    for (int f = 0; f < 6; ++f) battle.runFrame();
    EXPECT_GT(battle.side(0).arrows[3].power, 0);
}

}  // namespace
}  // namespace zk::test
