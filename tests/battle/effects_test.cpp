/*
 * Plays acts frame by frame in a running battle and checks what each frame leaves: hit points,
 * pictures, sounds, MP and the territory's defence. A test sets the general's attack, places
 * units, gives an order by its code and counts frames, since a strike lands on a fixed frame. An
 * order given without lag takes one chant frame first. Acts made of bursts, shots or attempts then
 * repeat attack / 10 + 1 times in whole numbers: 9 gives one, 10 two, 35 four. Tests with several
 * cases call SetUp again in the loop, because wounds, MP and orders would otherwise carry over.
 */
#include <string>
#include <vector>

#include "battle_fixture.h"

namespace zk::test {
namespace {

// The player's general alone at (500, 240) under 防御, the enemy's commander off the field,
// and enemy soldiers placed by hand; nobody moves.
class EffectsTest : public BattleTest {
protected:
    void SetUp() override {
        general(2);
        general(101);
        soldiers(2, 5);
        soldiers(101, 1);
        sortie({2}, {101});
        startFighting();
        // Has to follow the start of the fighting: it removes the soldiers the sortie brought, so
        // that the slots from 3 up are free for hand-placed or summoned ones.
        clearSoldiers();
        BattleUnit& g = caster();
        put(0, 0, 500, 240);
        // All three orders agree, so the general falls back to kDefend when an act ends; runAct
        // and the tests read that as the end of the act.
        g.action = g.baseOrder = g.pendingOrder = kDefend;
        g.speed = -1;
        g.mp = g.maxMp = 200;
        // Below ten, so an act has a single burst unless a test raises the attack.
        g.magAttack = g.physAttack = 9;
        g.accuracy = 1000;  // every hit roll succeeds
        // He must stay alive, as his death ends the battle, but off the field no spell band or
        // shot counts him among its targets.
        BattleUnit& commander = put(1, 0, kOffFieldX[1], 75);
        commander.speed = -1;
        // Periodic costs depend on the battle tick, so every test starts from the same one.
        battle.setBattleTick(1);
    }

    BattleUnit& caster() { return battle.unit(0, 0); }

    // 1000 hit points outlast every act here, so damage can be read as a plain difference. The
    // defence of 3 and the morale of 100 enter the damage sums worked out in the tests.
    BattleUnit& enemy(int i, int x, int y) {
        BattleUnit& u = put(1, i, x, y);
        u.hp = u.maxHp = 1000;
        u.size = 1;
        u.leader = 101;
        u.morale = 100;
        u.speed = -1;
        u.magDefence = u.physDefence = 3;
        u.action = u.baseOrder = u.pendingOrder = kAdvance;
        return u;
    }

    // The ceiling is fixed at 100 and only the present hit points vary, which lets healing be
    // tested both far below the limit and right under it.
    BattleUnit& ally(int i, int x, int y, int hp) {
        BattleUnit& u = put(0, i, x, y);
        u.maxHp = 100;
        u.hp = hp;
        u.size = 1;
        u.leader = 2;
        u.morale = 100;
        u.speed = -1;
        u.action = u.baseOrder = u.pendingOrder = kDefend;
        return u;
    }

    // An enemy soldier on each of the 25 row lines, slots 3 to 27.
    void enemyOnEveryRow() {
        for (int k = 0; k < 25; ++k) enemy(3 + k, 100, kTopRowY + kRowHeight * k);
    }

    // Given without lag: the chant shows for one frame, then the act runs.
    void cast(int code) { battle.issueOrder(0, 0, code, false); }

    // Frames until the general is back at his standing order; the count of them.
    int runAct(int limit = 400) {
        // Counts from the call, not from the order: frames a test has already run itself are not
        // included. The order is checked after each frame, so the result is at least 1, and -1
        // means the act outlasted the limit.
        for (int f = 1; f <= limit; ++f) {
            battle.runFrame();
            if (caster().action == kDefend) return f;
        }
        return -1;
    }

