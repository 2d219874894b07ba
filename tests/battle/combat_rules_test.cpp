/*
 * Calls the battle's rules for hits, damage and effective figures directly, without running
 * frames. SetUp fixes the numbers of one attacker and one defender, and the tests change single
 * fields and script the draws. Attack and defence are each divided by three and rounded down
 * before they are subtracted, so the expected values have to be worked out in that order.
 */
#include "battle_fixture.h"

namespace zk::test {
namespace {

// A player soldier (slot 3) face to face with an enemy soldier (slot 3) on row line 255.
class CombatTest : public BattleTest {
protected:
    void SetUp() override {
        general(2);
        general(101);
        soldiers(2, 1);
        soldiers(101, 1);
        sortie({2}, {101});
        startFighting();
        // The figures are adjusted only after the setup, which fills these slots itself.
        BattleUnit& a = put(0, 3, 300, 255);
        a.accuracy = 10;
        a.physAttack = 30;
        BattleUnit& d = put(1, 3, 280, 255);
        d.evasion = 10;
        d.physDefence = 10;
        d.hp = 20;
    }

    BattleUnit& attacker() { return battle.unit(0, 3); }
    BattleUnit& defender() { return battle.unit(1, 3); }
};

// The threshold is 30 - 15 = 15. When the first draw fails, a second one from the same range
// decides, and 0 saves the blow: 16 then 1 misses, 16 then 0 hits. A run of 10 frames adds 10 / 5
// = 2, so 17 still hits.
TEST_F(CombatTest, HitRoll) {
    // 命中 10 + morale 100 / 5 against 回避 (10 + 100 / 5) / 2: a hit while the draw is 15 or less.
    struct Case {
        const char* label;
        int charge;
        int skill;
        std::vector<int> draws;
        bool hit;
    };
    const Case cases[] = {
        {"within reach", 0, 0, {15}, true},
        {"one short, then no luck", 0, 0, {16, 1}, false},
        {"one short, then the lucky hundredth", 0, 0, {16, 0}, true},
        {"a run adds a fifth of its frames", 10, 0, {17}, true},
        {"a spell adds its 命中", 0, 44, {17}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        attacker().charge = c.charge;
        for (int v : c.draws) force(0, 99, v);
        EXPECT_EQ(battle.hitRoll(0, 3, 3, c.skill), c.hit);
        // Nothing may be left in the queue: this shows that a failed first draw did ask for the
        // second.
        EXPECT_TRUE(clock.forced.empty());
    }
}

// A critical blow keeps the attacker's run, an ordinary one ends it at 0. On guard the defence
// counts 7 instead of 5, so 11 - 7 = 4 are lost. With attack 5 the sum would be 10 / 3 - 5 = -2,
// which is raised to 1.
TEST_F(CombatTest, DamageAndCriticalBlows) {
    // ATK 30 + 5, DEF 10 + 5: a plain blow takes 35 / 3 - 15 / 3 = 6.
    struct Case {
        const char* label;
        int charge;
        int action;
        int attack;
        int high;  // the critical draw's upper bound
        int draw;
        int hpAfter;
        int chargeAfter;
        bool critical;
    };
    const Case cases[] = {
        {"plain blow", 0, kAdvance, 30, 26, 1, 14, 0, false},
        {"a run of 25 frames, draw 2", 25, kAdvance, 30, 26, 2, -20, 25, true},
        {"a run of 25 frames, draw 3", 25, kAdvance, 30, 26, 3, 14, 0, false},
        {"no critical on a guard", 25, kDefend, 30, 28, 1, 16, 0, false},
        {"no critical on 亀甲前進", 25, kTortoise, 30, 27, 1, 15, 0, false},
        {"at least 1", 0, kAdvance, 5, 28, 1, 19, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        attacker().charge = c.charge;
        attacker().physAttack = c.attack;
        defender().action = c.action;
        // All cases share one battle, so HP and the sound flag are put back before each blow.
        defender().hp = 20;
        battle.state().criticalSound = false;
        force(1, c.high, c.draw);
        battle.physicalDamage(0, 3, 3, 0);
        // HP is not held at 0 here: the critical blow takes 40 from 20 and leaves -20.
        EXPECT_EQ(defender().hp, c.hpAfter);
        EXPECT_EQ(attacker().charge, c.chargeAfter);
        EXPECT_EQ(battle.state().criticalSound, c.critical);
        EXPECT_TRUE(clock.forced.empty());
    }
}

TEST_F(CombatTest, WeaponTalentsCountForBlowsWithThatWeapon) {
    world.generals.find(2)->skills = {103, 0, 0};    // 剣闘士団: the soldiers' swords +3
    world.generals.find(101)->skills = {103, 0, 0};  // and +3 against swords
    soldiers(2, 1);
    soldiers(101, 1);
    world.soldiers.setItem(2, kRightHand, 21);
    // SetUp's battle was built without these skills and the sword, so a second one is set up.
    sortie({2}, {101});
    startFighting();
    BattleUnit& a = put(0, 3, 300, 255);
    a.physAttack = 30;
    BattleUnit& d = put(1, 3, 280, 255);
    d.physDefence = 10;
    d.hp = 20;
    force(1, 26, 1);
    battle.physicalDamage(0, 3, 3, 0);
    // 38 / 3 = 12 against 18 / 3 = 6 leaves 14 HP.
    EXPECT_EQ(d.hp, 20 - ((35 + 3) / 3 - (15 + 3) / 3));
}

TEST_F(CombatTest, StanceAndBuffsChangeTheEffectiveFigures) {
    defender().action = kAbsoluteDefence;
    EXPECT_EQ(battle.effPhysDefence(1, 3), 22);
    EXPECT_EQ(battle.effEvasion(1, 3), 22);
    defender().action = kRetreat;
    EXPECT_EQ(battle.effEvasion(1, 3), 1);
    // A general holding ガードアップ guards his whole side with a tenth of his 魔攻.
    battle.unit(1, 0).action = 66;
    battle.unit(1, 0).magAttack = 40;
    // The defender is still retreating, which costs him 9; the general's 40 / 10 = 4 brings him to
    // 5.
    EXPECT_EQ(battle.effPhysDefence(1, 3), 10 - 9 + 4);
}

TEST_F(CombatTest, SpellTalentsCountForTheirOwnElement) {
    // 水の魔道士: water spells +5 before the division by three.
    world.generals.find(2)->skills = {85, 0, 0};
    // Only the target's side needs a soldier: the caster is the general in slot 0.
    soldiers(101, 1);
    sortie({2}, {101});
    startFighting();
    BattleUnit& caster = battle.unit(0, 0);
    caster.magAttack = 30;
    BattleUnit& d = put(1, 3, 280, 255);
    d.magDefence = 0;
    d.hp = 50;
    // 42 / 3 = 14, and morale alone gives the target 5 / 3 = 1, so 13 HP go.
    battle.magicDamage(0, 0, 3, 47);  // ブリザード, water: (30 + 5 + 2 + 5) / 3 - 5 / 3
    EXPECT_EQ(d.hp, 50 - (14 - 1));
    d.hp = 50;
    // The talent's 5 is missing here: 36 / 3 = 12, less 1, takes 11 HP.
    battle.magicDamage(0, 0, 3, 53);  // ウインドクロウ, wind: (30 + 5 + 1) / 3 - 5 / 3
    EXPECT_EQ(d.hp, 50 - (12 - 1));
}

}  // namespace
}  // namespace zk::test
