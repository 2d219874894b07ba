// The program's command line, run as a player or a tool runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/image_file.h"
#include "core/sjis.h"
#include "platform/settings.h"
#include "support/program_run.h"
#include "support/test_game.h"
#include "windowed_copy.h"

namespace zk {
namespace {

using testing::Outcome;
using testing::RunGame;

// A file that can't be opened reads as an empty string, so lost output shows up as a missing
// message in the calling test.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(CommandLine, HelpListsBothModesAndBadOptionsAreNamed) {
    // In English on any system.
    const Outcome help = RunGame("--lang en --help");
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--scale N", "--headless", "--frames N", "--input FILE", "--screenshot", "--clock MS",
                             "--describe", "--save-loop N", "click <label>", "expect <text>", "+N", "played out",
                             "--autoplay", "--seed N", "--until EVENT", "XDG_DATA_HOME", "~/.local/share"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    // A console 80 columns wide shows every line whole, without a wrap.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;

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
        {"--headless --autoplay --save-loop 3", "--autoplay does not go with --save-loop, which only saves"},
        {"--headless --save-loop 3 --input x.txt", "--input does not go with --save-loop"},
    };
    for (const auto& c : refused) {
        const Outcome run = RunGame(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    // An option of a hundred thousand letters is named by its first forty.
    const Outcome huge = RunGame("--" + std::string(100000, 'x'));
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.err.find("unknown option --" + std::string(38, 'x') + "...\n"), std::string::npos) << huge.err;
    EXPECT_LT(huge.err.size(), 200u);

    const Outcome folder = RunGame("--headless --frames 1 --input " + dir + "/zk-folder.txt");
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("cannot read the input script"), std::string::npos) << folder.err;
}

// Each line of a text shown on a console: its columns are its bytes in Shift-JIS, where a Japanese
// character takes two.
std::vector<std::string> ConsoleLines(const std::string& utf8) {
    std::vector<std::string> lines;
    std::istringstream in(Utf8ToSjis(utf8));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// --help speaks the language the window would: --lang wherever it stands, else the settings
// file's, else the system's, else Japanese. It reads the settings file without a word or a
// write, damaged or not.
TEST(CommandLine, HelpSpeaksTheWindowsLanguage) {
    namespace fs = std::filesystem;
    const fs::path dir = testing::ScratchFolder("zk-help");
    const fs::path settingsFile = dir / "zarukmoa" / "settings.ini";
    const std::string damaged = "[settings]\nscale=many\nlanguage=en\n";
    const struct {
        const char* settings;  // the settings file's text; none without one
        const char* system;
        const char* arguments;
        bool japanese;
    } cases[] = {
        {nullptr, "LANG=ja_JP.UTF-8", "--help", true},
        {nullptr, "LANG=en_US.UTF-8", "--help", false},
        {nullptr, "LANG=en_GB", "-h", false},
        {nullptr, "LANG=de_DE.UTF-8", "--help", true},
        {nullptr, "LANG=C", "--help", true},
        {nullptr, "LANGUAGE=de:en LANG=ja_JP.UTF-8", "--help", false},
        {nullptr, "LC_ALL=ja_JP.UTF-8 LANG=en_US.UTF-8", "--help", true},
        {nullptr, "LC_MESSAGES=en_US.UTF-8 LANG=ja_JP.UTF-8", "--help", false},
        {nullptr, "LANG=ja_JP.UTF-8", "--lang en --help", false},
        {nullptr, "LANG=ja_JP.UTF-8", "--help --lang en", false},
        {nullptr, "LANG=en_US.UTF-8", "--lang ja --help", true},
        {"[settings]\nlanguage=en\n", "LANG=ja_JP.UTF-8", "--help", false},
        {"[settings]\nlanguage=ja\n", "LANG=en_US.UTF-8", "--help", true},
        {"[settings]\nlanguage=ja\n", "LANG=en_US.UTF-8", "--help --lang en", false},
        {"[settings]\nlanguage=\n", "LANG=en_US.UTF-8", "--help", false},
        {damaged.c_str(), "LANG=ja_JP.UTF-8", "--help", true},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir / "zarukmoa");
        if (c.settings != nullptr) testing::WriteFile(settingsFile.string(), c.settings);
        const std::string environment = "-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + std::string(c.system) +
                                        " XDG_CONFIG_HOME=" + dir.string();
        const Outcome help = RunGame(c.arguments, environment);
        SCOPED_TRACE(std::string(c.system) + " " + c.arguments +
                     (c.settings ? " over " + std::string(c.settings) : ""));
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        const std::string start = c.japanese ? SjisToUtf8("使い方:") : "usage:";
        EXPECT_TRUE(help.out.starts_with(start)) << help.out.substr(0, 80);
        if (c.settings != nullptr) {
            EXPECT_EQ(testing::ReadAll(settingsFile), c.settings);
        }
    }

    // The Japanese names every option and script line the English does, and fits the console.
    const std::string english = RunGame("--lang en --help").out;
    const std::string japanese = RunGame("--lang ja --help").out;
    std::istringstream words(english);
    for (std::string word; words >> word;)
        if (word.starts_with("--") || word.starts_with("<frame>") || word == "EVENT") {
            EXPECT_NE(japanese.find(word), std::string::npos) << word;
        }
    for (const std::string& line : ConsoleLines(japanese)) EXPECT_LT(line.size(), 80u) << SjisToUtf8(line);
    EXPECT_NE(japanese.find(SjisToUtf8("終了コード")), std::string::npos);
    fs::remove_all(dir);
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

    // A script saved by an editor that marks its UTF-8, waiting for a label of ten thousand
    // characters: read, and the label named by its first forty.
    const auto repeated = [](int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += "出";
        return SjisToUtf8(text);
    };
    const std::string mark = "\xEF\xBB\xBF";
    testing::WriteFile(dir + "/zk-long.txt", mark + "0 expect ver\n+1 click " + repeated(10000) + "\n");
    const Outcome longLabel = RunGame("--headless --input " + dir + "/zk-long.txt");
    EXPECT_EQ(longLabel.status, 3);
    EXPECT_NE(longLabel.err.find("line 2: no live button \"" + repeated(40) + "...\" within 250 frames"),
              std::string::npos)
        << longLabel.err.substr(0, 500);
    EXPECT_EQ(longLabel.err.find(repeated(41)), std::string::npos);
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

// The program copied alone into a folder, as a player might copy a game's executable: with no
// data beside it or anywhere it looks, it says where it looked, and ends with status 1.
TEST(CommandLine, WithoutItsDataTheGameSaysWhereItLookedAndFails) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "zk-alone/games";
    std::filesystem::remove_all(dir.parent_path());
    std::filesystem::create_directories(dir);
    std::error_code error;
    std::filesystem::create_hard_link("zarukmoa", dir / "zarukmoa", error);
    if (error) std::filesystem::copy_file("zarukmoa", dir / "zarukmoa");
    for (const char* arguments : {"--headless --frames 1", "--headless --autoplay", ""}) {
        const Outcome run = RunGame(arguments, "XDG_RUNTIME_DIR=" + dir.string(), dir.string());
        EXPECT_EQ(run.status, 1) << arguments;
        for (const std::string& place :
             {dir.string() + "/Scenario/Master", (dir.parent_path() / "share/games/zarukmoa/Scenario/Master").string()})
            EXPECT_NE(run.err.find("\n  " + place + "\n"), std::string::npos) << arguments << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "Save")) << arguments;
    }
    std::filesystem::remove_all(dir.parent_path());
}

