/*
 * Checks how a drafted general enters the world and how his name is typed or drawn at random.
 * CreateGeneral takes a draft, a posting, an army and a level, and returns the new general's
 * number, or 0 when nothing was created. The tests then read the general, his soldiers, his army
 * and the territory together, since one call writes to all of them. The posting checks and the
 * room check are separate questions, and creation needs both to be answered with yes. The name
 * tests count in two-byte characters.
 */
#include "strategy/general_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "strategy/random_names.h"
#include "strategy_fixture.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"

namespace zk::test {
namespace {

// Every character the name keyboard offers.
constexpr std::string_view kKeyboard =
    "アイウエオァィゥェォカキクケコガギグゲゴサシスセソザジズゼゾタチツテトダヂヅデドナニヌネノッ"
    "ハヒフヘホバビブベボマミムメモパピプペポヤユヨャュョラリルレロヴ・ーワヲン";

class GeneralCreationTest : public StrategyTest {
protected:
    GeneralDraft draft(const std::string& name, int race = kElf, bool male = false) {
        GeneralDraft d;
        d.name = name;
        d.face = "Face03.bmp";
        d.male = male;
        d.race = race;
        return d;
    }

    // Hires `count` generals by the posting, into army 1 when joining.
    void hire(Posting posting, int count) {
        // The army number 1 matters for joining; the tests pass 0 when a hire is to lead a new
        // army.
        for (int i = 0; i < count; ++i) CreateGeneral(world, random, draft("ア"), posting, 1, 1);
    }

