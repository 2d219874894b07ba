/*
 * Runs the file chooser over a blank screen of a test game and checks how a file is picked for
 * opening or named for saving. The fixture calls the chooser's frame() while it is open and keeps
 * the last result in outcome, so a test puts files or answers in place, calls open(), clicks, and
 * then reads outcome and chosenPath(). An answer can come from the game's own list and keys, from
 * a path queued on the platform, or from a dialog offered through the platform. Labels and
 * literals are Shift-JIS, paths are UTF-8. IsSavableName is checked apart from the fixture by a
 * plain table.
 */
#include "screens/file_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "core/sjis.h"
#include "core/sound_effect.h"
#include "core/utf8_path.h"
#include "screens/screen_context.h"
#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;
using testing::TestGame;
namespace fs = std::filesystem;

// The chooser alone over a blank screen, opened from the panel layer.
class FileChooserTest : public ::testing::Test {
protected:
    // frame() is called only while the chooser is open, so outcome keeps the result of the frame
    // that closed it and a test can still read it some frames later.
    FileChooserTest() : chooser(t.game().screens()) {
        t.showScreen([this] {
            if (chooser.isOpen()) outcome = chooser.frame();
        });
    }

    // Puts the layer at Panel first, because the tests check that this layer comes back, and
    // resets outcome so that a result left from an earlier choice can't pass for a new one. The
    // frame at the end draws the chooser, which gives the clicks that follow buttons to find.
    void open(FileChooser::Purpose purpose) {
        t.game().menuLayer().value = Layer::Panel;
        outcome = FileChooser::Outcome::Choosing;
        chooser.open(purpose);
        t.runFrames();
    }
    std::string saveDir() { return t.programDir() + "/Save"; }
    // The path is relative to the Save folder and may name a subfolder, as in "Old/inner.dat". The
    // content is a dummy, since the tests look only at names and existence.
    void put(const std::string& relative) { testing::WriteFile(saveDir() + "/" + relative, "x"); }
    // The labels of the list's rows, top to bottom.
    std::vector<std::string> rows() {
        std::vector<std::string> labels;
        // A row is known only by its place and width, x 50 and 540 wide, so a change to the list's
        // layout must be followed here. Otherwise rows() comes back empty, and the checks that the
        // list stays closed would pass for the wrong reason.
        for (const RecordedButton& b : t.game().uiRecord().buttons)
            if (b.x == 50 && b.w == 540) labels.push_back(SjisToUtf8(b.label));
        return labels;
    }
    Layer layer() { return t.game().menuLayer().value; }

    // Has to stand before chooser: members are built in the order they are declared, and the
    // chooser's constructor takes the screens of this game.
    TestGame t;
    FileChooser chooser;
    FileChooser::Outcome outcome = FileChooser::Outcome::Choosing;
};

TEST_F(FileChooserTest, ListsFoldersThenDatFilesAndWalksUpAndIntoFolders) {
    put("b.dat");
    put("A.DAT");
    put("c.data");  // an export keeps an extension that begins with ".dat"
    put("d.Dat2");
    put("notes.txt");
    put("e.dat.txt");
    put("fdat");
    put(".hidden.dat");
    put("Old/inner.dat");
    fs::create_directories(saveDir() + "/Empty");
    open(FileChooser::Purpose::Open);
    EXPECT_EQ(layer(), Layer::Choice);
    // Folders come before files and end in a slash. Left out are notes.txt and e.dat.txt, whose
    // last extension is .txt, fdat, which has no dot, and the hidden file. The case of the
    // extension doesn't matter.
    EXPECT_EQ(rows(), (std::vector<std::string>{"..", "Empty/", "Old/", "A.DAT", "b.dat", "c.data", "d.Dat2"}));
    EXPECT_TRUE(Shows(t, Utf8ToSjis(fs::path(saveDir()).lexically_normal().string())));

    ASSERT_TRUE(ClickButton(t, "Old/"));
    t.runFrames();
    EXPECT_EQ(rows(), (std::vector<std::string>{"..", "inner.dat"}));
    ASSERT_TRUE(ClickButton(t, ".."));
    t.runFrames();
    // The first ".." led from Old back to Save; this one leaves Save for the program folder, so
    // the list isn't confined to the Save folder.
    ASSERT_TRUE(ClickButton(t, ".."));
    t.runFrames();
    // The program folder may hold other entries too, so the test looks for "Save/" among the rows
    // instead of comparing the whole list.
    const std::vector<std::string> programFolder = rows();
    EXPECT_NE(std::find(programFolder.begin(), programFolder.end(), "Save/"), programFolder.end());
    ASSERT_TRUE(ClickButton(t, "Save/"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "Empty/"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ファイルがありません。"));
    ASSERT_TRUE(ClickButton(t, ".."));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "A.DAT"));
    // No runFrames() is needed before this check: outcome is set only inside a frame, so the click
    // itself has run the one that chose the file.
    EXPECT_EQ(outcome, FileChooser::Outcome::Chosen);
    EXPECT_EQ(fs::path(chooser.chosenPath()), fs::path(saveDir()) / "A.DAT");
    EXPECT_EQ(layer(), Layer::Panel) << "the layer it was opened from comes back";
}