    std::vector<SoundEffect> sounds() { return battle.takeSounds(); }
    static int count(const std::vector<SoundEffect>& v, SoundEffect s) {
        int n = 0;
        for (SoundEffect x : v) n += x == s;
        return n;
    }
    const EffectPicture& picture() const { return battle.side(0).pictures[0]; }
};

TEST_F(EffectsTest, AnAreaSpellStrikesEveryEnemyInItsBand) {
    struct Case {
        int code;
        int top;
        int bottom;
        int frames;  // the chant frame and one frame per cell
    };
    for (const Case c : {Case{44, 150, 360, 5}, Case{45, 105, 390, 5}, Case{46, 75, 435, 6}, Case{62, 150, 360, 6},
                         Case{64, 75, 435, 7}}) {
        SCOPED_TRACE(c.code);
        // The test framework has already run this once; running it again gives each case an unhurt
        // field.
        SetUp();
        enemyOnEveryRow();
        cast(c.code);
        // Stops one frame short of the strike. For code 44 that is four frames: the chant and
        // three of the four cells.
        for (int f = 1; f < c.frames; ++f) battle.runFrame();
        EXPECT_EQ(battle.unit(1, 3 + 10).hp, 1000) << "not before the last cell";
        battle.runFrame();
        for (int k = 0; k < 25; ++k) {
            const int y = kTopRowY + kRowHeight * k;
            const bool inBand = y >= c.top && y <= c.bottom;
            // (9 魔攻 + 5 morale + 4 or 3 威力) / 3 against (3 魔防 + 5 morale) / 3.
            const int damage = c.code < 60 ? 4 : 3;
            EXPECT_EQ(battle.unit(1, 3 + k).hp, inBand ? 1000 - damage : 1000) << y;
        }
        EXPECT_EQ(caster().action, kDefend) << "9 魔攻: one burst";
        EXPECT_EQ(caster().pendingOrder, kDefend);
    }
}

TEST_F(EffectsTest, HellfireBurstsOnceForEveryTenMagicAttackAtTheNextPlace) {
    // 35 / 10 + 1 makes four bursts.
    caster().magAttack = 35;
    BattleUnit& target = enemy(3, 100, 240);
    cast(44);
    battle.runFrame();
    EXPECT_EQ(picture().picture, "Recite");
    std::vector<std::pair<int, int>> places;
    std::vector<int> hpAfterBursts;
    // Frame 1 was the chant, so four bursts of four cells fill frames 2 to 17. A burst shows its
    // place on its first cell (2, 6, 10, 14) and strikes on its last (5, 9, 13, 17).
    for (int f = 2; f <= 17; ++f) {
        battle.runFrame();
        if ((f - 2) % 4 == 0) places.emplace_back(picture().x, picture().y);
        if ((f - 1) % 4 == 0) hpAfterBursts.push_back(target.hp);
        EXPECT_EQ(picture().sourceX, (f - 2) % 4 * 192) << f;
    }
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{224, 150}, {24, 150}, {224, 50}, {424, 150}}));
    ASSERT_EQ(hpAfterBursts.size(), 4u);
    for (size_t b = 1; b < hpAfterBursts.size(); ++b) EXPECT_LT(hpAfterBursts[b], hpAfterBursts[b - 1]);
    EXPECT_EQ(caster().action, kDefend);
    EXPECT_EQ(count(sounds(), MagicSound(4)), 4);
    // One frame past the end: no fifth burst strikes and the last cell does not linger.
    const int hp = target.hp;
    battle.runFrame();
    EXPECT_EQ(target.hp, hp);
    EXPECT_TRUE(picture().picture.empty());
}

TEST_F(EffectsTest, InfernosFifthFrameShowsNothing) {
    caster().magAttack = 10;  // two bursts
    cast(46);
    battle.runFrame();
    std::vector<int> cells;
    for (int f = 0; f < 10; ++f) {
        battle.runFrame();
        if (picture().picture.empty()) {
            // Marks a frame without a picture; no real cell has a negative offset.
            cells.push_back(-1);
        } else {
            EXPECT_EQ(picture().picture, "Magic06");
            cells.push_back(picture().sourceX);
        }
    }
    // "Magic06" is 768 wide: four cells for a burst of five frames.
    EXPECT_EQ(cells, (std::vector<int>{0, 192, 384, 576, -1, 0, 192, 384, 576, -1}));
}

