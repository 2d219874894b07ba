/*
 * Checks what SetupStage leaves in the world: the map, garrisons, shop stock, campaign counters
 * and the player's armies. Each test prepares the shared world, runs SetupStage with the shared
 * random source, and compares the result with fixed values, with draws replayed from a copy of
 * that source, or through the shared Expect functions. Preparation has to come before the call
 * under test, since setup works from the cycle, the enemy level and the armies already raised. The
 * tests of what is carried over set up stage 1 first, so that there is an old map to leave behind.
 */
#include "strategy/stage_setup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "strategy/enemy_generation.h"
#include "strategy/stage_checks.h"
#include "strategy_fixture.h"
#include "world/record_text.h"

namespace zk::test {
namespace {

class StageSetupTest : public StrategyTest {
protected:
    void expectMapOfStage(int stage) { ExpectMapOfStage(world, stage); }
    void expectGarrisons(int stage, int minPlatoons) { ExpectGarrisons(world, stage, minPlatoons); }
    void expectEveryoneHealed() { ExpectEveryoneHealed(world); }

    // Wounds every existing general and soldier and leaves them unready.
    void woundEveryone() {
        for (int g = 1; g < kGeneralCount; ++g) {
            if (!world.generals.exists(g)) continue;
            general(g).hp = 1;
            general(g).mp = 0;
            general(g).ready = 0;
            for (int i = 0; i < kSoldierPlaces; ++i) {
                // A place at 0 holds no living soldier and stays at 0; writing 1 there would add a
                // soldier and change the headcount of the platoon.
                if (world.soldiers.hpAt(g, i) != 0) world.soldiers.setHp(g, i, 1);
            }
        }
        for (int a = 1; a < kArmyCount; ++a) world.armies.setReady(a, 0);
    }

    int hire(Posting posting, int army = 0) {
        GeneralDraft draft = RandomDraft(random, true);
        return CreateGeneral(world, random, draft, posting, army, 3);
    }