TEST_F(FileChooserTest, AListLongerThanThePanelIsPaged) {
    // Counting from 100 gives every number three digits, so the order of the names is also the
    // order of the numbers. With ".." there are 21 rows: the first page takes ".." and game100 to
    // game114, which leaves five for the second.
    for (int i = 0; i < 20; ++i) put("game" + std::to_string(100 + i) + ".dat");
    open(FileChooser::Purpose::Open);
    EXPECT_EQ(rows().size(), static_cast<size_t>(FileChooser::kOpenRows));
    EXPECT_TRUE(Shows(t, "1/2"));
    EXPECT_FALSE(FindButton(t, "←")->enabled);
    ASSERT_TRUE(ClickButton(t, "→"));
    t.runFrames();
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"game115.dat", "game116.dat", "game117.dat", "game118.dat", "game119.dat"}));
    EXPECT_FALSE(FindButton(t, "→")->enabled);
    ASSERT_TRUE(ClickButton(t, "game117.dat"));
    // A click on the second page has to give the file shown there, not the one in the same place
    // on the first page.
    EXPECT_EQ(fs::path(chooser.chosenPath()).filename(), "game117.dat");
}

// Names with no Shift-JIS spelling are listed with a stand-in and opened by their own bytes.
// Where the system keeps names as bytes, a name may even be no UTF-8 at all. The browser's
// and node's file systems keep them as text, as Windows does.
TEST_F(FileChooserTest, NamesWithoutAShiftJisSpellingAreListedAndOpened) {
#ifdef __EMSCRIPTEN__
    constexpr bool kNamesAreBytes = false;
#else
    // The path's character type is char on POSIX systems and wchar_t on Windows. Emscripten uses
    // char as well, so the type alone would give the wrong answer there and it needs the branch
    // above.
    constexpr bool kNamesAreBytes = std::is_same_v<fs::path::value_type, char>;
#endif
    const std::string emoji = "\xF0\x9F\x98\x80.dat";  // a face emoji
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the b, a and d of "bad" would become part of \xFE.
    const std::string broken =
        "\xFF\xFE"
        "bad.dat";  // not UTF-8 at all
    const std::string japanese = SjisToUtf8("武将の記録.dat");
    std::vector<std::string> odd = {emoji};
    if (kNamesAreBytes) odd.push_back(broken);
    for (const std::string& name : odd) put(name);
    put(japanese);
    open(FileChooser::Purpose::Open);
    // Listed in the order of their bytes on disk.
    const std::string standIn = SjisToUtf8(Utf8ToSjis(emoji));
    const std::string brokenStandIn = SjisToUtf8(Utf8ToSjis(broken));
    EXPECT_EQ(standIn, "?.dat");
    EXPECT_EQ(brokenStandIn.find('?'), 0u);
    // In UTF-8 the Japanese name begins with byte 0xE6, the emoji with 0xF0 and the broken name
    // with 0xFF, which gives this order.
    std::vector<std::string> expected = {"..", japanese, standIn};
    if (kNamesAreBytes) expected.push_back(brokenStandIn);
    EXPECT_EQ(rows(), expected);
    for (const std::string& name : odd) {
        SCOPED_TRACE(SjisToUtf8(Utf8ToSjis(name)));
        ASSERT_TRUE(ClickButton(t, Utf8ToSjis(name)));
        EXPECT_EQ(Utf8FromPath(PathFromUtf8(chooser.chosenPath()).filename()), name);
        EXPECT_TRUE(fs::exists(PathFromUtf8(chooser.chosenPath())));
        // A choice closes the chooser, so it is opened again for the next name.
        open(FileChooser::Purpose::Open);
    }
}

