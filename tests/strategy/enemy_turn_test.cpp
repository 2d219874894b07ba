/*
 * Checks how one enemy army spends its turn and how an attack on the player's land is played out.
 * The first tests lay borders and armies by hand, queue the random draws the decision will take,
 * call enemyArmyAct and read the returned action and the world. The invasion and rebellion tests
 * start inside an engagement and drive it as a dialogue: step gives the next message or question,
 * and acknowledge or pickArmy answers it. No battle is fought; its outcome is written into the
 * campaign or the army's ready flag between two steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "war_fixture.h"

namespace zk::test {
namespace {

// The enemy army 60 (general 150) in slot 0 of faction 1's territory acts; borders are laid
// per case.
class EnemyTurnTest : public WarTest {
protected:
    // Wipes the neighbour lists, so an army sees just the borders a case lays with border(). Index
    // 0 is skipped because territories count from 1; the rebels below use 0 for standing nowhere.
    EnemyTurnTest() {
        for (int t = 1; t < kTerritoryCount; ++t) world.territories.find(t)->adjacent.fill(0);
        world.campaign.currentTerritory = kEnemyHome;
        // enemyArmyAct takes no argument. The acting army is given by the current territory and
        // this slot, so army 60 has to be placed in its home before any comrade.
        world.campaign.engagedArmySlot = 0;
        world.campaign.enemyLevel = 1;
    }

    bool ready(int g) const { return world.generals.at(g).ready == 1; }
};

// With 3 armies at home and 1 next door the gap is two and a draw decides: 49 moves the army, 50
// does not, so the chance is 50 in 100. With 2 against 1 the gap is too small and no such draw is
// queued.
TEST_F(EnemyTurnTest, AnArmyReinforcesAFriendlyNeighbourWithTwoArmiesFewer) {
    struct Case {
        int homeArmies;
        int draw;  // -1: no draw is taken
        bool moves;
    };
    const Case cases[] = {{3, 49, true}, {3, 50, false}, {2, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        constexpr int kFriend = 5;
        // The world is shared by all cases of the loop. Armies left from the previous one would
        // change the gap in numbers.
        territory(kFriend, 1).armies.fill(0);
        territory(kEnemyHome, 1).armies.fill(0);
        border(kEnemyHome, kFriend);
        army(60, kEnemyHome, {general(150, 10)});
        for (int i = 1; i < c.homeArmies; ++i) army(60 + i, kEnemyHome, {general(150 + i, 10)});
        army(70, kFriend, {general(160, 10)});
        // A case may leave queued draws unused, and they would be handed to the next one.
        clock.forced.clear();
        if (c.draw >= 0) force(0, 99, c.draw);
        force(0, 99, 99);  // no attack

        const EnemyAction action = war.enemyArmyAct();
        EXPECT_EQ(action == EnemyAction::Reinforced, c.moves);
        if (c.moves) {
            // The newcomer takes the slot behind army 70, and the armies left at home close up so
            // that slot 0 is not empty.
            EXPECT_EQ(armiesIn(kFriend), (std::vector<int>{70, 60}));
            EXPECT_EQ(armiesIn(kEnemyHome), (std::vector<int>{61, 62}));
            EXPECT_TRUE(ready(150));  // it may act again when the pass reaches its new home
        } else {
            EXPECT_EQ(world.territories.armyAt(kEnemyHome, 0), 60);
            EXPECT_EQ(armiesIn(kFriend), std::vector<int>{70});
        }
    }
}

// The army attacks when the draw is below the score. Without misjudgement that is -10 + 45 - 10 =
// 25, so 24 attacks and 25 does not. A misjudgement of -20 makes the defender count as -10 and
// lifts the score to 45; one of +20 lowers it to 5, and a draw of 5 then fails.
TEST_F(EnemyTurnTest, AnArmyAttacksWhenItsComradesAtHomeOutweighTheDefenders) {
    struct Case {
        const char* name;
        int intellect;
        int misjudged;  // the draw of the defenders' strength
        int draw;
        int soldiers;
        bool armyReady;
        bool comrade;
        bool attacks;
    };
    // Score: -(5 + 5 + misjudgement) for the defender, + (5 + 2 x 20) for the comrade, - the
    // defence of 10.
    const Case cases[] = {
        {"sharp, just under", 30, 0, 24, 10, true, true, true},
        {"sharp, at the score", 30, 0, 25, 10, true, true, false},
        {"dull, underestimating", 10, -20, 44, 10, true, true, true},
        {"dull, overestimating", 10, 20, 5, 10, true, true, false},
        {"fought this turn", 30, 0, 0, 10, false, true, false},
        {"alone at home", 30, 0, 0, 10, true, false, false},
        {"without soldiers", 30, 0, 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        territory(kEnemyHome, 1).armies.fill(0);
        territory(kPlayerHome, 0).armies.fill(0);
        world.territories.find(kPlayerHome)->defence = 10;
        border(kEnemyHome, kPlayerHome);
        // An attack in an earlier case leaves both fields set, which would spoil the check that
        // the phase stays 0 when no attack is made.
        world.campaign.battleTerritory = 0;
        world.campaign.engagementPhase = 0;
        army(60, kEnemyHome, {general(150, c.soldiers, 10, c.intellect)});
        world.armies.setReady(60, c.armyReady ? 1 : 0);
        if (c.comrade) army(61, kEnemyHome, {general(151, 20)});
        army(1, kPlayerHome, {general(1, 5)});
        clock.forced.clear();
        // The error in judging the defenders shrinks as intellect grows: 30 gives the range 0 to
        // 0, so no error is possible, while 10 gives -20 to 20.
        const int q = 30 - c.intellect;
        force(-q, q, c.misjudged);
        force(0, 99, c.draw);

        const EnemyAction action = war.enemyArmyAct();
        EXPECT_EQ(action == EnemyAction::Attacks, c.attacks);
        EXPECT_EQ(world.campaign.engagementPhase, c.attacks ? 1 : 0);
        if (c.attacks) {
            EXPECT_EQ(world.campaign.battleTerritory, kPlayerHome);
            // Attacking uses up the turn of the acting army alone. The comrade adds its weight to
            // the score but stays ready.
            EXPECT_FALSE(ready(150));
            EXPECT_TRUE(ready(151));
        }
    }
}

// The test puts no army in either player territory, so nothing tells the two targets apart but
// their order. The attack goes ahead although the highest draw, 99, is queued.
TEST_F(EnemyTurnTest, OfEqualTargetsTheLaterTerritoryIsChosen) {
    border(kEnemyHome, kPlayerHome);
    border(kEnemyHome, kPlayerOther);
    army(60, kEnemyHome, {general(150, 10)});
    force(0, 99, 99);
    war.enemyArmyAct();
    EXPECT_EQ(world.campaign.battleTerritory, kPlayerOther);
}

// The widths are laid end to end and the draw picks the stretch it falls in: development 0 to 9,
// defence 10 to 14, research 15 to 24, soldiers 25 to 34, a new army 35 to 40, a new platoon 41
// and 42. From 43 on nothing is done. The cases sit mostly on the edges of these stretches.
TEST_F(EnemyTurnTest, AtHomeEachLeaderDrawsWhatToFill) {
    // City: development to 100, defence and research to 50. Widths: development 10, defence
    // 5, research 10, soldiers 10, army slots 6, platoon places 2; 240 - 43 of nothing.
    enum Work { kDevelopment, kDefence, kResearch, kSoldiers, kNewArmy, kNewPlatoon, kIdle };
    struct Case {
        int d;
        Work work;
        int enemyLevel;
    };
    const Case cases[] = {
        {0, kDevelopment, 1}, {9, kDevelopment, 1}, {10, kDefence, 1},  {15, kResearch, 1},
        {24, kResearch, 1},   {25, kSoldiers, 1},   {34, kSoldiers, 2}, {35, kNewArmy, 1},
        {41, kNewPlatoon, 1}, {43, kIdle, 1},       {197, kIdle, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Territory& home = territory(kEnemyHome, 1);
        home.armies.fill(0);
        home.development = 90;
        home.defence = 45;
        home.research = 40;
        // The cases for a new army and a new platoon create generals and armies. Clearing them
        // gives the next case the same free places, and so the same widths.
        for (int g = 151; g < 200; ++g) world.generals.clear(g);
        for (int a = 1; a < kArmyCount; ++a) {
            if (a != 60) *world.armies.find(a) = Army{};
        }
        world.campaign.enemyLevel = c.enemyLevel;
        army(60, kEnemyHome, {general(150, 20)});
        clock.forced.clear();
        // The draw from 0 to 99 is taken first even though no neighbour exists; the draw for the
        // work follows it.
        force(0, 99, 99);
        force(0, 197, c.d);

        EXPECT_EQ(war.enemyArmyAct(), EnemyAction::Worked);
        EXPECT_EQ(home.development, c.work == kDevelopment ? 91 : 90);
        EXPECT_EQ(home.defence, c.work == kDefence ? 46 : 45);
        EXPECT_EQ(home.research, c.work == kResearch ? 41 : 40);
        // The second stage brings 2 soldiers against 初敵, 5 against stronger enemies.
        EXPECT_EQ(world.soldiers.count(150), c.work == kSoldiers ? (c.enemyLevel == 1 ? 22 : 25) : 20);
        EXPECT_EQ(armiesIn(kEnemyHome).size(), c.work == kNewArmy ? 2u : 1u);
        EXPECT_EQ(world.armies.platoonCount(60), c.work == kNewPlatoon ? 2 : 1);
        // The turn is spent even when the draw fell on nothing.
        EXPECT_FALSE(ready(150));
    }
}

TEST_F(EnemyTurnTest, ALeaderBeyondTheDrawsWidthDoesNothing) {
    Territory& home = territory(kEnemyHome, 1);
    home.development = home.defence = home.research = 0;
    army(60, kEnemyHome, {general(150, 0)});
    world.generals.find(150)->stats[kCommand] = 100;  // 200 + 100 + 6 + 2 is beyond 240
    force(0, 99, 99);
    force(0, 0, 0);  // must be left over

    EXPECT_EQ(war.enemyArmyAct(), EnemyAction::Worked);
    // The first queued draw was used and the second was not, which shows that the work was never
    // drawn for, rather than drawn and without effect.
    EXPECT_EQ(clock.forced.size(), 1u);
    EXPECT_EQ(home.development + home.defence + home.research, 0);
    EXPECT_EQ(world.soldiers.count(150), 0);
    EXPECT_EQ(armiesIn(kEnemyHome).size(), 1u);
    EXPECT_EQ(world.armies.platoonCount(60), 1);
    EXPECT_FALSE(ready(150));
}

// Faction 1's army 60 in slot 0 of its territory invades the player's home.
class InvasionTest : public EnemyTurnTest {
protected:
    InvasionTest() {
        army(60, kEnemyHome, {general(150, 10)});
        world.campaign.battleTerritory = kPlayerHome;
        world.campaign.engagementPhase = 1;
    }
};

// Follows one invasion from the alert to the end. Army 1 has already fought, so the picker must
// refuse it and accept army 2.
TEST_F(InvasionTest, AnInterceptionWonEndsTheInvasion) {
    army(1, kPlayerHome, {general(1, 10)});
    army(2, kPlayerHome, {general(2, 10)});
    world.armies.setReady(1, 0);

    const WarStep alert = war.step();
    EXPECT_EQ(alert.text, "敵が攻めてきた！");
    EXPECT_EQ(alert.layerAfter, 2);
    EXPECT_EQ(alert.territory, kPlayerHome) << "the map names the territory attacked";
    war.acknowledge();
    const WarStep picker = war.step();
    EXPECT_EQ(picker.ask, WarAsk::PickArmy);
    EXPECT_EQ(picker.text, "迎撃する部隊を決定してください。");
    EXPECT_EQ(picker.territory, kPlayerHome);
    EXPECT_EQ(war.pickArmy(0).ask, WarAsk::Nothing);  // it has fought this turn
    // A refused choice leaves the question open; another step asks it again before the next pick.
    war.step();
    EXPECT_EQ(war.pickArmy(1).ask, WarAsk::Battle);
    EXPECT_EQ(world.campaign.sortieArmySlot, 1);

    world.campaign.interceptionWon = 1;  // as the battle leaves it
    const WarStep won = war.step();
    EXPECT_EQ(won.text, "迎撃に成功した！");
    EXPECT_EQ(won.layerAfter, 0);
    EXPECT_EQ(war.acknowledge().ask, WarAsk::Done);
    // Both fields must be back at 0, or the next invasion would start with a victory already
    // recorded.
    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(world.campaign.interceptionWon, 0);
    EXPECT_EQ(world.territories.at(kPlayerHome).owner, 0);

    world.campaign.engagementPhase = 1;  // the next invasion is announced again
    EXPECT_EQ(war.step().text, "敵が攻めてきた！");
}

// The territory falls in two ways: its last ready army loses the battle, or none was ready at the
// start and the picker is skipped. General 1 is the commander; if he is among the defenders the
// game is over and the engagement phase stays at 1.
TEST_F(InvasionTest, ATerritoryWithNoReadyArmyLeftIsLost) {
    struct Case {
        bool commanderThere;
        bool fightsFirst;
    };
    for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(c.commanderThere);
        for (int t : {kPlayerHome, kEnemyHome, kPlayerOther}) world.territories.find(t)->armies.fill(0);
        // The previous case handed the territory to faction 1, so its owner is set back to the
        // player.
        territory(kPlayerHome, 0);
        world.campaign.engagementPhase = 1;
        world.campaign.gameOver = 0;
        world.campaign.engagedArmySlot = 0;
        army(60, kEnemyHome, {general(150, 10)});
        army(61, kEnemyHome, {general(151, 10)});
        army(3, c.commanderThere ? kPlayerHome : kPlayerOther, {general(1, 10)});
        army(1, kPlayerHome, {general(2, 10)});
        if (!c.fightsFirst) {
            world.armies.setReady(1, 0);
            world.armies.setReady(3, 0);
        }

        // The layer after the alert depends on whether a defender can still be picked: 2 leads to
        // the picker, 0 straight to the loss.
        EXPECT_EQ(war.step().layerAfter, c.fightsFirst ? 2 : 0);
        war.acknowledge();
        if (c.fightsFirst) {
            war.step();
            war.pickArmy(0);
            world.armies.setReady(1, 0);  // the battle is lost
        }
        EXPECT_EQ(war.step().text, "占領された…");
        EXPECT_EQ(war.acknowledge().ask, WarAsk::Done);
        EXPECT_EQ(world.territories.at(kPlayerHome).owner, 1);
        // The attacking army moves in and takes slot 0, while army 61 stays behind and moves up to
        // slot 0 at home.
        EXPECT_EQ(armiesIn(kPlayerHome), std::vector<int>{60});
        EXPECT_EQ(armiesIn(kEnemyHome), std::vector<int>{61});
        EXPECT_FALSE(world.armies.exists(1));
        EXPECT_EQ(world.campaign.gameOver, c.commanderThere ? 1 : 0);
        EXPECT_EQ(world.campaign.engagementPhase, c.commanderThere ? 1 : 0);
    }
}

// Rebels of race 3 (army 70, general 180) rise in the player's home, standing nowhere.
class RebellionTest : public EnemyTurnTest {
protected:
    // Unlike an invader, the rebel army has no home territory to be found through, so the campaign
    // names it in intruderArmy.
    RebellionTest() {
        world.campaign.currentTerritory = world.campaign.battleTerritory = kPlayerHome;
        world.campaign.engagementPhase = 1;
        world.campaign.commandPhase = 1;
        army(70, 0, {general(180, 10)});
        world.generals.find(180)->race = 3;
        world.campaign.intruderArmy = 70;
    }
};

// Suppression uses its own victory flag and returns to layer 1, not 0 as an interception does. The
// rebels' army and general are deleted, since they have no territory to go back to.
TEST_F(RebellionTest, ASuppressedRebellionTakesTheRebelsAway) {
    army(1, kPlayerHome, {general(1, 10)});
    EXPECT_EQ(war.step().text, "反乱が勃発した！");
    war.acknowledge();
    EXPECT_EQ(war.step().text, "鎮圧する部隊を決定してください。");
    EXPECT_EQ(war.pickArmy(0).ask, WarAsk::Battle);

    world.campaign.suppressionWon = 1;
    const WarStep won = war.step();
    EXPECT_EQ(won.text, "鎮圧に成功した！");
    EXPECT_EQ(won.layerAfter, 1);
    EXPECT_EQ(war.acknowledge().ask, WarAsk::Done);
    EXPECT_FALSE(world.armies.exists(70));
    EXPECT_FALSE(world.generals.exists(180));
    EXPECT_EQ(world.campaign.intruderArmy, 0);
    EXPECT_EQ(world.campaign.suppressionWon, 0);
    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(world.territories.at(kPlayerHome).owner, 0);
}

TEST_F(RebellionTest, ATerritoryWithoutArmiesFallsToTheRebelsRace) {
    army(3, kPlayerOther, {general(1, 10)});
    const WarStep alert = war.step();
    EXPECT_EQ(alert.text, "反乱が勃発した！");
    EXPECT_EQ(alert.layerAfter, 0);
    war.acknowledge();
    EXPECT_EQ(war.step().text, "占領された…");
    war.acknowledge();
    // A faction's number is its race plus one, so rebels of race 3 make the owner 4.
    EXPECT_EQ(world.territories.at(kPlayerHome).owner, 4);
    EXPECT_EQ(armiesIn(kPlayerHome), std::vector<int>{70});
    EXPECT_EQ(world.campaign.commandPhase, 0);
    EXPECT_EQ(world.campaign.engagementPhase, 0);
}

// intruderArmy still holds 70 here, but that army no longer exists. The engagement closes on the
// first step, without an alert and without a change of owner.
TEST_F(RebellionTest, ARebellionWithoutRebelsEndsAtOnce) {
    world.armies.deleteArmy(70);
    EXPECT_EQ(war.step().ask, WarAsk::Done);
    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(world.territories.at(kPlayerHome).owner, 0);
}

}  // namespace
}  // namespace zk::test
