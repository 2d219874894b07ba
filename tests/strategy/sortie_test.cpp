/*
 * Plays a sortie through the war rules as the screen would, one frame or reply at a time. sendArmy
 * starts it, step moves on a frame, and answer or acknowledge replies to what the last WarStep
 * asked. The progress lives in world.campaign: the sortie slot, the battle territory, the engaged
 * slot, the phase and the count of defeated armies. No battle is fought here; the tests write its
 * outcome into the world and then step on.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "war_fixture.h"

namespace zk::test {
namespace {

class SortieTest : public WarTest {
protected:
    // The player's army 1 in slot 0 of the home territory, leaders 1, 2, 3, chosen to go out.
    int sortieArmy() {
        army(1, kPlayerHome, {general(1, 10, 20), general(2, 10), general(3, 10)});
        world.campaign.sortieArmySlot = 0;
        return 1;
    }

    bool leadersReady(int a) const { return world.armies.allLeadersReady(a); }

    // What the battle end leaves behind after the assault's battle.
    void battleWon() {
        // Reads the battle territory and engaged slot, so it may only be called after sendArmy or
        // a yes to the next battle has set them. Taking away the loser's readiness is what stops
        // it from being picked as defender again.
        const CampaignState& c = world.campaign;
        world.armies.setReady(world.territories.armyAt(c.battleTerritory, c.engagedArmySlot), 0);
        world.campaign.defeatedArmies += 1;
    }

    // Runs the occupation up to its plunder question, answers it, and settles.
    WarStep occupy(bool plunder) {
        EXPECT_EQ(war.step().heading, "防衛部隊殲滅！");
        war.answer(plunder);
        if (plunder) {
            EXPECT_EQ(war.step().ask, WarAsk::FundsChange);
            war.acknowledge();
        }
        EXPECT_EQ(war.step().ask, WarAsk::Nothing);  // the pause of a frame
        return war.step();
    }
};

TEST_F(SortieTest, IntoAnOwnTerritoryTheArmyMovesOnceTheMessageIsTaken) {
    const int a = sortieArmy();
    // Slot 0 of the destination is occupied, so the arriving army has to be put behind army 5.
    army(5, kPlayerOther, {general(5, 10)});

    const WarStep moved = war.sendArmy(kPlayerOther);
    EXPECT_EQ(moved.ask, WarAsk::Message);
    EXPECT_EQ(moved.text, "移動しました。");
    // Sending costs the leaders their readiness at once, while the army itself changes territory
    // only when the message is acknowledged.
    EXPECT_FALSE(leadersReady(a));
    EXPECT_EQ(armiesIn(kPlayerHome), std::vector<int>{a});

    EXPECT_EQ(war.acknowledge().ask, WarAsk::Done);
    EXPECT_EQ(armiesIn(kPlayerHome), std::vector<int>{});
    EXPECT_EQ(armiesIn(kPlayerOther), (std::vector<int>{5, a}));
    EXPECT_EQ(world.campaign.engagementPhase, 0);
}

TEST_F(SortieTest, AnOwnTerritoryWithSevenArmiesTakesNoMore) {
    const int a = sortieArmy();
    for (int i = 0; i < kArmySlots; ++i) army(10 + i, kPlayerOther, {general(10 + i, 1)});

    const WarStep full = war.sendArmy(kPlayerOther);
    EXPECT_EQ(full.text, "すでに７部隊が駐留しています。");
    EXPECT_EQ(full.layerAfter, 2);
    war.acknowledge();
    // A refused move costs nothing: the army stays ready and can still be sent elsewhere.
    EXPECT_TRUE(leadersReady(a));
    EXPECT_EQ(armiesIn(kPlayerHome), std::vector<int>{a});
    EXPECT_EQ(armiesIn(kPlayerOther).size(), 7u);
}

TEST_F(SortieTest, OnlyANeighbourCanBeReached) {
    const int a = sortieArmy();
    // An unreachable territory is ignored without a message, and neither the phase nor the battle
    // territory may be touched.
    EXPECT_EQ(war.sendArmy(kRivalHome).ask, WarAsk::Nothing);
    EXPECT_TRUE(leadersReady(a));
    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(world.campaign.battleTerritory, 0);
}

TEST_F(SortieTest, TheDefenderIsTheReadyArmyWithTheMostSoldiers) {
    struct Case {
        std::vector<int> soldiers;
        std::vector<bool> ready;
        int defender;
    };
    // In the first case 9 is the highest count, so slot 1 defends. In the last one both armies
    // have 0 soldiers and are still candidates, so the search must accept a count of zero, and the
    // tie again goes to the later slot.
    const Case cases[] = {
        {{5, 9, 7}, {true, true, true}, 1},
        {{5, 9, 9}, {true, true, true}, 2},   // a tie goes to the later slot
        {{5, 9, 7}, {true, false, true}, 2},  // an army that has fought this turn stays back
        {{0, 0}, {true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defender);
        // Cases differ in length: without this, army 62 of the third case would still stand in
        // slot 2 during the fourth, which has two defenders.
        world.territories.find(kEnemyHome)->armies.fill(0);
        sortieArmy();
        for (size_t i = 0; i < c.soldiers.size(); ++i) {
            const int a = 60 + static_cast<int>(i);
            army(a, kEnemyHome, {general(150 + static_cast<int>(i), c.soldiers[i])});
            world.armies.setReady(a, c.ready[i] ? 1 : 0);
        }
        const WarStep sent = war.sendArmy(kEnemyHome);
        EXPECT_EQ(sent.ask, WarAsk::Battle);
        EXPECT_EQ(world.campaign.engagedArmySlot, c.defender);
        EXPECT_EQ(world.campaign.battleTerritory, kEnemyHome);
        EXPECT_EQ(world.campaign.engagementPhase, 1);
        EXPECT_FALSE(leadersReady(1));
    }
}

TEST_F(SortieTest, WithNoReadyDefenderTheTerritoryIsOccupiedWithoutABattle) {
    sortieArmy();
    army(60, kEnemyHome, {general(150, 20)});
    world.armies.setReady(60, 0);
    // The slot must be replaced by a valid one even though no defender is chosen; 0 is expected
    // after the sending.
    world.campaign.engagedArmySlot = -1;  // as the turn leaves it

    const WarStep sent = war.sendArmy(kEnemyHome);
    EXPECT_EQ(sent.ask, WarAsk::Nothing);
    EXPECT_EQ(world.campaign.engagedArmySlot, 0);
    EXPECT_EQ(world.campaign.engagementPhase, 1);
    EXPECT_EQ(occupy(false).ask, WarAsk::Done);
    EXPECT_EQ(world.territories.at(kEnemyHome).owner, 0);
    EXPECT_EQ(armiesIn(kEnemyHome), std::vector<int>{1});
    // An army that was not ready is deleted along with its general, although it was not fought.
    EXPECT_FALSE(world.generals.exists(150));
}

TEST_F(SortieTest, AfterEachWonBattleTheNextDefenderStepsForwardUntilThePlayerWithdraws) {
    sortieArmy();
    army(60, kEnemyHome, {general(150, 20)});
    army(61, kEnemyHome, {general(151, 10)});
    army(62, kEnemyHome, {general(152, 15)});
    ASSERT_EQ(war.sendArmy(kEnemyHome).ask, WarAsk::Battle);
    // The soldiers are 20, 10 and 15 in slots 0, 1 and 2, so the defenders come in the order 0, 2,
    // 1.
    EXPECT_EQ(world.campaign.engagedArmySlot, 0);

    battleWon();
    WarStep next = war.step();
    EXPECT_EQ(next.ask, WarAsk::Question);
    EXPECT_EQ(next.heading, "新たな敵が出撃して来た！");
    EXPECT_EQ(next.yes, "   戦闘！！   ");
    EXPECT_EQ(next.no, "   撤収……   ");
    // The value is the number of armies beaten so far, 1 here and 2 after the next battle, not the
    // number still waiting.
    EXPECT_EQ(next.value, 1);
    EXPECT_EQ(war.answer(true).ask, WarAsk::Battle);
    // Army 60 is out of the choice after its defeat, and of the other two the 15 soldiers of slot
    // 2 outnumber the 10 of slot 1.
    EXPECT_EQ(world.campaign.engagedArmySlot, 2);

    battleWon();
    next = war.step();
    EXPECT_EQ(next.value, 2);
    const WarStep withdrawn = war.answer(false);
    EXPECT_EQ(withdrawn.ask, WarAsk::Done);
    EXPECT_EQ(withdrawn.layerAfter, 1);
    const CampaignState& c = world.campaign;
    // Withdrawing clears the whole engagement state, so nothing of this assault carries over into
    // the next.
    EXPECT_EQ(c.engagementPhase, 0);
    EXPECT_EQ(c.defeatedArmies, 0);
    EXPECT_EQ(c.battleTerritory, 0);
    EXPECT_EQ(c.sortieArmySlot, 0);
    EXPECT_EQ(c.engagedArmySlot, 0);
    EXPECT_EQ(world.territories.at(kEnemyHome).owner, 1);
    // Beaten armies keep their slots after a withdrawal; they are deleted only when the territory
    // is occupied.
    EXPECT_EQ(armiesIn(kEnemyHome), (std::vector<int>{60, 61, 62}));
    EXPECT_EQ(armiesIn(kPlayerHome), std::vector<int>{1});
}

TEST_F(SortieTest, ALostBattleEndsTheAssaultAndTheNextSortieStartsAfresh) {
    sortieArmy();
    army(4, kPlayerHome, {general(4, 10)});
    army(60, kEnemyHome, {general(150, 20)});
    ASSERT_EQ(war.sendArmy(kEnemyHome).ask, WarAsk::Battle);
    // The battle end after a defeat.
    world.armies.setReady(1, 0);
    // The phase and the count are reset by hand, as the battle itself does not run here.
    world.campaign.engagementPhase = 0;
    world.campaign.defeatedArmies = 0;

    // Slot 1 is army 4, which has not gone out yet; army 1 lost its readiness in the defeat.
    world.campaign.sortieArmySlot = 1;
    ASSERT_EQ(war.sendArmy(kEnemyHome).ask, WarAsk::Battle);
    battleWon();
    EXPECT_EQ(war.step().heading, "防衛部隊殲滅！");
    // The territory changes hands only after the plunder question is answered, so the owner is
    // still the enemy at this point.
    EXPECT_EQ(world.territories.at(kEnemyHome).owner, 1);
}

TEST_F(SortieTest, PlunderPaysTheArmysMightTimesAQuarterOfTheLevelsAndStirsRebellion) {
    struct Case {
        bool plunder;
        int funds;
        int rebellion;
        int fundsAfter;
        int rebellionAfter;
        std::vector<int> sounds;
    };
    // Plunder gives 1000 + 1080 = 2080 and adds 500 to the rebellion chance, which stops at 10000:
    // 9800 + 500 would be 10300. Declining leaves both figures alone, and one sound 3 fewer is
    // played.
    const Case cases[] = {
        {true, 1000, 0, 2080, 500, {3, 3, 7}},
        {true, 1000, 9800, 2080, 10000, {3, 3, 7}},
        {false, 1000, 700, 1000, 700, {3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebellion);
        // The case before left this territory in the player's hands, so it has to be given back to
        // the enemy before it can be attacked.
        territory(kEnemyHome, 1);
        // With no defenders the assault goes straight to the occupation, which is why sendArmy is
        // expected to return Nothing.
        world.territories.find(kEnemyHome)->armies.fill(0);
        world.territories.find(kPlayerHome)->armies.fill(0);
        // The recorded sounds pile up over the cases, and the list is compared as a whole at the
        // end.
        events.sounds.clear();
        Territory& target = *world.territories.find(kEnemyHome);
        target.development = 20;
        target.defence = 25;
        target.research = 30;  // 75 / 4 = 18
        army(1, kPlayerHome, {general(1, 10, 20), general(2, 10, 10), general(3, 10, 10)});
        world.campaign.sortieArmySlot = 0;
        world.funds.set(c.funds);
        world.campaign.rebellionChance = c.rebellion;
        ASSERT_EQ(war.sendArmy(kEnemyHome).ask, WarAsk::Nothing);

        const WarStep question = war.step();
        // The text has only a gap for the amount; the number itself travels in value.
        EXPECT_EQ(question.text, "略奪しますか？(増加資金　　)");
        EXPECT_EQ(question.yes, "  はい  ");
        EXPECT_EQ(question.no, " いいえ ");
        // The quarter is rounded down before multiplying: 60 x 18 = 1080, whereas 60 x 75 / 4
        // would give 1125.
        EXPECT_EQ(question.value, 1080);  // (20 + 10 + 10 + 10 + 10) x 18
        war.answer(c.plunder);
        if (c.plunder) {
            const WarStep panel = war.step();
            EXPECT_EQ(panel.text, "略奪した！");
            EXPECT_EQ(panel.label, "資金");
            EXPECT_EQ(panel.before, c.funds);
            EXPECT_EQ(panel.value, 1080);
            war.acknowledge();
        }
        // The idle frame between the reply and the settling.
        war.step();
        EXPECT_EQ(war.step().ask, WarAsk::Done);
        EXPECT_EQ(world.funds.get(), c.fundsAfter);
        EXPECT_EQ(world.campaign.rebellionChance, c.rebellionAfter);
        EXPECT_EQ(events.sounds, c.sounds);
        EXPECT_EQ(world.territories.at(kEnemyHome).owner, 0);
        EXPECT_EQ(armiesIn(kEnemyHome), std::vector<int>{1});
        EXPECT_EQ(world.campaign.engagementPhase, 0);
    }
}

TEST_F(SortieTest, PlunderNearTheCeilingShowsWhatTheFundsReallyGained) {
    sortieArmy();
    // Only 499 fits below the limit, 99500 + 499 = 99999, so the panel has to show the difference
    // in funds and not the full plunder.
    world.funds.set(99500);
    war.sendArmy(kEnemyHome);
    war.step();
    war.answer(true);
    const WarStep panel = war.step();
    EXPECT_EQ(panel.before, 99500);
    EXPECT_EQ(panel.value, 499);
    EXPECT_EQ(world.funds.get(), Funds::kLimit);
}

TEST_F(SortieTest, OccupationDeletesTheBeatenArmiesAndCountsTheirPlatoons) {
    sortieArmy();
    army(60, kEnemyHome, {general(150, 5), general(151, 5)});
    ASSERT_EQ(war.sendArmy(kEnemyHome).ask, WarAsk::Battle);
    battleWon();
    EXPECT_EQ(occupy(false).ask, WarAsk::Done);
    // The tally counts platoons, not armies: the one beaten army had two.
    EXPECT_EQ(world.campaign.conquestPlatoonTally, 2);
    EXPECT_FALSE(world.armies.exists(60));
    EXPECT_FALSE(world.generals.exists(151));
    EXPECT_EQ(world.campaign.defeatedArmies, 0);
}

TEST_F(SortieTest, TakingTheTargetClearsTheStage) {
    struct Case {
        int stage;
        int totalTurns;
        int bonus;
        WarAsk next;
        int cycleAfter;
    };
    // Only the clear of stage 5 leads to the ending and raises the cycle from 3 to 4; the others
    // go to the intermission and keep it.
    const Case cases[] = {
        {2, 10, 3000, WarAsk::ToIntermission, 3},
        {1, 25, 100, WarAsk::ToIntermission, 3},
        {5, 0, 9999, WarAsk::ToEnding, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Also returns the territory to the enemy, since the previous case ended with the player
        // holding it.
        territory(kEnemyHome, 1).isTarget = 1;
        world.territories.find(kEnemyHome)->armies.fill(0);
        world.territories.find(kPlayerHome)->armies.fill(0);
        world.territories.find(kPlayerOther)->development = 40;
        sortieArmy();
        // A reference to the live state, so the checks below see what the war steps have changed.
        CampaignState& s = world.campaign;
        s.stage = c.stage;
        s.totalTurns = c.totalTurns;
        s.cycle = 3;
        s.commandPhase = 0;
        // The tallies start above zero to show that the clear adds to them instead of overwriting
        // them.
        s.developmentIncomeTally = 100;
        s.heldTerritoryTally = 4;
        world.funds.set(1000);

        war.sendArmy(kEnemyHome);
        // Taking the target does not end the sortie with Done; the settling step returns Nothing
        // and leaves the phase at 1 so that one more step can announce the clear.
        EXPECT_EQ(occupy(false).ask, WarAsk::Nothing);
        EXPECT_EQ(s.engagementPhase, 1);  // the clear follows in the next frame
        const WarStep clear = war.step();
        EXPECT_EQ(clear.ask, WarAsk::StageClear);
        EXPECT_EQ(clear.heading, "ステージクリア！");
        EXPECT_EQ(clear.value, c.bonus);
        EXPECT_EQ(war.acknowledge().ask, c.next);
        // Plunder was declined, so the bonus is the only gain.
        EXPECT_EQ(world.funds.get(), 1000 + c.bonus);
        EXPECT_EQ(s.cycle, c.cycleAfter);
        // The player holds 1, 2 and 3: 20 + 20 + 40 of development.
        EXPECT_EQ(s.developmentIncomeTally, 180);
        // The newly taken territory counts already: 4 + 3 = 7.
        EXPECT_EQ(s.heldTerritoryTally, 7);
        EXPECT_EQ(s.engagementPhase, 0);
        EXPECT_EQ(s.commandPhase, 1);
    }
}

}  // namespace
}  // namespace zk::test