    // Looks at the first platoon of each army, so a general who leads a later platoon gives 0 as
    // well.
    int armyLedBy(int g) const {
        for (int a = 1; a < kArmyCount; ++a) {
            if (world.armies.leaderAt(a, 0) == g) return a;
        }
        return 0;
    }
};

// The commander starts ready and with half the soldiers he could lead. The soldiers carry his 21
// and 141 but not the 183, which is his alone.
TEST_F(GeneralCreationTest, TheCommanderLeadsTheFirstArmyWithTheStartingKit) {
    const int g = CreateGeneral(world, random, draft("リナ", kDwarf, false), Posting::kCommander, 1, 1);
    ASSERT_EQ(g, 1);
    const General& r = world.generals.at(g);
    EXPECT_EQ(world.generals.name(g), "リナ");
    EXPECT_EQ(TextOf(r.face), "Face03.bmp");
    EXPECT_EQ(TextOf(r.flag), "Flag01.bmp");
    EXPECT_EQ(r.male, 0);
    EXPECT_EQ(r.race, kDwarf);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.ready, 1);
    EXPECT_EQ(r.standbyOrder, 0);
    EXPECT_EQ(r.equipment, (std::array<uint8_t, kEquipSlotCount>{21, 0, 141, 183, 0}));
    const RaceTemplate t = RaceCatalogue::raceTemplate(kDwarf, 1, false, 0);
    EXPECT_EQ(r.maxHp, t.hp);
    EXPECT_EQ(r.hp, t.hp);
    EXPECT_EQ(r.skills[0], t.innateSkill);
    EXPECT_EQ(world.soldiers.count(g), world.capacity(g) / 2);
    EXPECT_GT(world.soldiers.count(g), 0);
    EXPECT_EQ(world.soldiers.row(g).soldierEquipment, (std::array<uint8_t, kEquipSlotCount>{21, 0, 141, 0, 0}));
    EXPECT_EQ(armiesIn(1), std::vector<int>{1});
    EXPECT_EQ(leadersOf(1), std::vector<int>{g});
    EXPECT_EQ(world.armies.name(1), "リナ隊");
}

// The commander holds general 1 and army 1, so the hires become 2 and 3. A hire starts not ready
// and without the accessory, at the level passed in. The second one joins army 2, and the
// territory's list of armies stays as it was.
TEST_F(GeneralCreationTest, HiresLeadANewArmyOrJoinOne) {
    createCommander();
    const int leader = CreateGeneral(world, random, draft("セリア"), Posting::kNewArmy, 0, 7);
    ASSERT_EQ(leader, 2);
    const General& r = world.generals.at(leader);
    EXPECT_EQ(r.level, 7);
    EXPECT_EQ(r.ready, 0);
    EXPECT_EQ(r.equipment[kAccessory], 0);
    EXPECT_EQ(armiesIn(1), (std::vector<int>{1, 2}));

    const int joining = CreateGeneral(world, random, draft("エレナ"), Posting::kJoinArmy, 2, 3);
    ASSERT_EQ(joining, 3);
    EXPECT_EQ(leadersOf(2), (std::vector<int>{leader, joining}));
    EXPECT_EQ(armiesIn(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(world.generals.at(joining).standbyOrder, 0);
}

// The postings the creation screen offers, and what happens when one is not possible.
TEST_F(GeneralCreationTest, APostingThatIsNotPossibleCreatesNothing) {
    struct Case {
        const char* label;
        std::function<void()> prepare;
        Posting posting;
        int army;
        bool offered;  // whether the screen offers the posting
        bool room;
    };
    // The commander counts towards each limit: his army and 6 hired ones fill the seven places,
    // and he and 2 joining hires make three platoons. In the last case the army still has a place,
    // so the posting is offered, but no general record is free.
    const Case cases[] = {
        {"seven armies in the territory", [this] { hire(Posting::kNewArmy, 6); }, Posting::kNewArmy, 0, false, true},
        {"an army of three platoons", [this] { hire(Posting::kJoinArmy, 2); }, Posting::kJoinArmy, 1, false, true},
        {"all 100 general records in use",
         [this] {
             // A maxHp other than 0 is enough to mark a record as taken. The loop starts at 2
             // because the commander already holds 1.
             for (int g = 2; g <= kLastPlayerGeneral; ++g) general(g).maxHp = 1;
         },
         Posting::kJoinArmy, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh game for each case, because the hires and filled records of the last one would
        // block the next.
        world.startNewGame(0);
        world.campaign.currentTerritory = 1;
        createCommander();
        c.prepare();
        EXPECT_EQ(c.posting == Posting::kNewArmy ? CanPostToTerritory(world) : CanJoinArmy(world, c.army), c.offered);
        EXPECT_EQ(HasRoomForGeneral(world), c.room);
        // The blocks are copied before the call and compared whole afterwards, so a refusal that
        // had already written part of a general, an army or a slot would show.
        const std::string generals = BlockOf(world.generals);
        const std::string armies = BlockOf(world.armies);
        const std::string territories = BlockOf(world.territories);
        EXPECT_EQ(CreateGeneral(world, random, draft("ミランダ"), c.posting, c.army, 1), 0);
        EXPECT_EQ(BlockOf(world.generals), generals);
        EXPECT_EQ(BlockOf(world.armies), armies);
        EXPECT_EQ(BlockOf(world.territories), territories);
    }
}

// With every army record taken the hire cannot lead an army of his own; rather than stand in
// no army and no list, he waits on standby.
TEST_F(GeneralCreationTest, AHireWithoutAFreeArmyRecordWaitsOnStandby) {
    createCommander();
    // The armies are created while another territory is current. Territory 1 keeps free slots, and
    // the hire fails to get an army for want of a record, not of a place.
    world.campaign.currentTerritory = 2;  // enemy generals fill the rest of the army records
    for (int a = 2; a < kArmyCount; ++a) {
        makeGeneral(100 + a);
        world.armies.create(100 + a);
    }
    world.campaign.currentTerritory = 1;
    // The highest standby order in use is now 2, so the hire must get 3. Counting the generals on
    // standby would give 2 instead.
    world.generals.setStandbyOrder(1, 2);
    const int g = CreateGeneral(world, random, draft("クラリス"), Posting::kNewArmy, 0, 1);
    ASSERT_EQ(g, 2);
    EXPECT_EQ(armyLedBy(g), 0);
    EXPECT_EQ(world.generals.at(g).standbyOrder, 3);
}

// The eighth character is refused and the name stays unchanged; seven characters take 14 bytes.
// After one is dropped, six are left, so the last of the seven further calls meets an empty name
// and must do nothing.
TEST_F(GeneralCreationTest, TheNameTakesSevenCharactersAndLosesThemOneByOne) {
    std::string name;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(AppendNameCharacter(name, "ア"));
    EXPECT_FALSE(AppendNameCharacter(name, "イ"));
    EXPECT_EQ(name, "アアアアアアア");
    EXPECT_EQ(name.size(), 14u);
    DropLastNameCharacter(name);
    EXPECT_EQ(name, "アアアアアア");
    for (int i = 0; i < 7; ++i) DropLastNameCharacter(name);
    EXPECT_EQ(name, "");
}

TEST_F(GeneralCreationTest, RandomNamesFitAndCouldBeTypedOnTheKeyboard) {
    std::set<std::string> keys;
    // Steps by two bytes, one character at a time. The count of 83 below also proves that the
    // keyboard string holds no character twice.
    for (size_t i = 0; i < kKeyboard.size(); i += 2) keys.insert(std::string(kKeyboard.substr(i, 2)));
    ASSERT_EQ(keys.size(), 83u);
    std::set<std::string_view> seen;
    for (const auto* list : {&kMaleNames, &kFemaleNames}) {
        for (std::string_view name : *list) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(name.empty());
            EXPECT_LE(name.size(), 14u);
            EXPECT_EQ(name.size() % 2, 0u);
            for (size_t i = 0; i + 1 < name.size(); i += 2) EXPECT_EQ(keys.count(std::string(name.substr(i, 2))), 1u);
            // The set is shared by both lists, so a name may not appear among the men and the
            // women either.
            EXPECT_TRUE(seen.insert(name).second) << "named twice";
        }
    }
    EXPECT_EQ(kMaleNames[0], "ゼルギウス");
    EXPECT_EQ(kMaleNames[99], "ヘラクレス");
    EXPECT_EQ(kFemaleNames[0], "アイラ");
    EXPECT_EQ(kFemaleNames[99], "ミューズ");

    for (bool male : {true, false}) {
        const GeneralDraft d = RandomDraft(random, male);
        const auto& list = male ? kMaleNames : kFemaleNames;
        EXPECT_NE(std::find(list.begin(), list.end(), d.name), list.end());
        EXPECT_EQ(d.male, male);
        // The random draft leaves the face empty, so it has to be filled in separately.
        EXPECT_TRUE(d.face.empty());
    }
}

}  // namespace
}  // namespace zk::test