TEST_F(EffectsTest, BeamAndRamStrikeTheirRowOnTheLeftAndLowerTheDefenceOnce) {
    struct Case {
        int code;
        int frames;
        SoundEffect first;
        int defence;
        int defenceAfter;
    };
    // 50 魔攻 or 物攻: the defence falls by 5, and not below 0.
    for (const Case c : {Case{41, 25, MagicSound(1), 20, 15}, Case{31, 74, WeaponSound(1), 20, 15},
                         Case{41, 25, MagicSound(1), 2, 0}}) {
        SCOPED_TRACE(c.code);
        SetUp();
        world.territories.find(kTarget)->defence = static_cast<uint8_t>(c.defence);
        caster().magAttack = caster().physAttack = 50;
        // With this accuracy a hit roll would fail, so the damage below shows that the strike does
        // not depend on one.
        caster().accuracy = -1000;  // no roll is made
        BattleUnit& inLine = enemy(3, 100, 240);
        BattleUnit& behind = enemy(4, 520, 240);
        BattleUnit& nextRow = enemy(5, 100, 255);
        cast(c.code);
        for (int f = 1; f < c.frames; ++f) {
            battle.runFrame();
            const EffectPicture& pic = picture();
            // Frame 1 shows the chant, which comes from another picture. After it, the cut must
            // stay inside the sheet, 640 wide for the beam and 200 for the ram.
            if (f > 1) {
                EXPECT_GE(pic.sourceX, 0);
                EXPECT_LE(pic.sourceX + pic.width, c.code == 41 ? 640 : 200);
            }
        }
        EXPECT_EQ(inLine.hp, 1000);
        battle.runFrame();
        EXPECT_LT(inLine.hp, 1000);
        // The blow pushes him 2 pixels away from the general; his own speed of -1 keeps him from
        // walking.
        EXPECT_EQ(inLine.x, 98);
        EXPECT_EQ(behind.hp, 1000);
        EXPECT_EQ(nextRow.hp, 1000);
        EXPECT_EQ(world.territories.at(kTarget).defence, c.defenceAfter);
        EXPECT_EQ(caster().action, kDefend);
        const std::vector<SoundEffect> heard = sounds();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), c.first);
        EXPECT_EQ(count(heard, MagicSound(6)), 1);
        if (c.code == 31) {
            EXPECT_EQ(count(heard, WeaponSound(1)), 9);  // every 80 pixels
        }
        // Runs on well past the end of the act to show that the defence is lowered once and not
        // again on later frames.
        for (int f = 0; f < 30; ++f) battle.runFrame();
        EXPECT_EQ(world.territories.at(kTarget).defence, c.defenceAfter);
    }
}

TEST_F(EffectsTest, TheEnemysSiegeWeaponsAndBeamDoNothing) {
    for (int code : {31, 32, 33, 41}) {
        SCOPED_TRACE(code);
        SetUp();
        BattleUnit& general = put(1, 0, 100, 240);
        general.mp = 200;
        ally(3, 300, 240, 100);
        battle.issueOrder(1, 0, code, false);
        // Takes the sounds queued so far, so that the check below concerns the frames that follow.
        sounds();
        // Longer than the player's ram needs, which strikes on its 74th frame.
        for (int f = 0; f < 100; ++f) battle.runFrame();
        EXPECT_EQ(general.action, code);  // he stands in the act until the battle ends
        EXPECT_EQ(battle.unit(0, 3).hp, 100);
        EXPECT_EQ(world.territories.at(kHome).defence, 20);
        EXPECT_TRUE(sounds().empty());
        EXPECT_TRUE(battle.side(1).pictures[0].picture.empty());
    }
}

TEST_F(EffectsTest, SiegeShotsFlyOverTheWholeFieldOncePerTenAttack) {
    for (int code : {32, 33}) {
        SCOPED_TRACE(code);
        SetUp();
        // 25 / 10 + 1 = 3.
        caster().physAttack = 25;  // three shots
        enemyOnEveryRow();
        cast(code);
        battle.runFrame();
        std::vector<int> heights;
        for (int shot = 0; shot < 3; ++shot) {
            // A shot takes 11 frames, from x 600 to x 100 in ten steps, and the next one starts on
            // the following frame at another height.
            for (int f = 0; f < 11; ++f) {
                battle.runFrame();
                if (f == 0) {
                    EXPECT_EQ(picture().picture, code == 32 ? "Weapon02" : "Weapon03");
                    EXPECT_EQ(picture().x, 600);
                    heights.push_back(picture().y);
                }
                if (f == 10) {
                    EXPECT_EQ(picture().x, 100);
                }
            }
        }
        EXPECT_EQ(heights, (std::vector<int>{200, 220, 180}));
        EXPECT_EQ(caster().action, kDefend);
        EXPECT_EQ(count(sounds(), WeaponSound(code - 30)), 3);
        // Every row must have lost at least 3 points, including rows far from the heights at which
        // the shots are drawn.
        for (int k = 0; k < 25; ++k) EXPECT_LT(battle.unit(1, 3 + k).hp, 1000 - 2) << k;
    }
}

