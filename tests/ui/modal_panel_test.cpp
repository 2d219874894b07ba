// The game's own question and name entry, drawn over the still picture of the game under the
// real frame loop. With ZK_SCREENSHOTS naming a folder the frames are kept there for a look.
#include "ui/modal_panel.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/ui_driver.h"
#include "ui/name_field.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;
using testing::TestGame;

// The tests recognise a selected name by counting pixels of this colour.
constexpr Colour kSelection = Rgb(40, 60, 140);

// A screen that changes every frame it runs and has a button of its own.
struct MovingScreen {
    // Runs one frame at once, so that there is a picture to hold still when a question comes up.
    // The frame function keeps this, so the object must stay in its place while frames run.
    explicit MovingScreen(TestGame& game) : t(game) {
        t.showScreen([this] {
            ++frames;
            Canvas& screen = t.game().backBuffer();
            screen.fill(Rgb(0, 90, 0));
            // The square moves one pixel to the right with each frame and starts again at the left
            // edge after 600, so a game that ran on would change its picture.
            screen.fillRect(frames % 600, 10, 40, 40, Rgb(200, 0, 0));
            if (t.game().toolkit().button(20, 440, 64, 20, "出陣", Layer::Screen, true) == ButtonResult::Clicked)
                ++clicks;
        });
        t.runFrames();
    }
    TestGame& t;
    int frames = 0;
    int clicks = 0;
};

TEST(ModalPanel, AQuestionHoldsTheGameStillInTheGamesOwnLookUntilItIsAnswered) {
    TestGame t;
    MovingScreen game(t);
    int answers = 0;
    bool yes = false;
    t.game().questions().ask({"【×】不正終了しますか？", "二行目の説明です。"}, [&](bool answer) {
        ++answers;
        yes = answer;
    });
    t.runFrames();
    // A copy, taken with the panel already up. It serves as the still picture for the comparisons
    // outside the panel, five frames later.
    const Canvas below = t.game().backBuffer();
    const int framesBefore = game.frames;
    t.runFrames(5);
    EXPECT_EQ(game.frames, framesBefore) << "the game below does not run";
    // One frame by MovingScreen, one after ask() and the five above make 7.
    EXPECT_EQ(t.platform().framesPresented(), 7) << "while the frames go on";
    EXPECT_EQ(t.platform().questions(), std::vector<std::string>{"【×】不正終了しますか？ 二行目の説明です。"});
    EXPECT_TRUE(Shows(t, "【×】不正終了しますか？"));
    EXPECT_TRUE(Shows(t, "二行目の説明です。"));
    EXPECT_TRUE(Shows(t, "出陣")) << "what the game drew stays in the record";
    EXPECT_FALSE(ClickButton(t, "出陣")) << "but takes no click";
    EXPECT_EQ(game.clicks, 0);

    // A panel of the toolkit, centred: 232 x 90 inside its frame (the longer line and a margin),
    // the two lines and a row of buttons.
    const Canvas& shown = t.game().backBuffer();
    // 232 pixels centred on a width of 640 run from column 204 to 435. The inner frame lies at
    // 203, the outer one at 202 and 437, so column 201 already belongs to the game.
    EXPECT_EQ(shown.pixel(202, 240), colours::kText) << "the outer frame";
    EXPECT_EQ(shown.pixel(203, 240), colours::kBlack) << "the inner frame";
    EXPECT_EQ(shown.pixel(437, 240), colours::kText);
    EXPECT_EQ(shown.pixel(206, 196), colours::PanelBand(0)) << "the top band of the gradient";
    EXPECT_EQ(shown.pixel(206, 272), colours::PanelBand(19));
    EXPECT_EQ(shown.pixel(201, 240), below.pixel(201, 240)) << "the game beside it";
    EXPECT_EQ(shown.pixel(5, 5), below.pixel(5, 5)) << "the still game outside the panel";
    EXPECT_EQ(shown.pixel(30, 30), below.pixel(30, 30));
    EXPECT_EQ(FindButton(t, "はい")->layer, static_cast<int>(Layer::Modal));
    testing::KeepScreenshot(t, "question");

    t.platform().push({InputKind::KeyF4});  // full screen works while it asks
    t.runFrames();
    EXPECT_TRUE(t.platform().fullScreen());
    EXPECT_TRUE(t.game().questions().isUp());

    ASSERT_TRUE(ClickButton(t, "いいえ"));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(yes);
    EXPECT_EQ(t.game().menuLayer().value, Layer::Screen) << "the game's layer comes back";
    // The game did not run while the answer was taken, so this single frame adds exactly 1.
    t.runFrames();
    EXPECT_EQ(game.frames, framesBefore + 1) << "and the game runs on";
    EXPECT_TRUE(ClickButton(t, "出陣"));
}

