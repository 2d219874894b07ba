/*
 * Exercises the life of a general in the table: creation from his race, growth, level-ups,
 * awakening, equipment, skills and name. Growth and experience gather as points, and a level-up
 * turns each full 10000 into one point of a figure or one level and keeps the rest. The level
 * reached then decides which skill is offered, and the caller accepts it with setSkill. Changes to
 * a general also reach his soldiers, the known skills and the repaint events, so the tests look at
 * those in the same world. Tests write straight into the record to set up a case, then act through
 * the table's methods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"
#include "world_fixture.h"

namespace zk::test {
namespace {

// Bundles the calls of a level-up in the order they need: ask, take the view, apply. The view has
// to come before the apply, which spends the points it is computed from.
class GeneralTableTest : public WorldTest {
protected:
    // Takes g's level-up and returns what its panel showed.
    LevelUpView levelUpOnce(int g) {
        // EXPECT is used rather than ASSERT because a fatal assertion returns without a value,
        // which does not compile in a function that returns one.
        EXPECT_TRUE(world.generals.hasLevelUp(g));
        const LevelUpView view = world.generals.levelUpView(g);
        world.generals.applyLevelUp(g);
        // A single apply takes all the levels that were earned, so less than a level's worth must
        // be left.
        EXPECT_FALSE(world.generals.hasLevelUp(g));
        return view;
    }
};

// The bonus roll of a growth gain depends on how far the general lags behind the reference
// level of the enemy strength and stage. With n = 10 the bonus is the roll itself.
struct RollCase {
    const char* label;
    int enemyLevel;
    int stage;
    int level;
    int accessory;
    // Smallest and largest bonus, both included; each range spans three values.
    int low;
    int high;
};

TEST_F(GeneralTableTest, GrowthBonusRollFollowsTheLagBehindTheReferenceLevel) {
    // The range moves up at a lag of 4, 7 and 10: lag 3 gives 0 to 2, lag 4 gives 1 to 3, lag 7
    // gives 2 to 4, and lag 10 or more gives 3 to 5. In the last row level 5 counts as -5 against
    // reference 1, a lag of 6, which still gives 1 to 3.
    const RollCase cases[] = {
        {"easy, stage 1: reference 1", 1, 1, 1, 0, 0, 2},
        {"easy, stage 3: reference 8, lag 5", 1, 3, 3, 0, 1, 3},
        {"easy, stage 5: reference 15, lag 14", 1, 5, 1, 0, 3, 5},
        {"weak, stage 1: reference 17, lag 8", 2, 1, 9, 0, 2, 4},
        {"weak, lag 4", 2, 1, 13, 0, 1, 3},
        {"weak, lag 3", 2, 1, 14, 0, 0, 2},
        {"middle, stage 2: reference 27, lag 10", 3, 2, 17, 0, 3, 5},
        {"middle, lag 9", 3, 2, 18, 0, 2, 4},
        {"strong: reference 30, lag 10", 4, 5, 20, 0, 3, 5},
        {"strong, lag 7", 4, 1, 23, 0, 2, 4},
        {"extreme: reference 0", 5, 5, 1, 0, 0, 2},
        {"training weights count ten levels lower", 1, 1, 5, kTrainingWeights, 1, 3},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.label);
        world.campaign.enemyLevel = c.enemyLevel;
        world.campaign.stage = c.stage;
        const int g = makeGeneral(2, kHuman, c.level);
        general(g).equipment[kAccessory] = static_cast<uint8_t>(c.accessory);
        // Leaves room above the current value, since a figure at its cap takes no growth.
        general(g).caps[kFigureMight] = 30;
        std::set<int> gains;
        // With three equally likely rolls, the chance that 60 draws miss one of them is
        // negligible. The sum stays at 60 * 15 = 900 points or less, far from the limit of 30000
        // that would cut a gain short.
        for (int i = 0; i < 60; ++i) {
            const int before = general(g).progress[kFigureMight];
            world.generals.gain(g, kFigureMight, 10, true, random);
            gains.insert(general(g).progress[kFigureMight] - before);
        }
        std::set<int> expected;
        for (int roll = c.low; roll <= c.high; ++roll) expected.insert(10 + roll);
        // Comparing whole sets checks both directions: no gain outside the range, and no value of
        // the range missing.
        EXPECT_EQ(gains, expected);
    }
}

TEST_F(GeneralTableTest, GrowthWithoutBonusIsExactAndDrawsNothing) {
    const int g = makeGeneral(2);
    general(g).caps[kFigureMagic] = 30;
    // An unchanged state proves that no number was drawn. A needless draw would shift all random
    // results that follow it.
    const uint32_t state = random.state();
    world.generals.gain(g, kFigureMagic, 250, false, random);
    EXPECT_EQ(general(g).progress[kFigureMagic], 250);
    EXPECT_EQ(random.state(), state);
}

TEST_F(GeneralTableTest, GrowthStopsAtTheCapAtTheMaximumLevelAndAt30000) {
    const int g = makeGeneral(2);
    // With the cap at the current value the gain is refused altogether, not stored for later.
    general(g).caps[kFigureCharm] = general(g).stats[kCharm];
    world.generals.gain(g, kFigureCharm, 500, false, random);
    EXPECT_EQ(general(g).progress[kFigureCharm], 0);

    general(g).caps[kFigureMaxHp] = 100;
    world.generals.gain(g, kFigureMaxHp, 29000, false, random);
    // 29000 + 5000 would be 34000; the store is held at 30000, three levels' worth.
    world.generals.gain(g, kFigureMaxHp, 5000, false, random);
    EXPECT_EQ(general(g).progress[kFigureMaxHp], 30000);

    // 30 is the last level of an ordinary general, so neither growth nor experience is taken from
    // here on.
    general(g).level = 30;
    world.generals.gain(g, kFigureMaxMp, 500, false, random);
    world.generals.gainExperience(g, 500);
    EXPECT_EQ(general(g).progress[kFigureMaxMp], 0);
    EXPECT_EQ(general(g).experience, 0);
}

TEST_F(GeneralTableTest, TheTranscendentGrowsToLevel35) {
    const int g = makeGeneral(2);
    general(g).level = 30;
    // The skill alone moves the limit from 30 to 35, so this general still gathers experience at
    // level 30. Two gains of 25000 again end at 30000.
    world.generals.setSkill(g, 2, kTranscendentSkill);
    EXPECT_EQ(MaxLevel(general(g)), 35);
    world.generals.gainExperience(g, 25000);
    world.generals.gainExperience(g, 25000);
    EXPECT_EQ(general(g).experience, 30000);
    general(g).level = 35;
    general(g).experience = 0;
    world.generals.gainExperience(g, 100);
    EXPECT_EQ(general(g).experience, 0);
}

TEST_F(GeneralTableTest, RaisesStopAtTheCapAndDropItsProgress) {
    struct Case {
        const char* label;
        Figure figure;
        int value;
        int cap;
        int n;
        int expected;
        int progressAfter;
    };
    // Progress is dropped as soon as the new value lies at the cap, as for 29 + 1 with cap 30, and
    // kept otherwise, even when the figure is lowered. The floor is 0, except for maximum HP,
    // which stops at 1.
    const Case cases[] = {
        {"below the cap", kFigureMight, 20, 30, 1, 21, 4000},
        {"reaching the cap", kFigureMight, 29, 30, 1, 30, 0},
        {"at the cap", kFigureMaxHp, 80, 80, 1, 80, 0},
        {"far past the cap", kFigureAgility, 10, 25, 100, 25, 0},
        {"lowered to zero", kFigureCharm, 5, 30, -100, 0, 4000},
        {"maximum HP keeps one point", kFigureMaxHp, 50, 90, -100, 1, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The general is made anew for each case, so the values of the previous case do not carry
        // over.
        const int g = makeGeneral(2);
        FigureField(general(g), c.figure) = static_cast<uint8_t>(c.value);
        general(g).caps[c.figure] = static_cast<uint8_t>(c.cap);
        general(g).progress[c.figure] = 4000;
        world.generals.raise(g, c.figure, c.n);
        EXPECT_EQ(FigureValue(general(g), c.figure), c.expected);
        EXPECT_EQ(general(g).progress[c.figure], c.progressAfter);
    }
}

TEST_F(GeneralTableTest, HealingStaysWithinTheMaximum) {
    const int g = makeGeneral(2);
    general(g).hp = 5;
    general(g).mp = 5;
    world.generals.healHp(g, 1000);
    // A negative amount takes points away: 5 - 50 ends at 0, not below.
    world.generals.healMp(g, -50);
    EXPECT_EQ(general(g).hp, general(g).maxHp);
    EXPECT_EQ(general(g).mp, 0);
}

TEST_F(GeneralTableTest, LevelUpAcrossTwoLevelsLeadsToTheAwakeningOfTheLevelReached) {
    const int g = makeGeneral(2, kHuman, 8);
    General& r = general(g);
    // 25000 experience is two levels (8 to 10) with 5000 left over; the same amount of 武力 progress
    // is two points (20 to 22), also with 5000 left.
    r.experience = 25000;
    r.caps = {90, 90, 30, 30, 30, 30, 30, 30};
    r.stats[kMight] = 20;
    r.progress[kFigureMight] = 25000;
    const int maxHp = r.maxHp;
    const int maxMp = r.maxMp;
    // Entry n of the awakening skills belongs to level 5 * (n + 1): entry 0 to level 5, entry 1 to
    // level 10, entry 5 to level 30.
    const uint8_t offered = r.awakeningSkills[1];

    const LevelUpView view = levelUpOnce(g);
    EXPECT_EQ(view.general, g);
    // The first places of the view are level, maximum HP, maximum MP and 武力.
    EXPECT_EQ(view.before[0], 8);
    EXPECT_EQ(view.after[0], 10);
    EXPECT_EQ(view.after[1], maxHp + 1);  // level 10 is even: one more HP
    // Level 9 was passed on the way, yet it brings no MP: the parity of the level reached decides,
    // not that of the levels in between.
    EXPECT_EQ(view.after[2], maxMp);
    EXPECT_EQ(view.after[3], 22);

    EXPECT_EQ(r.level, 10);
    EXPECT_EQ(r.experience, 5000);
    EXPECT_EQ(r.stats[kMight], 22);
    EXPECT_EQ(r.progress[kFigureMight], 5000);
    EXPECT_EQ(r.maxHp, maxHp + 1);

    // The level-up only makes the offer. The skill enters a slot through setSkill, which also
    // marks it as known.
    ASSERT_EQ(world.generals.awakeningOffer(g), offered);
    world.generals.setSkill(g, 2, offered);
    EXPECT_EQ(r.skills[2], offered);
    EXPECT_TRUE(world.discoveries.isSkillKnown(offered));
}

TEST_F(GeneralTableTest, OddLevelsBringMpAndCapsHold) {
    const int g = makeGeneral(2, kHuman, 2);
    General& r = general(g);
    r.experience = 10000;
    r.caps[kFigureMaxMp] = r.maxMp;  // MP at its cap: the extra point cannot come
    r.caps[kFigureIntellect] = r.stats[kIntellect];
    r.progress[kFigureIntellect] = 15000;  // at its cap: kept
    const LevelUpView view = levelUpOnce(g);
    EXPECT_EQ(view.after[0], 3);
    // Level 3 is odd, so the extra point would go to MP and HP does not change.
    EXPECT_EQ(view.after[1], view.before[1]);
    EXPECT_EQ(view.after[2], view.before[2]);
    // A level-up leaves the points of a capped figure alone, unlike raise, which sets the progress
    // to 0 when the cap is reached.
    EXPECT_EQ(r.progress[kFigureIntellect], 15000);
    EXPECT_EQ(world.generals.awakeningOffer(g), 0) << "level 3 offers nothing";
}

TEST_F(GeneralTableTest, ReachingTheMaximumLevelRaisesBothAndClearsAllGrowth) {
    const int g = makeGeneral(2, kHuman, 29);
    General& r = general(g);
    r.caps[kFigureMaxHp] = 100;
    r.caps[kFigureMaxMp] = 100;
    r.experience = 28000;  // would be level 31, but 30 is the limit
    // 7000 is less than a point's worth, so no figure rises from it, and the zeros checked below
    // must come from the clearing at the last level.
    r.progress.fill(7000);
    const int maxHp = r.maxHp;
    const int maxMp = r.maxMp;
    const LevelUpView view = levelUpOnce(g);
    EXPECT_EQ(view.after[0], 30);
    EXPECT_EQ(r.level, 30);
    // Level 30 is even and would bring HP alone; as the maximum level it brings both HP and MP.
    EXPECT_EQ(r.maxHp, maxHp + 1);
    EXPECT_EQ(r.maxMp, maxMp + 1);
    EXPECT_EQ(r.experience, 0);
    EXPECT_EQ(r.progress, (std::array<int32_t, 8>{}));
    EXPECT_EQ(world.generals.awakeningOffer(g), r.awakeningSkills[5]) << "level 30 offers the last skill";
    EXPECT_NE(world.generals.awakeningOffer(g), 0);
    // The offer is still open at this point: the two free slots stay empty until a caller sets the
    // skill.
    EXPECT_EQ(r.skills, (std::array<uint8_t, 3>{44, 0, 0}));
}

TEST_F(GeneralTableTest, JumpingOverAnAwakeningLevelOffersNothing) {
    const int g = makeGeneral(2, kHuman, 4);
    // Two levels at once lead from 4 to 6. Level 5 would have offered a skill, but only the level
    // reached counts.
    general(g).experience = 20000;
    levelUpOnce(g);
    EXPECT_EQ(general(g).level, 6);
    EXPECT_EQ(world.generals.awakeningOffer(g), 0);
}

TEST_F(GeneralTableTest, AnEmptyAwakeningEntryOffersNothing) {
    const int g = makeGeneral(2, kHuman, 4);
    // Zero means no skill, so the offer for level 5 comes back as 0, the same answer as for a
    // level without an awakening.
    general(g).awakeningSkills[0] = 0;
    general(g).experience = 10000;
    levelUpOnce(g);
    EXPECT_EQ(general(g).level, 5);
    EXPECT_EQ(world.generals.awakeningOffer(g), 0);
    EXPECT_EQ(general(g).skills, (std::array<uint8_t, 3>{44, 0, 0}));
}

TEST_F(GeneralTableTest, OnlyALevelsWorthOfExperienceMakesALevelUp) {
    const int a = makeGeneral(2);
    EXPECT_FALSE(world.generals.hasLevelUp(0));
    EXPECT_FALSE(world.generals.hasLevelUp(a));
    world.generals.applyLevelUp(a);  // none to take: nothing changes
    EXPECT_EQ(general(a).level, 1);
    // Exactly 10000 is already enough.
    general(a).experience = 10000;
    EXPECT_TRUE(world.generals.hasLevelUp(a));
}

TEST_F(GeneralTableTest, InitFromRaceMakesAFreshGeneralOfHisRace) {
    const int g = 7;
    General& r = general(g);
    world.generals.setName(g, "エルフ");
    // Race and sex must be in the record before initFromRace, which reads them from there and gets
    // just the level as an argument.
    r.race = kElf;
    r.male = 0;
    r.experience = 9000;
    r.progress.fill(3000);
    for (int i = 0; i < kSoldierPlaces; ++i) world.soldiers.setHp(g, i, 1);  // soldiers left from before
    world.generals.initFromRace(g, 1, random);

    const RaceTemplate t = RaceCatalogue::raceTemplate(kElf, 1, false, 1);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.maxHp, t.hp);
    EXPECT_EQ(r.hp, t.hp);
    EXPECT_EQ(r.mp, t.mp);
    for (int s = 0; s < kStatCount; ++s) EXPECT_EQ(r.stats[s], t.stats[s]);
    // Caps are drawn within limits: at least 30 above the starting HP and MP and at least 10 above
    // each attribute, with HP held to 100 and attributes to 30.
    EXPECT_GE(r.caps[kFigureMaxHp], t.hp + 30);
    EXPECT_LE(r.caps[kFigureMaxHp], 100);
    EXPECT_GE(r.caps[kFigureMaxMp], t.mp + 30);
    for (int s = 0; s < kStatCount; ++s) {
        EXPECT_GE(r.caps[FigureOfStat(static_cast<Stat>(s))], t.stats[s] + 10);
        EXPECT_LE(r.caps[FigureOfStat(static_cast<Stat>(s))], 30);
    }
    EXPECT_EQ(r.experience, 0);
    EXPECT_EQ(r.progress, (std::array<int32_t, 8>{}));
    EXPECT_EQ(r.skills, (std::array<uint8_t, 3>{53, 0, 0}));
    // Met is the skill he holds, not those he may awaken to later.
    EXPECT_TRUE(world.discoveries.isSkillKnown(53));
    for (uint8_t later : r.awakeningSkills) {
        if (later != 53) {
            EXPECT_FALSE(world.discoveries.isSkillKnown(later)) << int{later};
        }
    }

    std::set<int> awakening;
    for (uint8_t s : r.awakeningSkills) {
        EXPECT_TRUE(SkillCatalogue::canLearn(s, r)) << int{s};
        EXPECT_NE(s, 53);
        awakening.insert(s);
    }
    // The set drops duplicates, so a size of 6 proves that all six awakening skills differ.
    EXPECT_EQ(awakening.size(), 6u);

    // The old soldiers beyond his command leave; the rest stand at full HP.
    const int capacity = world.capacity(g);
    EXPECT_EQ(capacity, 14);
    EXPECT_EQ(world.soldiers.count(g), capacity);
    // The last place within his command has gone from 1 HP to full; the first place beyond it is
    // empty, which is stored as 0 HP.
    EXPECT_EQ(world.soldiers.hpAt(g, capacity - 1), world.soldierFigures(g).maxHp);
    EXPECT_EQ(world.soldiers.hpAt(g, capacity), 0);
}

TEST_F(GeneralTableTest, InitFromRaceAtAHigherLevel) {
    const int g = makeGeneral(9, kHuman, 7);
    EXPECT_EQ(general(g).level, 7);
    // Six levels above the first add six HP to the 45 of level 1, and each attribute has risen by
    // one.
    EXPECT_EQ(general(g).maxHp, 51);
    EXPECT_EQ(general(g).stats, (std::array<uint8_t, 6>{11, 11, 11, 11, 16, 11}));
    EXPECT_GE(general(g).caps[kFigureMaxHp], 75);  // caps come from level 1
    EXPECT_EQ(world.soldiers.count(g), 0);         // a new general brings no soldiers
}

TEST_F(GeneralTableTest, EquippingRepaintsAndTheTrainingWeightsCutSoldiersHp) {
    const int g = makeGeneral(2, kHuman, 15);
    world.soldiers.refill(g, 10);
    // One fallen soldier among the ten, to show that the later cut of HP does not bring him back.
    world.soldiers.setHp(g, 3, 0);
    const int fullBefore = world.soldierFigures(g).maxHp;
    world.generals.equip(g, kRightHand, 21);
    world.generals.equip(g, kAccessory, kTrainingWeights);
    // Each equip asks for one repaint of the general, so two calls leave him in the list twice.
    EXPECT_EQ(events.repainted, (std::vector<int>{g, g}));
    EXPECT_EQ(general(g).equipment[kRightHand], 21);
    // With the weights on, level 15 counts as level 5. Soldiers whose HP lies above the new
    // maximum are cut down to it.
    const int lowered = world.soldierFigures(g).maxHp;
    EXPECT_LT(lowered, fullBefore);
    EXPECT_EQ(world.soldiers.hpAt(g, 0), lowered);
    EXPECT_EQ(world.soldiers.hpAt(g, 3), 0);
    EXPECT_EQ(world.soldiers.count(g), 9);
}

TEST_F(GeneralTableTest, ASkillThatLowersCommandSendsSoldiersAway) {
    const int g = makeGeneral(2);  // 統率 15
    // Thirty are asked for, but his command of 15 limits the refill.
    world.soldiers.refill(g, 30);
    ASSERT_EQ(world.soldiers.count(g), 15);
    world.generals.setSkill(g, 1, 96);  // 一騎当千: 統率 -5
    EXPECT_EQ(world.soldiers.count(g), 10);
    EXPECT_EQ(world.soldiers.hpAt(g, 9), world.soldierFigures(g).maxHp);
    EXPECT_TRUE(world.discoveries.isSkillKnown(96));
    // The slots are 0 to 2; any other slot leaves the skills as they were.
    world.generals.setSkill(g, 3, 91);  // no such slot
    EXPECT_EQ(general(g).skills, (std::array<uint8_t, 3>{44, 96, 0}));
}

TEST_F(GeneralTableTest, NamesAreCutToTheFieldWithoutSplittingACharacter) {
    struct Case {
        std::string text;
        std::string stored;
    };
    // Fourteen bytes of text fit. Seven kana of two bytes fill them exactly. After a leading A
    // only six kana fit, 13 bytes in all, because the seventh would be cut in half. A zero byte
    // inside the text ends the name.
    const Case cases[] = {
        {"アイウエオカキクケコ", "アイウエオカキ"},
        {"Aアイウエオカキク", "Aアイウエオカ"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMN"},
        {std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        world.generals.setName(2, c.text);
        EXPECT_EQ(std::string(world.generals.name(2)), c.stored);
    }
    general(2).name.fill('X');  // a damaged record without terminator
    // Reading stops at the end of the field, even when no terminator is found there.
    EXPECT_EQ(world.generals.name(2).size(), 15u);
}

TEST_F(GeneralTableTest, FigureTones) {
    const int g = makeGeneral(2);
    general(g).caps[kFigureMight] = 30;
    EXPECT_EQ(world.generals.figureTone(g, kFigureMight, 30), FigureTone::kAtCap);
    // Near the cap means ten points below it or less: 30 - 20 = 10 still counts, 30 - 19 = 11 does
    // not.
    EXPECT_EQ(world.generals.figureTone(g, kFigureMight, 20), FigureTone::kNearCap);
    EXPECT_EQ(world.generals.figureTone(g, kFigureMight, 19), FigureTone::kStandard);
}

TEST_F(GeneralTableTest, IndicesOutsideTheTableAreIgnored) {
    for (int g : {0, -1, 293, 10000}) {
        world.generals.setName(g, "X");
        world.generals.equip(g, kBody, 141);
        world.generals.healHp(g, 5);
        world.generals.initFromRace(g, 3, random);
        world.generals.setReady(g, 1);
        EXPECT_FALSE(world.generals.exists(g));
        // Reading outside the table yields an empty general, so the calls above have left nothing
        // behind that a caller could see.
        EXPECT_EQ(world.generals.at(g), General{});
    }
}

TEST_F(GeneralTableTest, ResetClearsEverything) {
    makeGeneral(2);
    world.generals.reset();
    EXPECT_FALSE(world.generals.exists(2));
}

}  // namespace
}  // namespace zk::test
