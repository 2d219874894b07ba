/*
 * Checks how an engagement runs in WarTest's war when army 60 attacks the rival's home territory.
 * The fixture sets the campaign fields that describe an attack in progress, and the tests then
 * advance it with war.step(), one frame at a time. One test follows the timing and sounds of the
 * clash, the other compares soldiers' hit points, ownership and army positions after it with
 * worked results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "war_fixture.h"

namespace zk::test {
namespace {

constexpr int kSword = 30;  // doubles a soldier's 物攻: 18 against 物防 9

// Faction 1's army 60 (general 150) in slot 0 of its territory has attacked faction 2's.
class ClashTest : public WarTest {
protected:
    ClashTest() {
        world.campaign.enemyLevel = 1;
        world.campaign.currentTerritory = kEnemyHome;
        world.campaign.battleTerritory = kRivalHome;
        world.campaign.engagedArmySlot = 0;
        world.campaign.engagementPhase = 1;
    }

    int armed(int g, int soldiers, bool sword) {
        general(g, soldiers);
        if (sword) world.soldiers.setItem(g, kRightHand, kSword);
        return g;
    }

    // Sixteen steps make one whole clash when its count starts from zero: fifteen answers of
    // Clash, then the one that settles it, which is returned.
    WarStep settle() {
        WarStep last;
        for (int frame = 0; frame < 16; ++frame) last = war.step();
        return last;
    }
};

TEST_F(ClashTest, TheClashIsSettledInItsSixteenthFrameWithTheSoundOfBlows) {
    army(60, kEnemyHome, {armed(150, 5, false)});
    for (int frame = 0; frame < 15; ++frame) {
        const WarStep step = war.step();
        EXPECT_EQ(step.ask, WarAsk::Clash);
        EXPECT_EQ(step.territory, kRivalHome);
    }
    // Five blows, each sound number 6, are heard over the fifteen frames before the result.
    EXPECT_EQ(events.sounds, std::vector<int>(5, 6));
    EXPECT_EQ(war.step().ask, WarAsk::Done);
    EXPECT_EQ(world.campaign.engagementPhase, 0);

    // Settling put the phase back to 0, so it has to be raised again before another clash can run.
    world.campaign.engagementPhase = 1;  // the next clash counts from the start again
    EXPECT_EQ(war.step().ask, WarAsk::Clash);
}

TEST_F(ClashTest, SoldiersFightOneAgainstOneUntilAllFirstSoldiersAreDown) {
    struct Defender {
        int soldiers;
        bool sword;
        bool ready;
    };
    struct Case {
        const char* name;
        int attackers;
        bool sword;
        std::vector<Defender> defenders;
        int defence;
        bool taken;
        // Hit points of the survivors only: a fallen soldier leaves no entry, so an empty list
        // means none are left.
        std::vector<int> attackerHp;
        std::vector<std::vector<int>> defenderHp;
    };
    const std::vector<int> fresh29(29, 42);
    auto with = [](std::vector<int> v, int hp) {
        v.push_back(hp);
        return v;
    };
    // Soldiers start with 42 hit points and both sides strike in every exchange, including the
    // last. A sword needs five blows of 9, so its bearer takes five blows of 1 and keeps 37. Bare
    // hands, 9 against 9, still do 1, so equal soldiers fall together after 42 exchanges, and the
    // attacker takes the territory. Against two defenders in turn the same soldier fights on: 42 -
    // 5 - 5 = 32.
    const Case cases[] = {
        // 9 a blow against 1: five exchanges.
        {"a sword against bare hands", 1, true, {{1, false, true}}, 0, true, {37}, {}},
        // The defence of 100 adds 10 to 物防: 1 a blow against 9.
        {"behind a defence of 100", 1, true, {{1, true, true}}, 100, false, {}, {{37}}},
        {"falling together", 1, false, {{1, false, true}}, 0, true, {}, {}},
        {"an attacker without soldiers", 0, false, {{3, false, true}}, 0, false, {}, {{42, 42, 42}}},
        {"a defender that has fought stands aside",
         30,
         true,
         {{5, false, false}, {1, false, true}},
         0,
         false,
         with(fresh29, 37),
         {{42, 42, 42, 42, 42}, {}}},
        {"one defender after the other",
         30,
         true,
         {{1, false, true}, {1, false, true}},
         0,
         true,
         with(fresh29, 32),
         {}},
        {"an empty territory", 3, false, {}, 0, true, {42, 42, 42}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int t : {kEnemyHome, kRivalHome}) world.territories.find(t)->armies.fill(0);
        Territory& rival = territory(kRivalHome, 2);
        rival.defence = static_cast<int8_t>(c.defence);
        // Raised before army 59 so that it stands in slot 0, the engaged slot; 59 is a bystander
        // that must stay at home when 60 moves in.
        army(60, kEnemyHome, {armed(150, c.attackers, c.sword)});
        army(59, kEnemyHome, {armed(149, 1, false)});
        for (size_t i = 0; i < c.defenders.size(); ++i) {
            const Defender& d = c.defenders[i];
            const int g = 170 + static_cast<int>(i);
            army(50 + static_cast<int>(i), kRivalHome, {armed(g, d.soldiers, d.sword)});
            // A readiness of 0 marks a defender that has already fought: its soldiers stay
            // untouched, but its presence still keeps the territory from being taken.
            world.armies.setReady(50 + static_cast<int>(i), d.ready ? 1 : 0);
        }

        EXPECT_EQ(settle().ask, WarAsk::Done);
        EXPECT_EQ(soldierHp(150), c.attackerHp);
        EXPECT_EQ(world.territories.at(kRivalHome).owner, c.taken ? 1 : 2);
        if (c.taken) {
            EXPECT_EQ(armiesIn(kRivalHome), std::vector<int>{60});
            EXPECT_EQ(armiesIn(kEnemyHome), std::vector<int>{59});
            EXPECT_FALSE(world.generals.exists(170));
        } else {
            EXPECT_EQ(world.territories.armyAt(kEnemyHome, 0), 60);
            // Entry i belongs to general 170 + i, the number given when the defenders were raised.
            for (size_t i = 0; i < c.defenderHp.size(); ++i) {
                EXPECT_EQ(soldierHp(170 + static_cast<int>(i)), c.defenderHp[i]);
            }
        }
    }
}

}  // namespace
}  // namespace zk::test
