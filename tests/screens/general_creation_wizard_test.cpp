/*
 * Plays the general creation wizard through name, face, sex, race and assignment, and checks both
 * what it draws and the general it leaves in the world. The fixture sets up a world with a
 * commander, opens the wizard for a hire, and runs its frame() on each frame shown; when that
 * returns true, the new general's number goes into made. Tests press buttons by their Shift-JIS
 * labels and read text, pixels and sounds back, so the fixed coordinates have to follow the
 * wizard's layout. Every press is followed by a frame, because the next check reads what was drawn
 * last.
 */
#include "screens/general_creation_wizard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/image_file.h"
#include "core/sound_effect.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "ui/sprite_set.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;
using Step = GeneralCreationWizard::Step;

// The wizard on its own under the real frame loop, as a territory's hiring runs it: a game
// whose commander leads army 1 in territory 1.
class WizardTest : public ::testing::Test {
protected:
    WizardTest() : wizard(t.game().screens()) {
        World& w = world();
        w.startNewGame(0);
        GeneralDraft commander;
        commander.name = "ザルク";
        CreateGeneral(w, t.game().random(), commander, Posting::kCommander, 1, 1);
        // CreateGeneral is given army 1 and territory 1, and the territory's first slot is set
        // here to match. The other slots stay free for a hire that raises a new army.
        w.territories.find(1)->armies[0] = 1;
        w.campaign.currentTerritory = 1;
        t.game().menuLayer().value = Layer::Panel;
        // The 3 is the level: a hire ends up at level 3, and the race values shown are those of
        // level 3.
        wizard.open(GeneralCreationWizard::Mode::Hire, 1, 3);
        t.showScreen([this] {
            // made keeps its number after the wizard has started on the next general, so a test
            // that expects no one to be made must set it to 0 first.
            if (wizard.frame()) made = wizard.created();
        });
        t.runFrames();
    }

    World& world() { return t.game().world(); }
    // Clicks and shows the frame after, which draws what the click changed.
    ::testing::AssertionResult press(std::string_view label) {
        ::testing::AssertionResult clicked = ClickButton(t, label);
        t.runFrames();
        return clicked;
    }
    void type(std::initializer_list<const char*> keys) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        for (const char* key : keys) ASSERT_TRUE(press(key));
    }
    void rightClick() {
        t.rightClick();
        t.runFrames();
    }
    // Seven face pictures, each of its own colour.
    void facePictures() {
        for (int i = 0; i < 7; ++i) {
            Canvas picture(48, 48);
            picture.fill(faceColour(i));
            const std::string path = t.game().scenarioDir() + "/Face/Face0" + std::to_string(i + 1) + ".bmp";
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            ASSERT_TRUE(SavePictureFile(picture, path));
        }
        // The pictures are written after the game was built, so they have to be loaded here before
        // a face can be drawn.
        t.game().sprites().pictures().loadPictures(t.game().scenarioDir());
        t.runFrames();
    }
    // For i from 0 to 6 this runs from (20, 200, 90) to (200, 80, 90), so a single pixel tells
    // which face was drawn.
    static Colour faceColour(int i) { return Rgb(30 * i + 20, 200 - 20 * i, 90); }
    int rclicks() {
        const auto& played = t.audio().effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), static_cast<int>(SoundEffect::Rclick)));
    }
    // Goes from an empty name to the assignment step with a random human.
    void toAssignment() {
        // The random button skips the face and sex steps and leads straight to the race.
        ASSERT_TRUE(press("ランダム男性"));
        ASSERT_TRUE(press("人間"));
        ASSERT_EQ(wizard.step(), Step::Assignment);
    }

    TestGame t;
    GeneralCreationWizard wizard;
    int made = 0;
};

TEST_F(WizardTest, TheNameTakesSevenCharactersAndConfirmAndBackWaitForOne) {
    EXPECT_FALSE(FindButton(t, "決定")->enabled);
    EXPECT_FALSE(FindButton(t, "戻る")->enabled);
    t.audio().clearLog();
    rightClick();
    EXPECT_EQ(rclicks(), 0) << "with no name a right click is left untaken";

    type({"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク"});
    EXPECT_EQ(TextAt(t, 440, 120), "アイウエオカキ") << "the eighth character does not fit";
    EXPECT_TRUE(FindButton(t, "決定")->enabled);
    ASSERT_TRUE(press("戻る"));
    EXPECT_EQ(TextAt(t, 440, 120), "アイウエオカ");
    rightClick();
    EXPECT_EQ(TextAt(t, 440, 120), "アイウエオ") << "a right click takes off a character too";
    EXPECT_EQ(wizard.step(), Step::Name);
}

