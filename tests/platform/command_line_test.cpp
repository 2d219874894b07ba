// The program's command line, run as a player or a tool runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/sjis.h"
#include "support/test_game.h"

namespace zk {
namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs the program without a display, environment being more of env's arguments.
Outcome RunGame(const std::string& arguments, const std::string& environment = "") {
    // Files of this process's own: the tests run side by side.
    const std::string out = ::testing::TempDir() + "/zk-" + std::to_string(getpid()) + "-out.txt";
    const std::string err = ::testing::TempDir() + "/zk-" + std::to_string(getpid()) + "-err.txt";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " ./zarukmoa " + arguments + " > " + out + " 2> " + err;
    const int raw = std::system(command.c_str());
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return outcome;
}

TEST(CommandLine, HelpListsBothModesAndBadOptionsAreNamed) {
    const Outcome help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--scale N", "--headless", "--frames N", "--input FILE", "--screenshot", "--clock MS",
                             "--describe", "--save-loop N", "click <label>", "expect <text>", "+N", "played out",
                             "--autoplay", "--seed N", "--until EVENT", "XDG_DATA_HOME", "~/.local/share"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;

    const std::string dir = ::testing::TempDir();
    std::filesystem::create_directories(dir + "/zk-folder.txt");
    const struct {
        const char* arguments;
        const char* message;
    } refused[] = {
        {"--frames", "--frames needs a value"},
        {"--headless --input", "--input needs a value"},
        {"--bogus", "unknown option --bogus"},
        {"--frames 3", "--frames works only with --headless"},
        {"--describe", "--describe works only with --headless"},
        {"--headless --scale 2", "--scale works only for the window"},
        {"--headless --frames 1 --screenshot out.jpg", "--screenshot writes .png or .bmp files"},
        {"--headless --frames x", "--frames takes a count"},
        {"--autoplay", "--autoplay works only with --headless"},
        {"--headless --seed 3", "--seed works only with --autoplay"},
        {"--headless --autoplay --until stage9", "--until takes stage1..stage5"},
        {"--headless --autoplay --input x.txt", "--input does not go with --autoplay"},
        {"--headless --autoplay --clock 5", "--clock does not go with --autoplay"},
        {"--input /nonexistent/script.txt", "cannot read the input script"},
        {"--save-loop 3", "--save-loop works only with --headless"},
        {"--headless --save-loop 0", "--save-loop takes a count"},
    };
    for (const auto& c : refused) {
        const Outcome run = RunGame(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    const Outcome folder = RunGame("--headless --frames 1 --input " + dir + "/zk-folder.txt");
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("cannot read the input script"), std::string::npos) << folder.err;
}

TEST(CommandLine, HeadlessWithoutFramesRunsUntilTheScriptIsPlayedOutAndDescribesTheScreen) {
    const std::string dir = ::testing::TempDir();
    std::filesystem::remove(dir + "/zk-shot.PNG");
    testing::WriteFile(dir + "/zk-wait.txt", "0 expect ver\n+30 move 5 5\n");
    const Outcome run =
        RunGame("--headless --describe --input " + dir + "/zk-wait.txt --screenshot " + dir + "/zk-shot.PNG");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  text \"ver\" at 290,280"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/zk-shot.PNG"));

    testing::WriteFile(dir + "/zk-missing.txt", "0 move 5 5\n+2 click " + SjisToUtf8("出陣") + "\n");
    const Outcome missing = RunGame("--headless --input " + dir + "/zk-missing.txt");
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find(SjisToUtf8("line 2: no live button \"出陣\" within 250 frames")), std::string::npos)
        << missing.err;
    EXPECT_NE(missing.err.find("  text \"ver\""), std::string::npos) << "the screen is shown: " << missing.err;
}

TEST(CommandLine, AnAutomaticGameReportsItsEventsAndTheSameSeedPlaysTheSameGame) {
    const Outcome first = RunGame("--headless --autoplay --seed 1 --until turn16");
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    for (const char* line :
         {"stage 1 set up (cycle 1)\n", "battle won (cycle 1 stage 1)\n", "territory taken (cycle 1 stage 1)\n",
          "autoplay: seed 1, stages cleared 0, turns 16, battles won ", ": reached turn16\n"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line << " in\n" << first.out;
    EXPECT_EQ(RunGame("--headless --autoplay --seed 1 --until turn16").out, first.out);

    const Outcome cut = RunGame("--headless --autoplay --seed 1 --until turn16 --frames 30");
    EXPECT_EQ(cut.status, 7) << cut.out;
    EXPECT_NE(cut.out.find("ran out of frames before turn16"), std::string::npos) << cut.out;
}

TEST(CommandLine, TheWindowWithoutADisplaySaysSoAndFails) {
    const std::string dir = ::testing::TempDir() + "/zk-no-display";
    std::filesystem::create_directories(dir);
    // A lock folder of its own, so a game running on this machine does not hold the lock.
    const Outcome run = RunGame("", "-u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zk