TEST_F(FileChooserTest, SavingTypesANameAndAsksBeforeOverwriting) {
    put("AB.dat");
    open(FileChooser::Purpose::Save);
    EXPECT_FALSE(FindButton(t, "決定")->enabled) << "no name yet";
    // Types ABC; the back key below then takes off the C and leaves AB.
    for (const char* key : {"A", "B", "C"}) {
        ASSERT_TRUE(ClickButton(t, key));
        t.runFrames();
    }
    ASSERT_TRUE(ClickButton(t, "戻る"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "AB"));

    // The name typed is AB and the file is AB.dat, so the question shows that the overwrite check
    // counts the extension a save adds. The chosen path further down still ends in plain AB.
    ASSERT_TRUE(ClickButton(t, "決定"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "上書きしますか？"));
    EXPECT_FALSE(FindButton(t, "キャンセル")->enabled) << "the chooser waits under the question";
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    t.runFrames();
    EXPECT_FALSE(Shows(t, "上書きしますか？"));
    EXPECT_EQ(outcome, FileChooser::Outcome::Choosing);

    ASSERT_TRUE(ClickButton(t, "決定"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "はい"));
    EXPECT_EQ(outcome, FileChooser::Outcome::Chosen);
    EXPECT_EQ(fs::path(chooser.chosenPath()), fs::path(saveDir()) / "AB");

    open(FileChooser::Purpose::Save);
    // The name is taken over with its extension and the keys type on after it, giving AB.datXY. No
    // such file exists, so confirming chooses at once.
    ASSERT_TRUE(ClickButton(t, "AB.dat")) << "a listed file gives its name";
    t.runFrames();
    for (const char* key : {"X", "Y"}) {
        ASSERT_TRUE(ClickButton(t, key));
        t.runFrames();
    }
    ASSERT_TRUE(ClickButton(t, "決定"));
    EXPECT_EQ(outcome, FileChooser::Outcome::Chosen) << "a new name needs no question";
    EXPECT_EQ(fs::path(chooser.chosenPath()).filename(), "AB.datXY");
}

// The keyboard types the name as well: what the keys have, full-width letters as the plain
// ones; the rest is refused with the "back" sound.
TEST_F(FileChooserTest, ANameIsTypedAsItsKeysHaveIt) {
    open(FileChooser::Purpose::Save);
    EXPECT_TRUE(t.platform().typing());
    // The full-width ２ becomes 2 and Ω is refused, then b is typed and taken off again, and .dat
    // completes Mine_2.dat. Ω is the only refusal, so a count of 1 also shows that the backspace
    // makes no "back" sound.
    t.platform().push({InputKind::TextInput, 0, 0, "Mine_２Ω"});
    t.platform().push({InputKind::TextInput, 0, 0, "b"});
    t.platform().push({InputKind::KeyBackspace});
    t.platform().push({InputKind::TextInput, 0, 0, ".dat"});
    t.runFrames(2);
    EXPECT_TRUE(Shows(t, "Mine_2.dat"));
    const auto& played = t.audio().effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), static_cast<int>(SoundEffect::Rclick)), 1);
    ASSERT_TRUE(ClickButton(t, "決定"));
    EXPECT_EQ(fs::path(chooser.chosenPath()).filename(), "Mine_2.dat");
    t.runFrames();
    EXPECT_FALSE(t.platform().typing()) << "the text input ends with the chooser";
}