TEST_F(EffectsTest, ABuffHoldsWhileItsGeneralPaysAndTrainsHim) {
    BattleUnit& soldier = ally(3, 300, 240, 100);
    soldier.physAttack = 10;
    caster().magAttack = 40;
    // One MP is taken when the order is given, which leaves 30 for holding the buff.
    caster().mp = 31;
    const int experience = world.generals.at(2).experience;
    cast(65);  // パワーアップ: 物攻 + 魔攻 / 20
    EXPECT_EQ(caster().mp, 30);
    // 29 of the 30 payments fall in these 90 frames, so the buff still holds with 1 MP left: 10 +
    // 40 / 20 = 12. The last payment comes within the next three frames and ends it.
    for (int f = 0; f < 90; ++f) battle.runFrame();
    EXPECT_EQ(caster().action, 65);
    EXPECT_EQ(battle.effPhysAttack(0, 3), 12);
    EXPECT_EQ(caster().mp, 1);
    battle.runFrame();
    battle.runFrame();
    battle.runFrame();
    EXPECT_EQ(caster().action, kDefend);
    EXPECT_EQ(caster().mp, 0);
    EXPECT_EQ(battle.effPhysAttack(0, 3), 10);
    // Ten experience for each MP spent: 1 for the order and 30 for holding it.
    EXPECT_EQ(world.generals.at(2).experience, experience + 10 + 30 * 10);
    EXPECT_EQ(count(sounds(), MagicSound(25)), 30);
}

TEST_F(EffectsTest, HealingMendsTheWholeSideOncePerBurst) {
    caster().magAttack = 20;  // three bursts of 2
    BattleUnit& hurt = ally(3, 300, 240, 1);
    BattleUnit& almost = ally(4, 300, 90, 99);
    BattleUnit& foe = enemy(5, 100, 240);
    foe.hp = 10;
    cast(71);
    // Healing, like a strike, comes on the burst's last cell: nothing after four frames, 2 points
    // on the fifth.
    for (int f = 1; f < 5; ++f) battle.runFrame();
    EXPECT_EQ(hurt.hp, 1);
    battle.runFrame();
    EXPECT_EQ(hurt.hp, 3);
    // Two more bursts of four frames. They bring 3 up to 7, while the soldier at 99 stops at his
    // maximum of 100.
    EXPECT_EQ(runAct(), 8);
    EXPECT_EQ(hurt.hp, 7);
    EXPECT_EQ(almost.hp, 100);
    EXPECT_EQ(foe.hp, 10);
    EXPECT_EQ(count(sounds(), MagicSound(26)), 3);
}

TEST_F(EffectsTest, SummoningCallsUpSoldiersInFrontOfTheGeneral) {
    caster().magAttack = 19;  // two attempts: level with him, then a row above
    cast(72);
    // The chant, then the first frame of the attempt: the soldier appears at the start of the
    // burst, not at its end.
    battle.runFrame();
    battle.runFrame();
    const BattleUnit& first = battle.unit(0, 3);
    EXPECT_TRUE(first.alive());
    EXPECT_EQ(first.hp, first.maxHp);
    EXPECT_EQ(first.x, 480);
    EXPECT_EQ(first.y, 240);
    EXPECT_EQ(first.leader, 2);
    EXPECT_EQ(first.action, kDefend);
    EXPECT_EQ(picture().picture, "Magic27");
    EXPECT_EQ(picture().x, 460);
    EXPECT_EQ(picture().y, 225);
    // The first attempt has three frames left and the second takes four.
    EXPECT_EQ(runAct(), 7);
    const BattleUnit& second = battle.unit(0, 4);
    EXPECT_EQ(second.x, 480);
    EXPECT_EQ(second.y, 225);
    EXPECT_EQ(count(sounds(), MagicSound(27)), 2);
    EXPECT_EQ(battle.side(0).summoning.size, 0);
}