TEST_F(WizardTest, EveryKeyTypesItsOwnCharacter) {
    const std::string keys =
        "アイウエオァィゥェォカキクケコガギグゲゴサシスセソザジズゼゾタチツテトダヂヅデドナニヌネノッ"
        "ハヒフヘホバビブベボマミムメモパピプペポヤユヨャュョラリルレロヴ・ーワヲン";
    int count = 0;
    for (size_t i = 0; i < keys.size(); i += 2, ++count) {
        // A kana in these literals is two Shift-JIS bytes, so the string is cut in pairs and 166
        // bytes make 83 keys. Each character is taken off again, so the field holds just the one
        // under test.
        const std::string key = keys.substr(i, 2);
        ASSERT_TRUE(press(key)) << count;
        ASSERT_EQ(TextAt(t, 440, 120), key);
        ASSERT_TRUE(press("戻る"));
    }
    EXPECT_EQ(count, 83);
}

// The keyboard types a name too, the input method's hiragana as the keys' katakana; what the
// keys lack is refused with the "back" sound.
TEST_F(WizardTest, TypedKanaAreTakenAsTheKeysHaveThem) {
    EXPECT_TRUE(t.platform().typing()) << "the platform's text input runs for the name";
    t.audio().clearLog();
    // refused is the running total of "back" sounds since the log was cleared. A typed text adds
    // at most one however many characters it loses: "ABア" drops both A and B but only moves the
    // count from 1 to 2.
    const struct {
        InputEvent typed;
        const char* name;
        int refused;
    } steps[] = {
        {{InputKind::TextInput, 0, 0, "ゆりうす"}, "ユリウス", 0},
        {{InputKind::TextInput, 0, 0, "漢ヴィ"}, "ユリウスヴィ", 1},  // ヴ and ィ are keys, 漢 is not
        {{InputKind::KeyBackspace}, "ユリウスヴ", 1},
        {{InputKind::TextEditing, 0, 0, "か"}, "ユリウスヴ", 1},
        {{InputKind::KeyBackspace}, "ユリウスヴ", 1},  // the input method's own while it composes
        {{InputKind::TextEditing, 0, 0, ""}, "ユリウスヴ", 1},
        {{InputKind::TextInput, 0, 0, "ABア"}, "ユリウスヴア", 2},
        {{InputKind::TextInput, 0, 0, "イ"}, "ユリウスヴアイ", 2},
        {{InputKind::TextInput, 0, 0, "ウ"}, "ユリウスヴアイ", 3},  // the eighth does not fit
    };
    for (const auto& step : steps) {
        t.platform().push(step.typed);
        t.runFrames(2);
        EXPECT_EQ(TextAt(t, 440, 120), step.name) << step.name;
        EXPECT_EQ(rclicks(), step.refused) << step.name;
    }
    ASSERT_TRUE(press("決定"));
    EXPECT_FALSE(t.platform().typing()) << "the text input ends with the name step";
}

TEST_F(WizardTest, FacesComeFiveAPageAndTheChosenOneShowsInTheStatus) {
    facePictures();
    type({"リ", "ナ"});
    ASSERT_TRUE(press("決定"));
    ASSERT_EQ(wizard.step(), Step::Face);
    EXPECT_FALSE(FindButton(t, "←")->enabled);
    EXPECT_TRUE(FindButton(t, "→")->enabled);
    // Faces are 48 wide and stand 50 apart from x 31, so 31 + 50 * 4 + 24 = 255 is the middle of
    // the fifth.
    EXPECT_EQ(t.game().backBuffer().pixel(31 + 50 * 4 + 24, 225), faceColour(4));
    ASSERT_TRUE(press("→"));
    EXPECT_EQ(t.game().backBuffer().pixel(31 + 24, 225), faceColour(5));
    // The two empty places are compared with each other, so the test needs no knowledge of the
    // background's colour.
    EXPECT_EQ(t.game().backBuffer().pixel(31 + 50 * 2 + 24, 225), t.game().backBuffer().pixel(31 + 50 * 3 + 24, 225))
        << "places past the last picture stay empty";
    EXPECT_FALSE(FindButton(t, "→")->enabled);
    EXPECT_TRUE(FindButton(t, "←")->enabled);

    // The second place on the second page: five faces on the first page plus two make the seventh,
    // index 6.
    t.clickAt(31 + 50 + 24, 225);  // the seventh face
    t.runFrames();
    ASSERT_EQ(wizard.step(), Step::Sex);
    EXPECT_EQ(t.game().backBuffer().pixel(440 + 24, 146 + 24), faceColour(6));
    ASSERT_TRUE(press("女性"));
    ASSERT_TRUE(press("エルフ"));
    ASSERT_TRUE(press("領地に配属"));
    ASSERT_NE(made, 0);
    EXPECT_EQ(TextOf(world().generals.at(made).face), "Face07.bmp");
}