TEST_F(FileChooserTest, CancelAndARightClickLeaveWithoutAChoice) {
    for (const bool rightClick : {false, true}) {
        open(FileChooser::Purpose::Open);
        if (rightClick)
            t.rightClick();
        else
            ASSERT_TRUE(ClickButton(t, "キャンセル"));
        EXPECT_EQ(outcome, FileChooser::Outcome::Cancelled);
        EXPECT_EQ(chooser.chosenPath(), "");
        EXPECT_EQ(layer(), Layer::Panel);
    }
    put("Keep.dat");
    open(FileChooser::Purpose::Save);
    // Picking the listed file fills in its name, and confirming it raises the overwrite question.
    // Two right clicks are then needed to leave, one for the question and one for the chooser.
    ASSERT_TRUE(ClickButton(t, "Keep.dat"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "決定"));
    t.rightClick();
    EXPECT_EQ(outcome, FileChooser::Outcome::Choosing) << "a right click on the question says no";
    t.rightClick();
    EXPECT_EQ(outcome, FileChooser::Outcome::Cancelled);
}

// A script's file line answers the next chooser at once, relative to the program folder; a
// save over an existing file still asks.
TEST_F(FileChooserTest, AScriptsFileAnswerIsTakenWhenTheChooserOpens) {
    put("There.dat");
    // Anything.dat was never written, and the answer is still taken: the chooser doesn't require
    // the file to exist.
    t.platform().queueFile("Save/Anything.dat");
    open(FileChooser::Purpose::Open);
    EXPECT_EQ(outcome, FileChooser::Outcome::Chosen);
    EXPECT_EQ(PathFromUtf8(chooser.chosenPath()), PathFromUtf8(t.programDir()) / "Save/Anything.dat");

    // A full path comes back unchanged, unlike the relative one above. There has no extension but
    // There.dat exists, so the save asks first.
    t.platform().queueFile(saveDir() + "/There");
    open(FileChooser::Purpose::Save);
    EXPECT_TRUE(Shows(t, "上書きしますか？"));
    ASSERT_TRUE(ClickButton(t, "はい"));
    EXPECT_EQ(outcome, FileChooser::Outcome::Chosen);
    EXPECT_EQ(chooser.chosenPath(), saveDir() + "/There");

    open(FileChooser::Purpose::Open);
    EXPECT_EQ(outcome, FileChooser::Outcome::Choosing) << "each answer serves one choice";
}

// Where the system has file dialogs (Windows), the chooser opens the system's, always in the
// Save folder, and shows nothing of its own but the question before an export's added ".dat"
// overwrites a file the dialog did not ask about.
TEST_F(FileChooserTest, TheSystemsDialogChoosesWhereTheSystemHasOne) {
    put("Old.dat");
    struct Case {
        FileChooser::Purpose purpose;
        SystemFileChoice answer;
        std::string path;  // under Save
        bool asks;         // the game's own overwrite question
        FileChooser::Outcome outcome;
    };
    // With Old.dat on disk, the answer "Old.dat" raises no question of the game's own, because the
    // dialog was given that very name. The answer "Old" does, since the added extension leads to a
    // file the dialog never saw.
    const Case cases[] = {
        {FileChooser::Purpose::Open, SystemFileChoice::Chosen, "Old.dat", false, FileChooser::Outcome::Chosen},
        {FileChooser::Purpose::Open, SystemFileChoice::Cancelled, "", false, FileChooser::Outcome::Cancelled},
        {FileChooser::Purpose::Save, SystemFileChoice::Chosen, "New.dat", false, FileChooser::Outcome::Chosen},
        {FileChooser::Purpose::Save, SystemFileChoice::Chosen, "Old.dat", false, FileChooser::Outcome::Chosen},
        {FileChooser::Purpose::Save, SystemFileChoice::Chosen, "Old", true, FileChooser::Outcome::Chosen},
        {FileChooser::Purpose::Save, SystemFileChoice::Cancelled, "", false, FileChooser::Outcome::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.purpose == FileChooser::Purpose::Save ? " saved" : " opened"));
        std::vector<std::string> starts;
        // The function refers to this pass's starts and c, so it must not be called after the pass
        // ends. Each pass offers a new one before it opens the chooser.
        t.platform().offerFileDialog([&](bool saving, const std::string& folder, std::string& path) {
            EXPECT_EQ(saving, c.purpose == FileChooser::Purpose::Save);
            starts.push_back(folder);
            if (c.answer == SystemFileChoice::Chosen) path = saveDir() + "/" + c.path;
            return c.answer;
        });
        open(c.purpose);
        EXPECT_EQ(starts.size(), 1u);
        EXPECT_EQ(fs::path(starts.at(0)), fs::path(saveDir()));
        EXPECT_TRUE(rows().empty()) << "the game's own list stays closed";
        EXPECT_EQ(Shows(t, "上書きしますか？"), c.asks);
        if (c.asks) {
            ASSERT_TRUE(ClickButton(t, "はい"));
            t.runFrames();
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(layer(), Layer::Panel);
        if (c.outcome == FileChooser::Outcome::Chosen) {
            EXPECT_EQ(chooser.chosenPath(), saveDir() + "/" + c.path);
        }
    }
    // The dialog would answer Old and the queue answers Old.dat, so the chosen path tells which of
    // the two was used.
    t.platform().offerFileDialog([this](bool, const std::string&, std::string& path) {
        path = saveDir() + "/Old";
        return SystemFileChoice::Chosen;
    });
    t.platform().queueFile(saveDir() + "/Old.dat");
    open(FileChooser::Purpose::Open);
    EXPECT_EQ(chooser.chosenPath(), saveDir() + "/Old.dat") << "a script's answer comes before any dialog";

    // The queued answer is used up, so this time the dialog's Old is taken and raises the
    // question. With no list to return to, a no cancels, whereas in the game's own list it goes
    // back to choosing.
    open(FileChooser::Purpose::Save);
    ASSERT_TRUE(Shows(t, "上書きしますか？"));
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    t.runFrames();
    EXPECT_EQ(outcome, FileChooser::Outcome::Cancelled) << "no to the question leaves without a choice";
    EXPECT_EQ(layer(), Layer::Panel);
}