    // Looks only at the first platoon's place, so a general who leads a later platoon gives 0, the
    // same as one without an army.
    int armyLedBy(int g) const {
        for (int a = 1; a < kArmyCount; ++a) {
            if (world.armies.leaderAt(a, 0) == g) return a;
        }
        return 0;
    }
};

TEST_F(StageSetupTest, FirstStageOfANewGame) {
    for (int millisecond : {0, 417, 999}) {
        SCOPED_TRACE("millisecond " + std::to_string(millisecond));
        clock.millisecond = millisecond;
        world.startNewGame(0);
        world.campaign.currentTerritory = 1;
        const int commander = createCommander();
        ASSERT_EQ(commander, 1);
        general(commander).hp = 3;  // a wound from nowhere: setup heals it

        SetupStage(world, random, 1);

        expectMapOfStage(1);
        for (int t : {4, 8, 9, 10}) EXPECT_EQ(world.territories.at(t).owner, 1);
        EXPECT_EQ(world.territories.name(8), "ハルモニア");
        EXPECT_EQ(world.territories.at(8).isTarget, 1);
        expectGarrisons(1, 1);
        expectEveryoneHealed();

        // The commander's army, raised before the map existed, stands alone in territory 1.
        const std::vector<int> home = armiesIn(1);
        ASSERT_EQ(home.size(), 1u);
        EXPECT_EQ(leadersOf(home[0]), std::vector<int>{commander});
        EXPECT_EQ(world.armies.name(home[0]), "ゼルギウス隊");
        // Half the capacity is rounded down, so a capacity of 0 or 1 would match a commander
        // without soldiers; the next check rules that out.
        EXPECT_EQ(world.soldiers.count(commander), world.capacity(commander) / 2);
        EXPECT_GT(world.soldiers.count(commander), 0);

        const CampaignState& c = world.campaign;
        EXPECT_EQ(c.stage, 1);
        EXPECT_EQ(c.stageCopy, 1);
        EXPECT_EQ(c.turn, 1);
        EXPECT_EQ(c.totalTurns, 1);
        EXPECT_EQ(c.currentTerritory, 1);
        EXPECT_EQ(c.battleTerritory, 0);
    }
}

// Territories are rolled from 10 down: the last territory's levels and its number of armies
// are the first draws of the stage.
TEST_F(StageSetupTest, TheLastTerritoryIsRolledFirst) {
    for (int millisecond : {0, 250, 731}) {
        clock.millisecond = millisecond;
        world.startNewGame(0);
        // The copy is made after the new game and before setup, so replay gives the very draws
        // SetupStage is about to make. One draw more or fewer in setup would shift the values
        // after it.
        RandomSource replay = random;
        SetupStage(world, random, 1);
        RandomInRange(replay, 15, 20);  // development, rolled again as the city's own level
        const int defence = RandomInRange(replay, 15, 20);
        const int research = RandomInRange(replay, 15, 20);
        // The city's own level of 25 to 30 replaces the 15 to 20 rolled first, and is drawn after
        // defence and research. Reordering these draws would pair numbers with the wrong levels.
        const int own = RandomInRange(replay, 25, 30);
        const int armies = RandomInRange(replay, 1, 3);  // ゴモラ's owner is preset: no draw
        EXPECT_EQ(world.territories.level(10, TerritoryLevel::kDevelopment), own);
        EXPECT_EQ(world.territories.level(10, TerritoryLevel::kDefence), defence);
        EXPECT_EQ(world.territories.level(10, TerritoryLevel::kResearch), research);
        EXPECT_EQ(armiesIn(10).size(), static_cast<size_t>(armies));
    }
}

// Shop stock grows by a tier per stage, or holds all five tiers from the second cycle on;
// goods 1 to 7 are everywhere, one gem shop per stage from the second.
TEST_F(StageSetupTest, ShopStockByTier) {
    // From tier 2 on, tier t opens its first list with 19 + 2t and 20 + 2t, then repeats the pair
    // raised by 20, 40 and 100: tier 3 gives 25, 26, 45, 46, 65, 66, 125, 126. The second list
    // starts at 139 + 2t, so at 145 there. The last two lists never lose an entry from one tier to
    // the next.
    struct Case {
        const char* label;
        int stage;
        int cycle;
        ShopStock stock;
    };
    // clang-format off
    const Case cases[] = {
        {"stage 1", 1, 0, kStageOneShopStock},
        {"stage 2", 2, 0,
         {2, {23, 24, 43, 44, 63, 64, 123, 124}, {143, 144, 163, 164}, {191, 181, 182, 183, 184},
          {201, 202, 203, 204, 205, 206}, 6, 9}},
        {"stage 3", 3, 0,
         {3, {25, 26, 45, 46, 65, 66, 125, 126}, {145, 146, 165, 166}, {191, 181, 182, 183, 184, 185, 186, 187, 188},
          {201, 202, 203, 204, 205, 206}, 4, 8}},
        {"stage 4", 4, 0,
         {4, {27, 28, 47, 48, 67, 68, 127, 128}, {147, 148, 167, 168}, {191, 181, 182, 183, 184, 185, 186, 187, 188},
          {201, 202, 203, 204, 205, 206, 210, 211, 212}, 10, 10}},
        {"stage 5", 5, 0,
         {5, {29, 30, 49, 50, 69, 70, 129, 130}, {149, 150, 169, 170},
          {191, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190},
          {201, 202, 203, 204, 205, 206, 210, 211, 212, 213, 214, 215}, 1, 11}},
        {"stage 1 of the second cycle", 1, 1,
         {5, {29, 30, 49, 50, 69, 70, 129, 130}, {149, 150, 169, 170},
          {191, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190},
          {201, 202, 203, 204, 205, 206, 210, 211, 212, 213, 214, 215}, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world.startNewGame(0);
        // Setup picks the tier by the cycle, so it is set first: stage 1 stocks its own goods in
        // cycle 0 but tier 5 in cycle 1.
        world.campaign.cycle = c.cycle;
        SetupStage(world, random, c.stage);
        ExpectShopStock(world, c.stock);
    }
}

TEST_F(StageSetupTest, CampaignCountersFollowTheStageAndCycle) {
    struct Case {
        const char* label;
        int stage;
        int cycle;
        int totalTurns;
        int rebellionChance;
        int expectTotalTurns;
        int expectRebellionChance;
        // The tally starts at 30 and the past income at 5. The first-cycle cases copy the 30 over
        // the 5 and keep the tally; stage 1 of a later cycle copies it and clears the tally; the
        // third stage of a later cycle changes neither.
        int expectIncomeTally;
        int expectPastIncome;
        bool talliesCleared;
    };
    // Stage 1 starts totalTurns again at 1, while a later stage adds one up to the limit of 9999.
    // Stage 1 of the first cycle sets the rebellion chance to 0; in a later cycle it halves the
    // chance and drops a half below 100 to 0, as with 199 / 2 = 99. The other stages keep it.
    const Case cases[] = {
        {"first stage, first cycle", 1, 0, 57, 400, 1, 0, 30, 30, true},
        {"second stage, first cycle", 2, 0, 57, 400, 58, 400, 30, 30, false},
        {"fifth stage, counter at its limit", 5, 0, 9999, 400, 9999, 400, 30, 30, false},
        {"new cycle: 150 halves to 75, forgiven", 1, 1, 57, 150, 1, 0, 0, 30, true},
        {"new cycle: 300 halves to 150", 1, 1, 57, 300, 1, 150, 0, 30, true},
        {"new cycle: 199 halves below 100", 1, 2, 57, 199, 1, 0, 0, 30, true},
        {"third stage, later cycle", 3, 2, 57, 300, 58, 300, 30, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world.startNewGame(0);
        CampaignState& s = world.campaign;
        s.cycle = c.cycle;
        s.totalTurns = c.totalTurns;
        s.turn = 12;
        s.rebellionChance = c.rebellionChance;
        s.developmentIncomeTally = 30;
        s.pastDevelopmentIncome = 5;
        s.currentTerritory = 4;
        s.battleTerritory = 6;
        // Pointers to the campaign's own fields, so one list both writes the starting values and
        // reads what setup made of them.
        std::vector<int32_t*> tallies = {&s.heldTerritoryTally, &s.developCount,       &s.defendCount,
                                         &s.researchCount,      &s.conscriptCount,     &s.hireLevelTally,
                                         &s.saveCount,          &s.fieldedGeneralTally};
        for (int32_t* tally : tallies) *tally = 7;
        s.dismissalCount = 7;

        SetupStage(world, random, c.stage);

        EXPECT_EQ(s.stage, c.stage);
        EXPECT_EQ(s.stageCopy, c.stage);
        EXPECT_EQ(s.turn, 1);
        EXPECT_EQ(s.totalTurns, c.expectTotalTurns);
        EXPECT_EQ(s.rebellionChance, c.expectRebellionChance);
        EXPECT_EQ(s.developmentIncomeTally, c.expectIncomeTally);
        EXPECT_EQ(s.pastDevelopmentIncome, c.expectPastIncome);
        for (int32_t* tally : tallies) EXPECT_EQ(*tally, c.talliesCleared ? 0 : 7);
        EXPECT_EQ(s.dismissalCount, 7);  // not a tally of the stage
        EXPECT_EQ(s.cycle, c.cycle);
        EXPECT_EQ(s.currentTerritory, 1);
        EXPECT_EQ(s.battleTerritory, 0);
    }
}

// Eight armies survive the first stage: seven march into the new territory 1 in the order of
// their records, the eighth is disbanded to the standby list, and the old map's enemies are
// gone.
TEST_F(StageSetupTest, LaterStageCarriesThePlayersArmiesOver) {
    createCommander();
    SetupStage(world, random, 1);

    // Four new armies at home, the last of them with a second platoon, and three in a
    // conquered neighbour; one general already waits on standby at place 2.
    std::vector<int> leaders = {1};
    for (int i = 0; i < 4; ++i) leaders.push_back(hire(Posting::kNewArmy));
    const int homeSecond = hire(Posting::kJoinArmy, armyLedBy(leaders.back()));
    ASSERT_NE(homeSecond, 0);
    // Hands territory 2 to the player by removing its armies, then resetting owner and slots. New
    // armies are raised in the current territory, which is why that moves to 2 before the next
    // hires.
    for (int a : armiesIn(2)) world.armies.deleteArmy(a);
    world.territories.find(2)->owner = 0;
    world.territories.find(2)->armies.fill(0);
    world.campaign.currentTerritory = 2;
    for (int i = 0; i < 3; ++i) leaders.push_back(hire(Posting::kNewArmy));
    const int lastSecond = hire(Posting::kJoinArmy, armyLedBy(leaders.back()));
    const int waiting = makeGeneral(60);
    // Place 1 stays empty on purpose: the two generals of the disbanded army must follow the
    // highest place in use, at 3 and 4, and not fill the gap.
    world.generals.setStandbyOrder(waiting, 2);
    std::vector<int> armies;
    for (int g : leaders) armies.push_back(armyLedBy(g));
    // The checks after setup name armies by number, so the records must have filled in hiring
    // order: the commander, four at home, three in territory 2.
    ASSERT_EQ(armies, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    woundEveryone();
    // Counted before and after setup, because disbanding an army must move its generals to standby
    // without losing any.
    int players = 0;
    for (int g = 1; g <= kLastPlayerGeneral; ++g) players += world.generals.exists(g) ? 1 : 0;

    SetupStage(world, random, 2);

    expectMapOfStage(2);
    EXPECT_EQ(armiesIn(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(leadersOf(5), (std::vector<int>{leaders[4], homeSecond}));
    EXPECT_FALSE(world.armies.exists(8));
    EXPECT_EQ(world.generals.at(leaders[7]).standbyOrder, 3);
    EXPECT_EQ(world.generals.at(lastSecond).standbyOrder, 4);
    EXPECT_EQ(world.generals.at(waiting).standbyOrder, 2);
    int after = 0;
    for (int g = 1; g <= kLastPlayerGeneral; ++g) after += world.generals.exists(g) ? 1 : 0;
    EXPECT_EQ(after, players);
    expectGarrisons(2, 1);
    expectEveryoneHealed();
    for (int a = 1; a <= 7; ++a) EXPECT_EQ(world.armies.at(a).ready, 1);
}

TEST_F(StageSetupTest, AgainstWeakEnemiesAndStrongerEveryArmyHasThreePlatoons) {
    createCommander();
    // The level must be in place before setup makes the garrisons, which are then held to a
    // minimum of three platoons instead of one.
    world.campaign.enemyLevel = 2;
    SetupStage(world, random, 3);
    expectGarrisons(3, 3);
    EXPECT_EQ(world.generals.at(101).level, 16);
}

// A rebellion left unresolved when the stage ended (its army stands on no territory) must not
// be gathered as the player's army nor keep its records.
TEST_F(StageSetupTest, AnUnfinishedRebellionDoesNotFollowThePlayer) {
    createCommander();
    SetupStage(world, random, 1);
    world.campaign.engagementPhase = 1;
    // The platoon is raised for territory 0 while the phase is 1, and the phase then returns to 0,
    // leaving a rebel army on record with no engagement running. Without a platoon the checks
    // below would prove nothing, hence the assertion.
    const int rebels = GenerateEnemyPlatoon(world, random, 0, kDemon);
    ASSERT_NE(rebels, 0);
    world.campaign.engagementPhase = 0;

    SetupStage(world, random, 2);

    for (int a : armiesIn(1)) EXPECT_FALSE(IsEnemyGeneral(world.armies.leaderAt(a, 0)));
    EXPECT_EQ(world.campaign.intruderArmy, 0);
    expectGarrisons(2, 1);
}

// An invalid number falls back to stage 1 and is not limited to the nearest valid one, which would
// be 5 for the 9 tried here.
TEST_F(StageSetupTest, AStageNumberOutsideOneToFiveSetsUpTheFirstStage) {
    createCommander();
    SetupStage(world, random, 9);
    EXPECT_EQ(world.campaign.stage, 1);
    expectMapOfStage(1);
    expectGarrisons(1, 1);
}

}  // namespace
}  // namespace zk::test