TEST_F(WizardTest, RightClicksStepBackThroughTheChoices) {
    facePictures();
    type({"リ"});
    ASSERT_TRUE(press("決定"));
    ASSERT_TRUE(press("→"));
    t.clickAt(31 + 24, 225);
    t.runFrames();
    ASSERT_TRUE(press("男性"));
    ASSERT_TRUE(press("龍族"));
    ASSERT_EQ(wizard.step(), Step::Assignment);
    EXPECT_EQ(TextAt(t, 440, 230), "龍族");

    // Each right click undoes one step and the choice made in it, and the status column empties
    // along with it.
    rightClick();
    EXPECT_EQ(wizard.step(), Step::Race);
    EXPECT_EQ(TextAt(t, 440, 230), "") << "the race and its values are taken back";
    rightClick();
    EXPECT_EQ(wizard.step(), Step::Sex);
    EXPECT_EQ(TextAt(t, 440, 200), "");
    rightClick();
    EXPECT_EQ(wizard.step(), Step::Face);
    rightClick();
    EXPECT_EQ(wizard.step(), Step::Name);
    // Nothing was typed again, so confirming works only because the name survived the way back.
    ASSERT_TRUE(press("決定"));
    EXPECT_FALSE(FindButton(t, "←")->enabled) << "the faces start again on the first page";

    ASSERT_TRUE(press("未選択"));
    ASSERT_TRUE(press("男性"));
    ASSERT_TRUE(press("人間"));
    ASSERT_TRUE(press("領地に配属"));
    ASSERT_NE(made, 0);
    EXPECT_EQ(TextOf(world().generals.at(made).face), "") << "未選択 drops the face picked before";
}

TEST_F(WizardTest, HoveringARaceShowsItsDescriptionAndValuesAtTheLevel) {
    ASSERT_TRUE(press("ランダム女性"));
    ASSERT_EQ(wizard.step(), Step::Race);
    ASSERT_TRUE(HoverButton(t, "人間"));
    EXPECT_EQ(TextAt(t, 120, 175), "この大陸で最も繁栄し");
    EXPECT_EQ(TextAt(t, 120, 265), "バランスの良い種族。");
    ASSERT_TRUE(HoverButton(t, "ドワーフ"));
    // The expected numbers come from the catalogue at the wizard's level, so changed race values
    // don't break the test.
    const RaceTemplate dwarf = RaceCatalogue::raceTemplate(kDwarf, 3, false, 0);
    const std::string hp = std::to_string(dwarf.hp);
    const std::string command = std::to_string(dwarf.stats[kCommand]);
    // Numbers are right-aligned to end at x 470 with 8 pixels a digit, so one of two digits starts
    // at 454.
    EXPECT_EQ(TextAt(t, 470 - 8 * static_cast<int>(hp.size()), 260), hp);
    EXPECT_EQ(TextAt(t, 470 - 8 * static_cast<int>(command.size()), 320), command);
    EXPECT_NE(TextAt(t, 120, 175), "この大陸で最も繁栄し");
}

TEST_F(WizardTest, AHireJoinsTheChosenArmyOrRaisesANewOneWithoutTheCommandersAccessory) {
    toAssignment();
    ASSERT_TRUE(press("部隊に配属"));
    // The commander has general record 1, so the first hire gets 2.
    ASSERT_EQ(made, 2);
    EXPECT_EQ(world().armies.leaderAt(1, 1), 2);
    const General& hire = world().generals.at(2);
    EXPECT_EQ(hire.level, 3);
    EXPECT_EQ(hire.ready, 0);
    EXPECT_EQ(hire.equipment[kAccessory], 0);
    EXPECT_EQ(wizard.step(), Step::Name) << "the wizard is ready for the next general";
    EXPECT_EQ(TextAt(t, 440, 120), "");

    // The wizard isn't opened again: it has gone back to an empty name by itself and serves a
    // second hire.
    toAssignment();
    ASSERT_TRUE(press("領地に配属"));
    ASSERT_EQ(made, 3);
    EXPECT_NE(world().territories.armyAt(1, 1), 0);
}

TEST_F(WizardTest, AssignmentsAreOfferedOnlyWhereThereIsRoom) {
    for (int hire = 0; hire < 2; ++hire) {
        toAssignment();
        ASSERT_TRUE(press("部隊に配属"));
    }
    World& w = world();
    // Slot 0 already holds army 1; filling slots 1 to 6 leaves the territory none.
    for (int slot = 1; slot < 7; ++slot) w.territories.find(1)->armies[static_cast<size_t>(slot)] = 1;
    toAssignment();
    EXPECT_FALSE(FindButton(t, "部隊に配属")->enabled) << "army 1 has three platoons";
    EXPECT_FALSE(FindButton(t, "領地に配属")->enabled) << "territory 1 has no empty army slot";

    // With every general record taken a click makes no one and the step stays.
    w.territories.find(1)->armies[6] = 0;
    // A maxHp above zero is enough to make a record count as taken. Record 1 is the commander's,
    // so the loop starts at 2.
    for (int g = 2; g <= kLastPlayerGeneral; ++g) w.generals.find(g)->maxHp = 40;
    made = 0;
    // Draws the step again with the freed slot, so that the button is enabled before it is
    // pressed.
    t.runFrames();
    ASSERT_TRUE(press("領地に配属"));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(wizard.step(), Step::Assignment);
}

}  // namespace
}  // namespace zk