TEST(ModalPanel, ANoticeGoesWithItsButtonOrEitherKey) {
    // MouseMove is not sent as input here: it marks the round in which the button is clicked in
    // place of a key.
    for (const InputKind key : {InputKind::MouseMove, InputKind::KeyEnter, InputKind::KeyEscape}) {
        TestGame t;
        MovingScreen game(t);
        t.game().questions().tell({"セーブに失敗しました。"});
        t.runFrames();
        ASSERT_TRUE(Shows(t, "セーブに失敗しました。"));
        EXPECT_EQ(FindButton(t, "はい"), nullptr);
        if (key == InputKind::MouseMove) {
            ASSERT_TRUE(ClickButton(t, "確認"));
        } else {
            t.platform().push({key});
            t.runFrames();
        }
        EXPECT_FALSE(t.game().questions().isUp());
    }
}

TEST(ModalPanel, QuestionsAskedTogetherComeOneAfterTheOtherOverTheSamePicture) {
    TestGame t;
    MovingScreen game(t);
    std::vector<std::string> answered;
    // Neither call waits for an answer. The second question queues behind the first, and the
    // callbacks run in the order of asking.
    t.game().questions().ask({"一つ目"}, [&](bool) { answered.push_back("一つ目"); });
    t.game().questions().ask({"二つ目"}, [&](bool) { answered.push_back("二つ目"); });
    t.runFrames();
    const Colour moving = t.game().backBuffer().pixel(12, 20);
    ASSERT_TRUE(ClickButton(t, "はい"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "二つ目"));
    EXPECT_FALSE(Shows(t, "一つ目")) << "the first panel is gone from the picture";
    EXPECT_EQ(t.game().backBuffer().pixel(12, 20), moving);
    // Enter answers a question too; the callback ignores which answer it gives.
    t.platform().push({InputKind::KeyEnter});
    t.runFrames();
    EXPECT_EQ(answered, (std::vector<std::string>{"一つ目", "二つ目"}));
    EXPECT_FALSE(t.game().questions().isUp());
}

// The whole name entry by the platform's text input, as an input method sends it.
TEST(ModalPanel, TheNameEntryShowsTheCompositionAndTakesWhatFitsOfACommit) {
    TestGame t;
    MovingScreen game(t);
    std::vector<std::string> confirmed;
    // The entry starts with this name wholly selected, so the first commit will replace it and not
    // add to it.
    t.game().questions().enterName("ガイウス", [&](const std::string& name) { confirmed.push_back(name); });
    t.runFrames();
    EXPECT_TRUE(t.platform().typing());
    EXPECT_TRUE(Shows(t, "名前入力"));
    EXPECT_TRUE(Shows(t, "ガイウス"));
    // Searches the field, 168 by 20 pixels, for the selection's colour.
    const auto selected = [&] {
        int count = 0;
        for (int y = 206; y < 226; ++y)
            for (int x = 236; x < 404; ++x) count += t.game().backBuffer().pixel(x, y) == kSelection;
        return count;
    };
    EXPECT_GT(selected(), 200) << "the whole name is selected at first";

    const auto type = [&](InputKind kind, const char* text = "") {
        // Each input gets a frame of its own, so the next check already sees its effect on the
        // screen and in the record.
        t.platform().push({kind, 0, 0, text});
        t.runFrames();
    };
    type(InputKind::TextEditing, "ゆりうす");
    bool composing = false;
    for (const RecordedText& text : t.game().uiRecord().texts)
        composing |= text.text == "ゆりうす" && text.colour == colours::kNumberYellow;
    EXPECT_TRUE(composing) << "what the input method composes shows apart, in yellow";
    EXPECT_TRUE(Shows(t, "ガイウス")) << "and the name is not yet replaced";
    type(InputKind::KeyEnter);
    type(InputKind::KeyBackspace);
    EXPECT_TRUE(confirmed.empty()) << "while it composes, Enter and Backspace are its own";
    EXPECT_TRUE(Shows(t, "ガイウス"));
    testing::KeepScreenshot(t, "name_entry_composing");

    // Cleared so that the log holds only the sound of the refusal below.
    t.audio().clearLog();
    // The field holds 14 bytes, which is "Wolves of the " with the space at its end. A commit that
    // is too long is cut, not refused as a whole.
    type(InputKind::TextInput, "Wolves of the North Regiment 2027");
    EXPECT_EQ(selected(), 0) << "typing replaced the selected name";
    EXPECT_TRUE(Shows(t, "Wolves of the")) << "the part that fits is taken";
    EXPECT_FALSE(Shows(t, "ゆりうす"));
    EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{static_cast<int>(SoundEffect::Rclick)})
        << "the rest is refused";
    bool warned = false;
    for (const RecordedText& text : t.game().uiRecord().texts)
        warned |= text.text == "全角7字・半角14字まで" && text.colour == colours::kNumberYellow;
    EXPECT_TRUE(warned);
    testing::KeepScreenshot(t, "name_entry_full");
    // Taking off the space and the e leaves 12 bytes, just enough room for one double-byte
    // character.
    type(InputKind::KeyBackspace);
    type(InputKind::KeyBackspace);
    type(InputKind::TextInput, "幸");
    EXPECT_TRUE(Shows(t, "Wolves of th幸"));
    type(InputKind::KeyEnter);
    EXPECT_EQ(confirmed, std::vector<std::string>{"Wolves of th幸"});
    EXPECT_FALSE(t.platform().typing());
    EXPECT_FALSE(t.game().questions().isUp());
}

