/*
 * Plays the prologue through a whole TestGame, from the scrolling narration to the creation of the
 * commander and the opening of stage 1. The fixture starts a new game and enters the scene; the
 * tests then click buttons by label and read back the texts and buttons recorded for the last
 * drawn frame. Because a click's effect appears in a later frame, most steps go through press(),
 * which runs a frame after the click. The finished commander is read from the world tables as
 * general 1, and one shared helper checks the opening position for both ways of naming him.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "core/sound_effect.h"
#include "strategy/random_names.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;

// firstLineRow() compares whole texts with this, so it must match the narration's first line
// character for character.
constexpr std::string_view kFirstLine = "遥かな昔、この大陸には七つの種族が暮らしていた。";

// A new game as the title leaves it: fresh tables and campaign values, the prologue entered.
class PrologueTest : public ::testing::Test {
protected:
    PrologueTest() {
        world().startNewGame(0);
        // The narration runs on the Message layer, and a later test checks that the layer is still
        // there while the text scrolls.
        t.game().menuLayer().value = Layer::Message;
        t.game().scenes().requestScene(Scene::Prologue);
        t.finishTransition();
    }

    World& world() { return t.game().world(); }
    // The "ア" key stands for the whole keyboard: if it was recorded in the last frame, the
    // narration has given way to the creation screen.
    bool keyboardShown() { return FindButton(t, "ア") != nullptr; }
    // The row the narration's first line was drawn on last frame; INT_MIN if it was not.
    int firstLineRow() {
        for (const RecordedText& text : t.game().uiRecord().texts)
            if (text.text == kFirstLine) return text.y;
        // INT_MIN lies below any real row, so a "greater than" check on the result also fails when
        // the line was not drawn.
        return INT_MIN;
    }
    // Clicks the button and shows the frame after, where the click's effect is drawn.
    ::testing::AssertionResult press(std::string_view label) {
        ::testing::AssertionResult clicked = ClickButton(t, label);
        // The frame runs even if the button was not found; the returned result still tells about
        // the click itself, so callers must assert on it.
        t.runFrames();
        return clicked;
    }
    // A failed ASSERT here leaves just this helper, not the test that called it, so the test's own
    // checks still run afterwards.
    void skipNarration() {
        t.clickAt(320, 240);
        ASSERT_TRUE(keyboardShown()) << testing::DescribeScreen(t);
    }
    // Checks the opening position of stage 1 with the commander's army in territory 1.
    void expectStageOneWithCommander() {
        ASSERT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
        EXPECT_EQ(t.game().menuLayer().value, Layer::Screen);
        const World& w = world();
        EXPECT_EQ(w.campaign.stage, 1);
        EXPECT_EQ(w.campaign.turn, 1);
        EXPECT_EQ(w.campaign.currentTerritory, 1);
        EXPECT_EQ(w.territories.name(1), "アトラス");
        EXPECT_EQ(w.territories.at(1).owner, 0);
        const int army = w.territories.armyAt(1, 0);
        // armyAt gives 0 for an empty place, so this must hold before the army's leader is looked
        // up.
        ASSERT_NE(army, 0);
        EXPECT_EQ(w.armies.leaderAt(army, 0), 1);
        EXPECT_EQ(w.territories.armyAt(1, 1), 0) << "the commander's army is the only one";
        EXPECT_GT(w.soldiers.count(1), 0) << "he leads soldiers";
        // Four territories have a fixed owner, 1. The other five may go to any owner from 1 to 7,
        // so they are checked by range, which still rules out the player's 0.
        for (int p : {4, 8, 9, 10}) EXPECT_EQ(w.territories.at(p).owner, 1) << "territory " << p;
        for (int p : {2, 3, 5, 6, 7}) {
            EXPECT_GE(w.territories.at(p).owner, 1) << "territory " << p;
            EXPECT_LE(w.territories.at(p).owner, 7) << "territory " << p;
        }
        for (int p = 2; p <= 10; ++p) EXPECT_NE(w.territories.armyAt(p, 0), 0) << "territory " << p << " is garrisoned";
    }

    TestGame t;
};

TEST_F(PrologueTest, NarrationRisesAPixelEveryOtherFrameAndHandsOverToTheKeyboardAtTheEnd) {
    t.runFrames();
    const int start = firstLineRow();
    // Besides placing the line well down the screen, this stops the test if the line was not
    // found, since INT_MIN fails it too.
    ASSERT_GT(start, 100) << testing::DescribeScreen(t);
    EXPECT_EQ(t.game().menuLayer().value, Layer::Message);
    t.runFrames(2);
    EXPECT_EQ(firstLineRow(), start - 1);
    EXPECT_FALSE(keyboardShown());

    int last = firstLineRow();
    int frames = 0;
    // Rising 740 pixels at two frames a pixel takes about 1480 frames, so 2000 leaves room to
    // finish and still ends the loop if the keyboard never comes.
    while (!keyboardShown() && frames < 2000) {
        // Read before the frame is run, so after the loop it holds the row from the frame just
        // before the keyboard appeared.
        last = firstLineRow();
        t.runFrames();
        ++frames;
    }
    ASSERT_TRUE(keyboardShown());
    // That is row -539. The text is still recorded there in the frame that first shows the
    // keyboard, and one frame later it is gone.
    EXPECT_EQ(firstLineRow(), 200 - 739) << "the text goes by until it has risen 740 pixels";
    EXPECT_EQ(last, 200 - 739) << "each row shows for two frames";
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel);
    t.runFrames();
    EXPECT_EQ(firstLineRow(), INT_MIN);
}

TEST_F(PrologueTest, AClickEndsTheNarrationWithItsSoundAndTheKeyboardComesInTheSameFrame) {
    t.runFrames(10);
    t.audio().clearLog();
    t.clickAt(320, 240);
    EXPECT_TRUE(keyboardShown());
    const auto& played = t.audio().effectsPlayed();
    // Counts just the left-click sound, so other effects may play, but a click handled twice, by
    // the narration and by a key, would show up as two.
    EXPECT_EQ(std::count(played.begin(), played.end(), static_cast<int>(SoundEffect::Lclick)), 1);
    t.runFrames();
    EXPECT_FALSE(Shows(t, kFirstLine));
    EXPECT_EQ(TextAt(t, 440, 120), "") << "the click typed nothing";
}

TEST_F(PrologueTest, ACommanderTypedOnTheKeyboardOpensStageOne) {
    skipNarration();
    // Each key needs its own frame, so the keys go through press() one at a time.
    for (const char* key : {"ザ", "ル", "ク"}) ASSERT_TRUE(press(key));
    EXPECT_EQ(TextAt(t, 440, 120), "ザルク");
    ASSERT_TRUE(press("決定"));
    ASSERT_TRUE(press("未選択"));  // no face pictures in this game
    ASSERT_TRUE(press("男性"));
    EXPECT_EQ(TextAt(t, 440, 200), "男性");
    ASSERT_TRUE(press("ドワーフ"));
    EXPECT_EQ(TextAt(t, 440, 230), "ドワーフ");
    ASSERT_TRUE(press("決定"));
    t.finishTransition();

    const General& commander = world().generals.at(1);
    EXPECT_EQ(world().generals.name(1), "ザルク");
    EXPECT_EQ(commander.race, kDwarf);
    EXPECT_EQ(commander.male, 1);
    EXPECT_EQ(commander.equipment[kAccessory], 183);
    expectStageOneWithCommander();
}

TEST_F(PrologueTest, ARandomNameSkipsFaceAndSexAndStillOpensStageOne) {
    skipNarration();
    ASSERT_TRUE(press("ランダム女性"));
    const std::string name = TextAt(t, 440, 120);
    // The name is drawn at random, so the test accepts any entry of the female list and keeps the
    // one shown to compare with the general's stored name.
    EXPECT_NE(std::find(kFemaleNames.begin(), kFemaleNames.end(), name), kFemaleNames.end()) << name;
    EXPECT_EQ(TextAt(t, 440, 200), "女性");
    // Finding a race button right after the name shows that the face and sex steps were passed
    // over.
    ASSERT_TRUE(press("人間")) << "the race step comes next";
    ASSERT_TRUE(press("決定"));
    t.finishTransition();

    EXPECT_EQ(world().generals.name(1), name);
    // With the face step skipped, the general's face text stays empty.
    EXPECT_EQ(TextOf(world().generals.at(1).face), "");
    EXPECT_EQ(world().generals.at(1).male, 0);
    expectStageOneWithCommander();
}

TEST_F(PrologueTest, TheNextNewGameShowsTheNarrationFromTheTopAgain) {
    skipNarration();
    // Leaves a half-typed name behind when the scene is left; the last check would find it if the
    // creation kept its state between games.
    ASSERT_TRUE(ClickButton(t, "ア"));
    t.game().scenes().requestScene(Scene::Title);
    t.finishTransition();
    world().startNewGame(0);
    t.game().scenes().requestScene(Scene::Prologue);
    t.finishTransition();
    t.runFrames();
    EXPECT_FALSE(keyboardShown());
    // A row this far down means the scroll has begun again, and it also excludes INT_MIN, the
    // value for a line not drawn.
    EXPECT_GT(firstLineRow(), 150);
    t.clickAt(320, 240);
    EXPECT_EQ(TextAt(t, 440, 120), "") << "the creation starts afresh";
}

}  // namespace
}  // namespace zk
