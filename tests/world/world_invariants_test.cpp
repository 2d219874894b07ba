/*
 * Checks BrokenInvariant() from both sides: it must accept a sound world and one with values at
 * their limits, and must name the rule when a single thing is damaged. The fixture builds a small
 * world with two armies, an enemy general and two kinds of territory, so that there is something
 * for each rule to look at. The damage cases rebuild that world every time and then alter it
 * through a function.
 */
#include "world/world_invariants.h"

#include <functional>

#include "world_fixture.h"

namespace zk::test {
namespace {

// Territory 1 holds army 1 (general 1, then general 2) and army 2 (general 3).
class WorldInvariantsTest : public WorldTest {
protected:
    // Members are initialised before this body runs, so the army numbers set by build() replace
    // their zeros.
    WorldInvariantsTest() { build(); }
    void build() {
        world.startNewGame(0);
        // The generals come before the armies, since a platoon led by a free record is itself a
        // broken rule.
        for (int g = 1; g <= 3; ++g) makeGeneral(g);
        first = world.armies.create(1);
        world.armies.addPlatoon(first, 2);
        second = world.armies.create(3);  // new armies stand in the current territory
        makeGeneral(150, kDemon, EnemyGeneralLevel(1, 1));
        world.territories.find(2)->kind = kCity;
        world.territories.find(3)->kind = kMilitaryFacility;
    }
    int first = 0;
    int second = 0;
};

// The starting world must pass, or the cases below could report a fault they did not cause.
TEST_F(WorldInvariantsTest, ASoundGameKeepsEveryRule) { EXPECT_EQ(BrokenInvariant(world), ""); }

// The highest values the rules reach: 超越者's level, kept by a general who gave the skill up;
// the enemy generals of 極敵 in stage 5; a territory level at its kind's cap.
TEST_F(WorldInvariantsTest, ValuesAtTheirLimitsKeepTheRules) {
    general(1).level = 35;
    general(1).skills = {0, 0, 0};
    general(150).level = static_cast<uint8_t>(EnemyGeneralLevel(5, 5));
    // Stops the test if the level isn't the limit itself, as the check below would then prove less
    // than it claims.
    ASSERT_EQ(general(150).level, 50);
    Territory& city = *world.territories.find(2);
    city.development = 100;
    // The caps depend on the kind of territory: research stops at 50 in this city but reaches 100
    // in the military facility of territory 3.
    city.defence = city.research = 50;
    world.territories.find(3)->research = 100;
    EXPECT_EQ(BrokenInvariant(world), "");
}

TEST_F(WorldInvariantsTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* expected;
        std::function<void(World&, int, int)> breakIt;
    };
    // Each case breaks one rule and leaves the others intact as far as the message needs. Levels
    // are reported unsigned and territory figures signed, so 248 and -56 must appear as written.
    const Case cases[] = {
        {"funds -1 outside 0..99999", [](World& w, int, int) { w.funds.set(-1); }},
        {"territory 2 slot 0 names army 2, which has no leader",
         [](World& w, int, int a) {
             w.territories.setArmyAt(2, 0, a);
             // Takes the army out of its old slot, so that it doesn't stand in two territories and
             // the missing leader is what gets reported.
             w.territories.setArmyAt(1, 1, 0);
             w.armies.find(a)->leaders[0] = 0;
         }},
        {"army 1 stands in territory 1 and in territory 3 slot 0",
         [](World& w, int a, int) { w.territories.setArmyAt(3, 0, a); }},
        {"territory 1 slot 2 follows an empty slot",
         [](World& w, int, int a) {
             // Moving the army from slot 1 to slot 2 leaves a gap behind army 1 in slot 0.
             w.territories.setArmyAt(1, 1, 0);
             w.territories.setArmyAt(1, 2, a);
         }},
        {"general 2 leads in army 1 and in army 2 platoon 1",
         [](World& w, int, int a) { w.armies.find(a)->leaders[1] = 2; }},
        {"army 1 platoon 1 is led by general 2, a free record",
         [](World& w, int, int) { w.generals.find(2)->maxHp = 0; }},
        {"general 3 leads army 2 platoon 0 while on standby",
         [](World& w, int, int) { w.generals.find(3)->standbyOrder = 1; }},
        {"general 1 has HP 200 over", [](World& w, int, int) { w.generals.find(1)->hp = 200; }},
        {"general 2 has MP 200 over", [](World& w, int, int) { w.generals.find(2)->mp = 200; }},
        {"general 2 has level 0 outside 1..35", [](World& w, int, int) { w.generals.find(2)->level = 0; }},
        {"general 1 has level 36 outside 1..35", [](World& w, int, int) { w.generals.find(1)->level = 36; }},
        {"general 150 has level 51 outside 1..50", [](World& w, int, int) { w.generals.find(150)->level = 51; }},
        {"general 150 has level 248 outside 1..50", [](World& w, int, int) { w.generals.find(150)->level = 248; }},
        {"territory 2 has development 127 outside 0..100",
         [](World& w, int, int) { w.territories.find(2)->development = 127; }},
        {"territory 2 has defence 51 outside 0..50", [](World& w, int, int) { w.territories.find(2)->defence = 51; }},
        {"territory 3 has research -56 outside 0..100",
         [](World& w, int, int) { w.territories.find(3)->research = -56; }},
    };
    for (const Case& c : cases) {
        // Damage stays in the world, so without a rebuild a later case could be reported under an
        // earlier rule.
        build();
        c.breakIt(world, first, second);
        // rfind() with position 0 matches only at the start of the text. The expected strings are
        // beginnings, so a message may go on, for example with the maximum after "over".
        EXPECT_EQ(BrokenInvariant(world).rfind(c.expected, 0), 0u) << c.expected << " / " << BrokenInvariant(world);
    }
}

}  // namespace
}  // namespace zk::test