TEST(NameField, KeepsToWholeCharactersAndTheLengthARecordHolds) {
    // Lengths count in bytes, two for a full-width character. In "Aアルベルト三世" the last character
    // would need bytes 14 and 15, so the name stops at 13 bytes and one stays unused.
    const struct {
        const char* name;
        const char* start;
        std::vector<const char*> commits;
        const char* kept;
        bool lastTakenWhole;
    } cases[] = {
        {"typing replaces the selected name", "ガイウス", {"レア"}, "レア", true},
        {"exactly fourteen bytes", "", {"アルベルト三世"}, "アルベルト三世", true},
        {"a double-byte character that would split goes whole", "", {"Aアルベルト三世"}, "Aアルベルト三", false},
        {"half-width kana are one byte each", "", {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"}, "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ", false},
        {"commits add up", "", {"ユリウス", "カエサル"}, "ユリウスカエサ", false},
        {"a full name refuses more", "", {"アルベルト三世", "A"}, "アルベルト三世", false},
        {"control characters are dropped", "", {"A\tB\n"}, "AB", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NameField field(c.start, ModalPanel::kMaxNameBytes);
        bool whole = true;
        // Each commit overwrites the result, so only the last one is compared. It is false when
        // anything was left out, for lack of room or, as with the tab and the line feed, because
        // it is a control character.
        for (const char* commit : c.commits) whole = field.commit(commit);
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(whole, c.lastTakenWhole);
        EXPECT_FALSE(field.selected());
    }
}

TEST(NameField, BackspaceTakesTheSelectionElseTheLastWholeCharacter) {
    NameField field("ガイウス", ModalPanel::kMaxNameBytes);
    EXPECT_TRUE(field.selected());
    // With the whole name selected, a single step empties the field.
    field.eraseLast();
    EXPECT_EQ(field.text(), "");
    field.commit("Aメメ");  // the second byte of "メ" is one that may begin a character
    // The text is 1 + 2 + 2 bytes long here, and each step must take both bytes of a "メ" before
    // the A goes.
    field.eraseLast();
    EXPECT_EQ(field.text(), "Aメ");
    field.eraseLast();
    EXPECT_EQ(field.text(), "A");
    field.eraseLast();
    // On an empty field this changes nothing.
    field.eraseLast();
    EXPECT_EQ(field.text(), "");
    // The nine characters need 18 bytes, and the first seven fill the 14.
    EXPECT_EQ(NameField("ユリウス・カエサル", 14).text(), "ユリウス・カエ") << "a longer name is cut to fit";
}

}  // namespace
}  // namespace zk