// Runs the program headless with its files limited to limit bytes, as a disk that fills up
// stops its writes, its error output going to err; its exit status, or -1.
int RunWithFilesUpTo(rlim_t limit, const std::string& shot, const std::string& err) {
    const std::string program = std::filesystem::absolute("zarukmoa").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit files{limit, limit};
        const int log = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Ignored, the signal of a write beyond the limit leaves the write to fail as on a full disk.
        if (log < 0 || ::dup2(log, STDERR_FILENO) < 0 || ::setrlimit(RLIMIT_FSIZE, &files) != 0 ||
            ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            ::_exit(127);
        ::execl(program.c_str(), program.c_str(), "--headless", "--frames", "1", "--screenshot", shot.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, AScreenshotIsWrittenWholeOrFailsAndLeavesNoTornFile) {
    const std::string base = ::testing::TempDir() + "/zk-" + std::to_string(getpid());
    const struct {
        rlim_t limit;
        int status;
    } cases[] = {{4096, 1}, {RLIM_INFINITY, 0}};
    for (const auto& c : cases) {
        for (const char* kind : {".png", ".bmp"}) {
            const std::string shot = base + "-shot" + kind;
            std::filesystem::remove(shot);
            SCOPED_TRACE(shot + (c.status ? " on a full disk" : ""));
            EXPECT_EQ(RunWithFilesUpTo(c.limit, shot, base + "-err.txt"), c.status);
            Canvas picture(0, 0);
            if (c.status == 0) {
                EXPECT_TRUE(LoadPictureFile(shot, picture));
                EXPECT_EQ(picture.width(), 640);
                EXPECT_EQ(picture.height(), 480);
            } else {
                EXPECT_FALSE(std::filesystem::exists(shot));
                EXPECT_NE(slurp(base + "-err.txt").find("cannot write " + shot), std::string::npos);
            }
            std::filesystem::remove(shot);
        }
    }
    std::filesystem::remove(base + "-err.txt");
}

TEST(CommandLine, TheWindowWithoutADisplaySaysSoAndFails) {
    const std::string dir = ::testing::TempDir() + "/zk-no-display";
    std::filesystem::create_directories(dir);
    // A lock folder of its own, so a game running on this machine does not hold the lock.
    const Outcome run = RunGame("", "-u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + dir);
    // SDL_VIDEODRIVER is unset for the run because a driver such as SDL's dummy needs no display,
    // and the window would then open.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

// The README's new game ended in order where no Save folder can be made: the game says so,
// the player (here the script) ends all the same, and the program tells it by its status.
TEST(CommandLine, AGameEndedWithoutTheSaveItsEndHadToMakeExitsWithStatusOne) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / ("zk-no-save-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_directory_symlink(fs::absolute("Scenario"), folder / "Scenario");
    std::ofstream(folder / "Save") << "a file where the Save folder would go";
    std::ofstream(folder / "new-game.txt") << SjisToUtf8(
        "0 click 初めから\n+1 move 100 195\n+1 left\n+1 answer yes\n+30 left\n+1 click ランダム男性\n"
        "+1 click 人間\n+1 click 決定\n+1 expect 次領へ\n+1 click 確認\n+1 answer yes\n+20 close\n"
        "+1 expect セーブせずに終了しますか？\n+1 click はい\n");
    const std::string out = (folder / "out.txt").string(), err = (folder / "err.txt").string();
    const std::string command = "cd " + folder.string() + " && " + fs::absolute("zarukmoa").string() +
                                " --headless --input new-game.txt > " + out + " 2> " + err;
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << slurp(err);
    // The copy kept as the first turn began failed first; the game said so once and went on.
    EXPECT_EQ(slurp(out), SjisToUtf8("question: セーブに失敗しました。 オートセーブなしでゲームを続けます。\n"
                                     "question: 【○】正常終了しますか？\n"
                                     "question: セーブに失敗しました。 セーブせずに終了しますか？\n"));
    EXPECT_NE(slurp(err).find("Save/Save1.dat could not be written"), std::string::npos) << slurp(err);
    fs::remove_all(folder);
}

// The program in its window, started with a damaged settings file: it says so, writes the
// file anew and plays on.
TEST(SettingsFile, TheWindowStartsOverADamagedFileAndWritesItAnew) {
    namespace fs = std::filesystem;
    const fs::path dir = testing::ScratchFolder("zk-settings-window");
    const fs::path path = dir / "zarukmoa" / "settings.ini";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "[settings]\nscale=many\n";
    testing::WindowedCopy game(dir, dir / "err.txt");
    ASSERT_TRUE(game.announced()) << testing::ReadAll(dir / "err.txt");
    EXPECT_TRUE(testing::Eventually([&] { return testing::ReadAll(path) == SettingsText(Settings()); }))
        << testing::ReadAll(path);
    EXPECT_NE(testing::ReadAll(dir / "err.txt").find("line 2: scale does not take the value many"), std::string::npos)
        << testing::ReadAll(dir / "err.txt");
    EXPECT_TRUE(game.running());
    ASSERT_TRUE(game.signal(SIGTERM));
    EXPECT_EQ(game.ended(), 0);
    fs::remove_all(dir);
}

// The window's settings panel changes the language at once and keeps it in the settings file,
// where the next start finds it; --lang speaks another for its run alone.
TEST(SettingsFile, TheWindowsLanguageIsChosenInItsPanelAndKept) {
    namespace fs = std::filesystem;
    const fs::path dir = testing::ScratchFolder("zk-settings-language");
    const std::string window =
        "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 SDL_VIDEODRIVER=dummy "
        "SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=" +
        dir.string() + " XDG_CONFIG_HOME=" + dir.string();
    auto play = [&](const std::string& script, const std::string& arguments = "") {
        testing::WriteFile((dir / "script.txt").string(),
                           SjisToUtf8("0 key F2\n" + script + "+1 close\n+1 answer yes\n"));
        return RunGame("--input " + (dir / "script.txt").string() + " " + arguments, window);
    };
    Outcome run = play(
        "+1 click 言語　　　　　　　/システム\n+1 click 言語　　　　　　　/日本語\n"
        "+1 expect Language          /English\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string kept = testing::ReadAll(dir / "zarukmoa" / "settings.ini");
    EXPECT_NE(kept.find("\nlanguage=en\n"), std::string::npos) << kept;
    run = play("+1 expect Language          /English\n");
    EXPECT_EQ(run.status, 0) << run.err;
    run = play("+1 expect 言語　　　　　　　/日本語\n", "--lang ja");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(testing::ReadAll(dir / "zarukmoa" / "settings.ini"), kept);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zk
