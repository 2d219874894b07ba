#include "screens/level_up_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/test_game.h"
#include "support/test_general.h"
#include "support/ui_driver.h"
#include "ui/info_line.h"
#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::HoverButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr int kOffered = 45;                           // エクスプロード: MP 25, 威力 4, 命中 2
constexpr std::array<uint8_t, 3> kSkills{44, 81, 91};  // ヘルファイア, 剣術の才能, 武力特性

// A game in the given scene with general 2, "ガルド", a level 8 human with 25000 experience:
// the next level-up takes him to level 10, where skill 45 is offered.
class LevelUpPanelTest : public ::testing::Test {
protected:
    explicit LevelUpPanelTest(Scene scene = Scene::WorldMap) {
        World& world = t.game().world();
        world.startNewGame(0);
        General& r = testing::MakeRaceGeneral(world, t.game().random(), kGeneral, kHuman, 8, "ガルド");
        r.skills = kSkills;
        r.awakeningSkills[1] = kOffered;
        r.experience = 25000;
        t.game().scenes().requestScene(scene);
        t.finishTransition();
        // The panel on its own, without the scene's screen under it.
        t.showScreen([this] { levelUps().frame(); });
    }

    General& general() { return *t.game().world().generals.find(kGeneral); }
    LevelUpPanel& levelUps() { return t.game().screens().levelUps; }
    // Announces the level-up, as the presentation of an army does, and shows a frame.
    void announce() {
        levelUps().announce(kGeneral);
        t.runFrames();
    }
    // The number drawn on row y that ends at x = right.
    const RecordedText* numberEndingAt(int right, int y) {
        for (const RecordedText& text : t.game().uiRecord().texts)
            if (text.y == y && text.x + 8 * static_cast<int>(text.text.size()) == right) return &text;
        return nullptr;
    }
    const RecordedText* textAt(int x, int y) {
        for (const RecordedText& text : t.game().uiRecord().texts)
            if (text.x == x && text.y == y) return &text;
        return nullptr;
    }

    static constexpr int kGeneral = 2;
    TestGame t;
};

TEST_F(LevelUpPanelTest, ShowsEveryRowOldToNewInTheColoursOfTheCaps) {
    General& r = general();
    r.caps = {90, 60, 30, 30, 30, 40, 30, 30};
    r.maxHp = 50;  // + 1 at the even level 10
    r.maxMp = 50;  // within 10 of its cap, unchanged
    r.stats = {20, 29, 10, 25, 30, 5};
    r.progress = {0, 0, 25000, 10000, 0, 0, 0, 9999};
    announce();

    EXPECT_TRUE(Shows(t, "ガルド"));
    EXPECT_EQ(textAt((640 - 6 * 8) / 2, 140)->text, "ガルド") << "centred on row 140";
    struct Row {
        const char* label;
        int before;
        Colour beforeColour;
        int after;
        Colour afterColour;
    };
    const Colour plain = colours::kNumber, yellow = colours::kNumberYellow, red = colours::kNumberRed;
    const Row rows[] = {
        {"Ｌｖ", 8, plain, 10, plain},    {"ＨＰ", 50, plain, 51, plain}, {"ＭＰ", 50, yellow, 50, yellow},
        {"武力", 20, yellow, 22, yellow}, {"魔力", 29, yellow, 30, red},  {"知力", 10, plain, 10, plain},
        {"魅力", 25, plain, 25, plain},   {"統率", 30, red, 30, red},     {"敏捷", 5, plain, 5, plain},
    };
    for (int i = 0; i < 9; ++i) {
        const Row& row = rows[i];
        const int y = 160 + 20 * i;
        SCOPED_TRACE(row.label);
        EXPECT_EQ(TextAt(t, 260, y), row.label);
        const RecordedText* before = numberEndingAt(320, y);
        const RecordedText* after = numberEndingAt(380, y);
        const RecordedText* arrow = textAt(330, y);
        ASSERT_TRUE(before && after && arrow);
        EXPECT_EQ(before->text, std::to_string(row.before));
        EXPECT_EQ(before->colour, row.beforeColour);
        EXPECT_EQ(after->text, std::to_string(row.after));
        EXPECT_EQ(after->colour, row.afterColour);
        EXPECT_EQ(arrow->text, "→");
        EXPECT_EQ(arrow->colour, row.before != row.after ? kRed : colours::kText);
    }
    EXPECT_EQ(t.game().backBuffer().textColour(), colours::kText) << "the red arrow does not colour what follows";
}

