#include <string>

#include "battle_fixture.h"

namespace zk::test {
namespace {

class BattleEndTest : public BattleTest {
protected:
    void setUpBattle() {
        for (int g : {2, 3, 101, 102}) general(g);
        for (int g : {2, 3, 101, 102}) soldiers(g, 10);
        sortie({2, 3}, {101, 102});
        startFighting();
    }

    // Clicks the message away and steps the end sequence through.
    void finish() {
        battle.acknowledgeEndMessage();
        for (int f = 0; f < 3; ++f) battle.runFrame();
    }

    std::string message() const { return std::string(battle.endMessage()); }
};

TEST_F(BattleEndTest, ACommanderFallsOrWithdrawsOnEitherSide) {
    struct Case {
        const char* label;
        int side;
        bool withdraws;
    };
    const Case cases[] = {
        {"the enemy commander falls", 1, false},
        {"the enemy commander withdraws", 1, true},
        {"the player's commander falls", 0, false},
        {"the player's commander withdraws", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world.campaign.defeatedArmies = 0;
        world.campaign.engagementPhase = 1;
        setUpBattle();
        BattleUnit& commander = battle.unit(c.side, 0);
        if (c.withdraws) {
            commander.x = c.side == 0 ? 630 : -10;  // at his rear edge
            commander.action = kRetreat;
            battle.retreatStep(c.side, 0);
        } else {
            battle.killUnit(c.side, 0, 3, true);
        }
        const bool won = c.side == 1;
        EXPECT_EQ(battle.state().victory, won);
        EXPECT_EQ(battle.state().defeat, !won);
        EXPECT_FALSE(battle.fighting());
        battle.runFrame();
        EXPECT_EQ(message(), won ? "　　勝利！　　" : "　　敗北…　　");
        EXPECT_EQ(battle.state().endPhase, 0);  // waiting for the click
        finish();
        EXPECT_EQ(battle.state().endPhase, 4);
        EXPECT_EQ(battle.takeReturnToMap(), won ? 2 : 1);
        EXPECT_EQ(world.armies.at(won ? 71 : 1).ready, 0);
        EXPECT_EQ(world.armies.at(won ? 1 : 71).ready, 1);
        EXPECT_EQ(world.campaign.defeatedArmies, won ? 1 : 0);
        EXPECT_EQ(world.campaign.engagementPhase, won ? 1 : 0);
    }
}

TEST_F(BattleEndTest, BothCommandersFallingInOneFrameIsAVictoryThenADefeat) {
    setUpBattle();
    clearSoldiers();
    battle.setBattleTick(1);  // an odd tick: nobody moves twice
    // Each commander stands before an enemy soldier who cannot miss; the commanders defend.
    for (int s = 0; s < 2; ++s) {
        BattleUnit& commander = battle.unit(s, 0);
        commander.hp = 1;
        commander.action = commander.baseOrder = commander.pendingOrder = kDefend;
        commander.x = s == 0 ? 300 : 280;
        commander.y = s == 0 ? 255 : 405;
        battle.unit(s, 1).y = 120;
        BattleUnit& striker = put(1 - s, 3, s == 0 ? 280 : 300, commander.y);
        striker = battle.unit(1 - s, 0);
        striker.hp = striker.maxHp = 50;
        striker.x = s == 0 ? 280 : 300;
        striker.y = commander.y;
        striker.accuracy = 200;
        striker.action = striker.baseOrder = striker.pendingOrder = kAdvance;
    }
    battle.runFrame();
    EXPECT_TRUE(battle.state().victory);
    EXPECT_TRUE(battle.state().defeat);
    EXPECT_EQ(message(), "　　勝利！　　");
    finish();
    // The victory's outcome first, then the defeat's.
    EXPECT_EQ(world.armies.at(71).ready, 0);
    EXPECT_EQ(world.armies.at(1).ready, 0);
    EXPECT_EQ(world.campaign.defeatedArmies, 0);
    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(battle.takeReturnToMap(), 1);
    // Both fallen commanders come home with 1 HP, the winners' recovery added.
    EXPECT_EQ(world.generals.at(2).hp, 1 + 4);
    EXPECT_EQ(world.generals.at(101).hp, 1 + 4);
}

TEST_F(BattleEndTest, SurvivorsFillThePlacesFromTheFrontAndTheWinnerRecovers) {
    general(2);
    general(101);
    soldiers(2, 10);
    soldiers(101, 25, kHorse);  // places 20 to 24 stay at home
    world.soldiers.addHp(101, 22, -100);
    world.soldiers.setHp(101, 22, 7);
    sortie({2}, {101});
    startFighting();
    // Player's platoon: slots 3..12; two fall, the others keep what they have left.
    for (int i = 3; i < 13; ++i) battle.unit(0, i).hp = i;
    battle.killUnit(0, 4, 3, true);
    battle.killUnit(0, 6, 3, true);
    battle.unit(0, 0).mp = 3;
    battle.unit(1, 0).hp = -5;
    battle.killUnit(1, 0, 0, true);
    finish();
    // Victory in a sortie: the research of the home territory (40) / 5 heals.
    const int expected[] = {3, 5, 7, 8, 9, 10, 11, 12};
    for (int place = 0; place < 8; ++place) EXPECT_EQ(world.soldiers.hpAt(2, place), expected[place] + 8) << place;
    EXPECT_EQ(world.soldiers.hpAt(2, 8), 0);
    EXPECT_EQ(world.generals.at(2).mp, 3 + 8);
    EXPECT_EQ(world.generals.at(2).hp, 50);
    // The loser's general returns with 1 HP; his cavalry who stayed at home move up behind
    // the survivors, and nobody recovers.
    EXPECT_EQ(world.generals.at(101).hp, 1);
    EXPECT_EQ(world.soldiers.count(101), 25);
    EXPECT_EQ(world.soldiers.hpAt(101, 22), 7);
}

TEST_F(BattleEndTest, SurvivorsBeyondTheGeneralsCapacityAreLost) {
    general(2);
    general(101);
    soldiers(2, 10);
    sortie({2}, {101});
    startFighting();
    world.generals.find(2)->stats[kCommand] = 6;
    battle.killUnit(1, 0, 0, true);
    finish();
    EXPECT_EQ(world.soldiers.count(2), 6);
}

TEST_F(BattleEndTest, TheEnemysRecoveryDependsOnTheAssaultGoingOn) {
    // Defeat in a sortie: the enemy recovers by its territory's defence (20 / 5).
    setUpBattle();
    battle.unit(1, 1).hp = 10;
    battle.killUnit(0, 0, 3, true);
    finish();
    EXPECT_EQ(world.generals.at(102).hp, 14);

    // Defeat in defence: defeatedArmies becomes -1, so the enemy's first platoon recovers by
    // research (40 / 5), the later ones by defence.
    army(1, kHome, {2, 3});
    army(71, kTarget, {101, 102});
    for (int g : {2, 3, 101, 102}) soldiers(g, 10);
    world.campaign.currentTerritory = kTarget;
    world.campaign.battleTerritory = kHome;
    battle.setupBattle();
    startFighting();
    battle.unit(1, 0).hp = 10;
    battle.unit(1, 1).hp = 10;
    battle.killUnit(0, 0, 3, true);
    finish();
    EXPECT_EQ(world.generals.at(101).hp, 18);
    EXPECT_EQ(world.generals.at(102).hp, 14);
    EXPECT_EQ(world.campaign.defeatedArmies, 0);
    EXPECT_EQ(battle.takeReturnToMap(), 2);
}

TEST_F(BattleEndTest, ABattleWhoseCommandersBothBrokeThroughEndsAsTheWithdrawal) {
    setUpBattle();
    battle.unit(0, 0).x = kOffFieldX[0];
    battle.unit(1, 0).x = kOffFieldX[1];
    battle.runFrame();
    EXPECT_TRUE(battle.state().defeat);
    EXPECT_TRUE(battle.state().stalemate);
    EXPECT_FALSE(battle.state().victory);
    EXPECT_EQ(message(), "　　敗北…　　");
}

TEST_F(BattleEndTest, ArmiesThatCanNeverMeetEndAfterAStretchOfFighting) {
    setUpBattle();
    clearSoldiers();
    // The commanders stand on rows far apart; nobody can move.
    battle.unit(0, 0).y = 75;
    battle.unit(1, 0).y = 435;
    for (int s = 0; s < 2; ++s) {
        battle.unit(s, 1) = BattleUnit{};
        battle.unit(s, 0).speed = -1;
    }
    for (int f = 1; f < Battle::kStalemateFrames; ++f) battle.runFrame();
    EXPECT_FALSE(battle.state().defeat);
    battle.runFrame();
    EXPECT_TRUE(battle.state().defeat);
    EXPECT_TRUE(battle.state().stalemate);

    // Facing each other in one row, they could still meet: the battle waits for an order.
    setUpBattle();
    clearSoldiers();
    battle.unit(0, 0).y = battle.unit(1, 0).y = 255;
    for (int s = 0; s < 2; ++s) {
        battle.unit(s, 1) = BattleUnit{};
        battle.unit(s, 0).speed = -1;
    }
    for (int f = 0; f < 2 * Battle::kStalemateFrames; ++f) battle.runFrame();
    EXPECT_FALSE(battle.state().defeat);
}

TEST_F(BattleEndTest, EachSoundPlaysAtMostOncePerFrameAndACriticalDrownsTheBlow) {
    setUpBattle();
    battle.state().attackSound = true;
    battle.state().criticalSound = true;
    battle.state().deathSound = true;
    battle.openOrderMenu();
    battle.runFrame();
    EXPECT_EQ(battle.takeSounds(), (std::vector<SoundEffect>{SoundEffect::Critical, SoundEffect::Death}));
    battle.state().attackSound = true;
    battle.state().breakSound = true;
    battle.runFrame();
    EXPECT_EQ(battle.takeSounds(), (std::vector<SoundEffect>{SoundEffect::Attack, SoundEffect::Break}));
    EXPECT_TRUE(battle.takeSounds().empty());
}

TEST_F(BattleEndTest, PlatoonGauges) {
    setUpBattle();
    // Half the soldiers of platoon 0 fall: the bars show the losses.
    for (int i = 3; i < 8; ++i) battle.killUnit(0, i, 3, true);
    const PlatoonGauge gauge = battle.platoonGauge(0, 0);
    EXPECT_LT(gauge.hpPercent, 60);
    EXPECT_GT(gauge.hpPercent, 40);
    EXPECT_LE(gauge.moralePercent, 55);
    EXPECT_EQ(battle.platoonGauge(0, 2).hpPercent, 0);  // no such platoon

    // A platoon whose figures all have maximum HP 0 shows empty bars.
    for (BattleUnit& u : battle.side(0).units) {
        if (u.leader == 3) u.maxHp = 0;
    }
    EXPECT_EQ(battle.platoonGauge(0, 1).hpPercent, 0);
    EXPECT_EQ(battle.platoonGauge(0, 1).moralePercent, 0);
    // The enemy's strength check copes with a side without living figures.
    for (BattleUnit& u : battle.side(0).units) u.hp = 0;
    battle.enemyCommand();
}

TEST_F(BattleEndTest, AnUnattendedBattleRunsToItsEnd) {
    for (int g : {2, 3, 4, 101, 102, 103}) general(g);
    soldiers(2, 30);
    soldiers(3, 20, kHorse);
    soldiers(4, 9, kDragon);
    soldiers(101, 30);
    soldiers(102, 20, kHorse);
    soldiers(103, 9, kDragon);
    sortie({2, 3, 4}, {101, 102, 103});
    startFighting();
    int frames = 0;
    while (battle.state().endPhase == 0 && frames < 20000) {
        battle.runFrame();
        if (!battle.endMessage().empty()) battle.acknowledgeEndMessage();
        ++frames;
    }
    EXPECT_FALSE(battle.state().stalemate);
    EXPECT_GT(battle.side(0).deaths + battle.side(1).deaths, 0);
    for (int f = 0; f < 3; ++f) battle.runFrame();
    EXPECT_EQ(battle.state().endPhase, 4);
    EXPECT_TRUE(battle.takeReturnToMap().has_value());
    for (int g : {2, 3, 4, 101, 102, 103}) {
        EXPECT_GE(world.generals.at(g).hp, 1) << g;
        EXPECT_LE(world.soldiers.count(g), world.capacity(g)) << g;
    }
}

}  // namespace
}  // namespace zk::test
