/*
 * Feeds scripts to ParseInputScript as text in memory and checks either the inputs it lists or the
 * one error it reports. The later tests write scripts to the temporary folder, run the built
 * program on them through the shell, and judge it by its exit status and what it prints. They
 * start it as ./zarukmoa, so the tests must run in the folder that holds it. Game text in these
 * sources is Shift-JIS while script files and the program's output are UTF-8, which is why
 * literals pass through SjisToUtf8 on their way out or into a comparison.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/sjis.h"
#include "platform/headless/input_script.h"
#include "support/test_game.h"

namespace zk {
namespace {

TEST(InputScript, ParsesEveryEventKind) {
    std::istringstream in(
        "# comment\n"
        "0 move 10 20\n"
        "1 left\n\n"
        "1 right\n"
        "2 key F4\n"
        "3 close\n"
        "3 answer yes\n"
        "4 text \xE5\x90\x8D\xE5\x89\x8D\n"  // UTF-8, as a script file holds it
        "+5 click \xE5\x87\xBA\xE9\x99\xA3 \n"
        "+0 expect  ver 2\n"
        "+1 file Save/\xE8\xA8\x98 x.dat\n");  // a path stays UTF-8, blanks and all
    const InputScript script = ParseInputScript(in);
    // The size and error are asserted, not just expected, because the lines after them index the
    // list up to 9.
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.inputs.size(), 10u);
    EXPECT_EQ(script.inputs[0].event.kind, InputKind::MouseMove);
    EXPECT_EQ(script.inputs[0].event.y, 20);
    EXPECT_EQ(script.inputs[3].event.kind, InputKind::KeyF4);
    EXPECT_TRUE(script.inputs[5].answer);
    EXPECT_EQ(script.inputs[6].text, "名前");  // now Shift-JIS, like the game's own text
    EXPECT_FALSE(script.inputs[6].relative);
    EXPECT_EQ(script.inputs[7].kind, ScriptedInput::Kind::Click);
    EXPECT_TRUE(script.inputs[7].relative);
    // The number after the plus is kept as written: 5, not 4 + 5 = 9, with relative set to tell it
    // from a plain frame.
    EXPECT_EQ(script.inputs[7].frame, 5);
    // The blank after the label is dropped, or the text would match no button.
    EXPECT_EQ(script.inputs[7].text, "出陣");
    EXPECT_EQ(script.inputs[7].line, 10);  // blank lines count
    EXPECT_EQ(script.inputs[8].kind, ScriptedInput::Kind::Expect);
    EXPECT_EQ(script.inputs[8].frame, 0);
    // Both blanks before the text go, while the one inside it stays.
    EXPECT_EQ(script.inputs[8].text, "ver 2");
    EXPECT_EQ(script.inputs[9].kind, ScriptedInput::Kind::File);
    EXPECT_EQ(script.inputs[9].text, "Save/\xE8\xA8\x98 x.dat");
}

TEST(InputScript, ReportsTheFirstMalformedLineByNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 left\nx left\n", "line 2: expected a frame number or +frames"},
        {"0 move 5\n", "line 1: move needs two coordinates 0..65535"},
        {"0 key F6\n",
         "line 1: key takes one of F1 F2 F4 F5 F11 Alt+Enter Enter Escape Space Tab Shift+Tab Up Down Left Right "
         "Backspace"},
        {"0 answer maybe\n", "line 1: answer takes yes or no"},
        {"\n\n0 jump\n", "line 3: unknown event 'jump'"},
        {"0 left now\n", "line 1: left takes no arguments"},
        {"-1 left\n", "line 1: expected a frame number or +frames"},
        {"+ left\n", "line 1: expected a frame number or +frames"},
        {"++2 left\n", "line 1: expected a frame number or +frames"},
        {"0 click \n", "line 1: click needs a button's label"},
        {"0 expect\n", "line 1: expect needs a text"},
        {"0 file   \n", "line 1: file needs a path"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const InputScript script = ParseInputScript(in);
        EXPECT_EQ(script.error, c.error) << c.text;
        // The first case has a good line ahead of the bad one, and even that input is not handed
        // back: a script is taken whole or not at all.
        EXPECT_TRUE(script.inputs.empty());
    }
    // A word of a megabyte is named by its first forty characters.
    std::istringstream huge("0 " + std::string(1 << 20, 'z') + "\n");
    // The word is 1 << 20 = 1048576 letters long; the message keeps 40 and adds three dots, so its
    // length does not grow with the script.
    EXPECT_EQ(ParseInputScript(huge).error, "line 1: unknown event '" + std::string(40, 'z') + "...'");
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsPassedOver) {
    const std::string mark = "\xEF\xBB\xBF";
    // The second text puts the mark before a comment. Were the mark left in place, the line would
    // no longer begin with # and would be read as an event.
    for (const std::string& text : {mark + "0 left\n", mark + "# a comment\n0 left\n"}) {
        std::istringstream in(text);
        const InputScript script = ParseInputScript(in);
        EXPECT_EQ(script.error, "") << text;
        ASSERT_EQ(script.inputs.size(), 1u) << text;
        EXPECT_EQ(script.inputs[0].event.kind, InputKind::LeftDown);
    }
}

TEST(HeadlessRun, ScriptedCloseIsAnsweredAndMalformedInputFails) {
    const std::string dir = ::testing::TempDir();
    testing::WriteFile(dir + "/ok.txt", "0 move 5 5\n4 close\n4 answer yes\n");
    testing::WriteFile(dir + "/bad.txt", "0 move 5 5\n1 fly\n");
    // Ten frames reach past frame 4, where the script both closes the game and answers the
    // question that this raises.
    const std::string run = "./zarukmoa --headless --frames 10 --input ";
    // system gives back a wait status, and 0 means that the shell ran and the program ended with
    // status 0.
    EXPECT_EQ(std::system((run + dir + "/ok.txt > " + dir + "/out.txt").c_str()), 0);
    std::ifstream out(dir + "/out.txt");
    std::string line;
    std::getline(out, line);
    EXPECT_EQ(line, SjisToUtf8("question: 終了しますか？"));
    EXPECT_NE(std::system((run + dir + "/bad.txt 2> /dev/null").c_str()), 0);
}

// Every key a script names reaches the game as a player's key would.
TEST(HeadlessRun, AScriptPlaysTheTitleByItsKeys) {
    const std::string dir = ::testing::TempDir();
    // The expectations between the keys show that a key did its work: F5 must turn the battle
    // speed from ×1 into ×2 before the next one is read.
    testing::WriteFile(dir + "/keys.txt", SjisToUtf8("0 key Tab\n+1 key Down\n+1 key Up\n+1 key Enter\n"
                                                     "+1 expect 使用するセーブ領域を決定します。\n"
                                                     "+1 key Right\n+1 key Left\n+1 key Shift+Tab\n+1 key Escape\n"
                                                     "+2 key F1\n+1 expect キー操作\n+1 key Space\n"
                                                     "+2 key F2\n+1 expect 戦闘の速さ　　　　/×1\n+1 key F5\n"
                                                     "+1 expect 戦闘の速さ　　　　/×2\n+1 key Backspace\n"
                                                     "+1 key F4\n+1 key F11\n+1 key Alt+Enter\n"));
    const std::string run = "./zarukmoa --headless --input " + dir + "/keys.txt 2> " + dir + "/keys-err.txt";
    // The message is built only when the check fails, by which time the program has ended and its
    // error file is complete.
    EXPECT_EQ(std::system(run.c_str()), 0) << std::ifstream(dir + "/keys-err.txt").rdbuf();
}

}  // namespace
}  // namespace zk