TEST_F(LevelUpPanelTest, EitherClickAppliesTheLevelAndItStaysUntilThen) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right click" : "left click");
        general().level = 8;
        general().experience = 25000;
        announce();
        t.runFrames(3);
        EXPECT_EQ(general().level, 8) << "the panel waits for a click";
        ASSERT_TRUE(Shows(t, "ガルド"));

        t.audio().clearLog();
        if (right)
            t.rightClick();
        else
            t.clickAt(5, 5);  // anywhere on the screen
        EXPECT_EQ(general().level, 10);
        EXPECT_EQ(general().experience, 5000);
        EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{right ? 2 : 1});
        levelUps().declineAwakening();
    }
}

TEST_F(LevelUpPanelTest, TheAwakeningOfferListsTheSkillsShowsWhatTheyDoAndLearnsIntoTheSlotClicked) {
    announce();
    t.clickAt(5, 5);
    t.runFrames();
    EXPECT_TRUE(Shows(t, "覚醒スキル"));
    EXPECT_TRUE(Shows(t, "習得位置"));
    const std::string_view offered = SkillCatalogue::lookup(kOffered).name;
    const struct {
        std::string_view label;
        int y;
    } options[] = {{offered, 175},
                   {SkillCatalogue::lookup(kSkills[0]).name, 240},
                   {SkillCatalogue::lookup(kSkills[1]).name, 260},
                   {SkillCatalogue::lookup(kSkills[2]).name, 280},
                   {"　　習得しない　　", 315}};
    for (const auto& option : options) {
        const RecordedButton* button = testing::FindButton(t, option.label);
        ASSERT_NE(button, nullptr) << testing::DescribeScreen(t);
        EXPECT_EQ(button->x, 250);
        EXPECT_EQ(button->y, option.y);
        EXPECT_EQ(button->layer, 0);
    }

    // The commands and the battle end leave the menu layer at 0 while level-ups are shown.
    t.game().menuLayer().value = Layer::Message;
    // The offer's information line: every text and number of the skill's line, in place.
    ASSERT_TRUE(HoverButton(t, offered));
    const InfoLine line = SkillInfoLine(kOffered);
    for (const InfoText& text : line.texts) EXPECT_EQ(TextAt(t, text.x, text.y), text.text);
    for (const InfoNumber& number : line.numbers) {
        const RecordedText* shown = numberEndingAt(number.right, number.y);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text, std::to_string(number.value));
    }
    // A slot's skill shows its own line.
    ASSERT_TRUE(HoverButton(t, SkillCatalogue::lookup(kSkills[1]).name));
    EXPECT_EQ(TextAt(t, 50, 60), SkillCatalogue::lookup(kSkills[1]).description);

    ASSERT_TRUE(ClickButton(t, offered));
    EXPECT_EQ(general().skills, kSkills) << "the offered skill itself is no slot";

    t.audio().clearLog();
    ASSERT_TRUE(ClickButton(t, SkillCatalogue::lookup(kSkills[1]).name));
    EXPECT_EQ(general().skills, (std::array<uint8_t, 3>{kSkills[0], kOffered, kSkills[2]}));
    EXPECT_EQ(t.audio().effectsPlayed(), (std::vector<int>{1, NumberOf(SoundEffect::Power)}));
    t.runFrames();
    EXPECT_TRUE(t.game().uiRecord().buttons.empty()) << "the offer has closed";
    EXPECT_FALSE(levelUps().isOpen());
    EXPECT_EQ(levelUps().step(), LevelUpStep::kNone);
}

TEST_F(LevelUpPanelTest, DecliningKeepsTheSkills) {
    announce();
    t.clickAt(5, 5);
    t.game().menuLayer().value = Layer::Message;
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "習得しない"));
    EXPECT_EQ(general().skills, kSkills);
    t.runFrames();
    EXPECT_FALSE(Shows(t, "覚醒スキル"));
}

TEST_F(LevelUpPanelTest, AnArmysLeadersAreShownOneAfterAnother) {
    World& world = t.game().world();
    const int second = 3;
    testing::MakeRaceGeneral(world, t.game().random(), second, kHuman, 2, "ベルン");
    world.generals.find(second)->experience = 10000;  // to level 3, which offers nothing
    general().level = 3;
    general().experience = 10000;  // to level 4
    world.campaign.currentTerritory = 1;
    world.armies.create(kGeneral);
    const int army = world.territories.armyAt(1, 0);
    world.armies.addPlatoon(army, second);

    // The command waiting for the level-ups asks every frame, before the panel is drawn.
    auto frame = [&] {
        const bool done = levelUps().showArmy(army);
        t.runFrames();
        return done;
    };
    EXPECT_FALSE(frame());
    EXPECT_TRUE(Shows(t, "ガルド"));
    EXPECT_FALSE(Shows(t, "ベルン"));
    t.clickAt(5, 5);
    EXPECT_FALSE(frame());  // the panel closes in the frame after its click
    EXPECT_FALSE(frame());
    EXPECT_TRUE(Shows(t, "ベルン"));
    t.clickAt(5, 5);
    EXPECT_FALSE(frame());
    EXPECT_TRUE(frame());
    EXPECT_EQ(general().level, 4);
    EXPECT_EQ(world.generals.at(second).level, 3);
    EXPECT_TRUE(t.game().uiRecord().texts.empty());
}