// A system's chooser that answers later (a browser's file picker) is waited for with a panel
// that says so, and its answer taken; an empty answer or a cancel here ends the choice.
TEST_F(FileChooserTest, ASystemsChooserThatAnswersLaterIsWaitedFor) {
    int shown = 0;
    t.platform().offerFileDialog([&](bool, const std::string&, std::string&) {
        ++shown;
        return SystemFileChoice::Pending;
    });
    open(FileChooser::Purpose::Open);
    // The dialog keeps its pending state over several frames, and shown must stay at 1: the
    // system's chooser is opened once, not again on each frame.
    t.runFrames(3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(outcome, FileChooser::Outcome::Choosing);
    EXPECT_TRUE(Shows(t, "ファイルを選んでください。"));
    EXPECT_TRUE(rows().empty()) << "the game's own list stays closed";
    // The late answer arrives through the same queue as a script's file.
    t.platform().queueFile("/tmp/import/picked.dat");
    t.runFrames();
    EXPECT_EQ(outcome, FileChooser::Outcome::Chosen);
    EXPECT_EQ(chooser.chosenPath(), "/tmp/import/picked.dat");
    EXPECT_EQ(layer(), Layer::Panel);

    open(FileChooser::Purpose::Open);
    t.platform().queueFile("");
    t.runFrames();
    EXPECT_EQ(outcome, FileChooser::Outcome::Cancelled) << "the player closed the system's chooser";
    open(FileChooser::Purpose::Open);
    ASSERT_TRUE(ClickButton(t, "キャンセル"));
    EXPECT_EQ(outcome, FileChooser::Outcome::Cancelled);
    EXPECT_EQ(layer(), Layer::Panel);
}

TEST(SavableNameTest, OnlyPlainNamesInTheFolderShown) {
    // Only the exact names "." and ".." are refused, not every name that begins with dots, so
    // "..dat" passes. A slash anywhere makes a name unsavable.
    const struct {
        const char* name;
        bool savable;
    } cases[] = {
        {"game", true}, {"game.dat", true}, {"..dat", true}, {"", false},
        {".", false},   {"..", false},      {"a/b", false},  {"/etc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSavableName(c.name), c.savable) << c.name;
}

}  // namespace
}  // namespace zk