TEST_F(EffectsTest, SummoningIsRefusedBehindTheEnemyAndWithoutSoldiers) {
    enemy(3, 520, 240);  // level with the place, on its far side
    cast(72);
    EXPECT_EQ(runAct(), 5);
    EXPECT_FALSE(battle.unit(0, 3).alive());
    EXPECT_EQ(count(sounds(), MagicSound(27)), 1);  // the failed attempt still sounds

    SetUp();
    // Despite the name, 1 keeps the soldiers out of the battle. The act then ends without an
    // attempt, after 2 frames instead of 5, and makes no sound.
    world.armies.find(1)->soldiersTakePart = 1;
    cast(72);
    EXPECT_EQ(runAct(), 2);
    EXPECT_FALSE(battle.unit(0, 3).alive());
    EXPECT_EQ(count(sounds(), MagicSound(27)), 0);
}

TEST_F(EffectsTest, TheChantShowsANewCellEverySixFramesAndTheEnemysEveryNine) {
    struct Case {
        int side;
        int every;
    };
    for (const Case c : {Case{0, 6}, Case{1, 9}}) {
        SCOPED_TRACE(c.side);
        SetUp();
        BattleUnit& g = put(c.side, 0, c.side == 0 ? 500 : 100, 240);
        g.mp = 200;
        g.size = 1;
        battle.side(c.side).traits[0].intellect = 0;  // 90 frames of chant
        battle.issueOrder(c.side, 0, 44, true);
        std::vector<int> cells;
        for (int f = 0; f < 90; ++f) {
            battle.runFrame();
            const EffectPicture& pic = battle.side(c.side).pictures[0];
            ASSERT_EQ(pic.picture, "Recite") << f;
            EXPECT_EQ(pic.x, g.x - 38);
            EXPECT_EQ(pic.y, g.y - 33);
            // Samples the frame on which a new cell is due. The player's last sample, at frame 84,
            // would be cell 14 and is held at 11; the enemy's, at frame 81, is cell 9.
            if (f % c.every == 0) cells.push_back(pic.sourceX / 96);
        }
        EXPECT_EQ(cells.front(), 0);
        EXPECT_EQ(cells[1], 1);
        EXPECT_EQ(cells.back(), std::min(89 / c.every, 11));  // the twelfth cell stays
        EXPECT_TRUE(battle.side(c.side).acts[0].reciting);
        battle.runFrame();  // the lag runs out: the chant ends
        EXPECT_FALSE(battle.side(c.side).acts[0].reciting);
    }
}

TEST_F(EffectsTest, ASpellWhosePowerFallsBelowItsBurstsEndsAtTheNextBurst) {
    caster().magAttack = 35;
    enemy(3, 100, 240);
    cast(44);
    for (int f = 0; f < 9; ++f) battle.runFrame();  // two bursts
    // 9 / 10 + 1 is one burst, and two are already done. The act has to be over within four
    // frames, though the power at the start would have given it eight more.
    caster().magAttack = 9;                         // as when a マジックアップ runs out
    for (int f = 0; f < 4; ++f) battle.runFrame();
    EXPECT_EQ(caster().action, kDefend);
}

TEST_F(EffectsTest, TheEndOfTheBattleClearsThePicturesAndTheArrows) {
    cast(44);
    // The general is now chanting, so there is a picture and a chant for the end of the battle to
    // clear.
    battle.runFrame();
    battle.side(0).arrows[5] = Arrow{10, 300, 250, 4};
    battle.unit(0, 5).leader = 2;
    battle.unit(1, 0).hp = 1;
    battle.killUnit(1, 0, 0, true);
    battle.runFrame();
    EXPECT_TRUE(battle.state().victory);
    EXPECT_TRUE(picture().picture.empty());
    EXPECT_FALSE(battle.side(0).acts[0].reciting);
    EXPECT_EQ(battle.side(0).arrows[5].power, 0);
}

}  // namespace
}  // namespace zk::test