// The presentation's steps, answered without drawing: one general at a time, announced with
// a sound, the offer only at a level that brings one, then closed.
TEST_F(LevelUpPanelTest, OnlyOneLevelUpIsPresentedAtATime) {
    World& world = t.game().world();
    const int other = 3;
    testing::MakeRaceGeneral(world, t.game().random(), other, kHuman, 2);
    EXPECT_TRUE(levelUps().announce(0));
    world.generals.find(other)->experience = 0;
    EXPECT_TRUE(levelUps().announce(other)) << "not enough experience";
    world.generals.find(other)->experience = 10000;
    t.audio().clearLog();
    EXPECT_FALSE(levelUps().announce(kGeneral));
    EXPECT_FALSE(levelUps().announce(other));
    EXPECT_EQ(levelUps().general(), kGeneral);
    EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{NumberOf(SoundEffect::Power)});
    levelUps().acceptAwakening(0);  // not offered yet: ignored
    EXPECT_EQ(levelUps().step(), LevelUpStep::kPanel);
    EXPECT_EQ(general().skills, kSkills);

    world.generals.applyLevelUp(kGeneral);  // to level 10, which offers skill 45
    ASSERT_EQ(levelUps().step(), LevelUpStep::kAwakening);
    levelUps().acceptAwakening(2);
    EXPECT_EQ(general().skills[2], kOffered);
    EXPECT_FALSE(levelUps().isOpen());
    EXPECT_EQ(levelUps().step(), LevelUpStep::kNone);

    ASSERT_FALSE(levelUps().announce(other));  // to level 3, which offers nothing
    world.generals.applyLevelUp(other);
    EXPECT_TRUE(levelUps().isOpen());
    EXPECT_EQ(levelUps().step(), LevelUpStep::kNone) << "closes as soon as it is asked";
    EXPECT_FALSE(levelUps().isOpen());
}

TEST_F(LevelUpPanelTest, AnArmysLeadersAreAnnouncedInPlatoonOrderAndTheNextArmyStartsAfresh) {
    World& world = t.game().world();
    world.campaign.currentTerritory = 1;
    for (const int g : {7, 9, 11}) testing::MakeRaceGeneral(world, t.game().random(), g, kHuman, 1);
    world.generals.find(7)->experience = 10000;
    world.generals.find(11)->experience = 10000;
    const int a = world.armies.create(7);
    world.armies.addPlatoon(a, 9);
    world.armies.addPlatoon(a, 11);
    std::vector<int> shown;
    int frames = 0;
    while (!levelUps().showArmy(a) && ++frames < 20) {
        ASSERT_EQ(levelUps().step(), LevelUpStep::kPanel);
        shown.push_back(levelUps().general());
        world.generals.applyLevelUp(levelUps().general());
        levelUps().step();  // level 2 offers nothing: closes
    }
    EXPECT_EQ(shown, (std::vector<int>{7, 11}));
    EXPECT_EQ(world.generals.at(7).level, 2);
    EXPECT_EQ(world.generals.at(9).level, 1);
    EXPECT_EQ(world.generals.at(11).level, 2);
    // Ready for the next army at once.
    EXPECT_TRUE(levelUps().showArmy(a));
}

// The frame loop runs the panel after the world map's and the battle's frames only.
class LevelUpSceneTest : public LevelUpPanelTest, public ::testing::WithParamInterface<std::pair<Scene, bool>> {
protected:
    // Here the scenes' own screens run, to show which of them carry the panel.
    LevelUpSceneTest() : LevelUpPanelTest(GetParam().first) { t.showScreen({}); }
};

TEST_P(LevelUpSceneTest, ThePanelShowsInTheWorldMapAndBattleScenes) {
    ASSERT_EQ(t.game().scenes().currentScene(), GetParam().first);
    announce();
    EXPECT_EQ(Shows(t, "ガルド"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelUpSceneTest,
                         ::testing::Values(std::pair{Scene::WorldMap, true}, std::pair{Scene::Battle, true},
                                           std::pair{Scene::Prologue, false}, std::pair{Scene::Ending, false}));

}  // namespace
}  // namespace zk
