// Which language the program speaks, chosen on its command line or by the system, and what it
// does with a catalogue it cannot use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/sjis.h"
#include "platform/os/system_language.h"
#include "support/program_run.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

using testing::Outcome;
using testing::RunGame;

// The build's program, started in folder (the build's by default).
Outcome RunIn(const std::string& arguments, const std::string& environment = "", const fs::path& folder = ".") {
    // LANGUAGE is removed first because it can outrank LANG, and a tester's own setting would
    // change the results. The program's path is made absolute here, while the test's folder is
    // still the current one, since a relative path would be looked up in the folder the run starts
    // in.
    return RunGame(arguments, "-u LANGUAGE " + environment, folder.string(), fs::absolute("zarukmoa").string());
}

TEST(LanguageChoice, TheCommandLineChoosesAndHeadlessRunsIgnoreTheLocale) {
    const struct {
        const char* arguments;
        const char* environment;
        const char* shown;
    } cases[] = {
        {"--lang en", "", "New Game"},
        {"--lang ja", "LANG=en_US.UTF-8", "初めから"},
        {"", "LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8", "初めから"},  // scripts read the same texts anywhere
        {"", "", "初めから"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunIn(std::string("--headless --frames 2 --describe ") + c.arguments, c.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        // The expected text goes from Shift-JIS to the UTF-8 the program prints; plain English
        // letters come through unchanged.
        EXPECT_NE(run.out.find(SjisToUtf8(c.shown)), std::string::npos) << c.arguments << " " << c.environment << ":\n"
                                                                        << run.out;
    }
    const Outcome refused = RunIn("--headless --lang de");
    // An unknown language ends the run with status 2, before any fallback to Japanese.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--lang takes ja or en"), std::string::npos) << refused.err;
}

// A script's clicks and expectations find the same buttons by their Japanese in either language.
TEST(LanguageChoice, AScriptPlaysTheSameInEitherLanguage) {
    // The process number keeps test programs running at the same time from writing to the same
    // script.
    const fs::path script = fs::absolute(::testing::TempDir()) / ("zk-lang-" + std::to_string(getpid()) + ".txt");
    // The unnamed stream closes at the end of this statement, so the program finds the whole text
    // on disk.
    std::ofstream(script) << SjisToUtf8("0 click 続きから\n+1 expect ファイル指定\n");
    for (const char* language : {"ja", "en"}) {
        const Outcome run = RunIn(std::string("--headless --lang ") + language + " --input " + script.string());
        EXPECT_EQ(run.status, 0) << language << ": " << run.err;
    }
    // Now the same button by its English label, which is tried only with the game in English.
    std::ofstream(script) << "0 click Continue\n+1 expect Choose File\n";
    EXPECT_EQ(RunIn("--headless --lang en --input " + script.string()).status, 0);
    fs::remove(script);
}

// The run starts in a folder whose Scenario/Master holds nothing but Lang, so the catalogue is
// looked for there and not in the build's own data.
TEST(LanguageChoice, ACatalogueThatCannotBeUsedLeavesJapaneseAndSaysWhy) {
    const fs::path folder = fs::absolute(::testing::TempDir()) / ("zk-lang-" + std::to_string(getpid()));
    fs::create_directories(folder / "Scenario/Master/Lang");
    const struct {
        const char* po;  // null: no file at all
        const char* said;
    } cases[] = {
        {nullptr, "Lang/en.po: cannot be read; the game stays in Japanese"},
        {"msgid \"x\"\nmsgstr \"unclosed\n", "Lang/en.po: line 2: a string without its closing quote; the game stays"},
    };
    for (const auto& c : cases) {
        // Removing a file that is not there is no error, so the first case passes through here too
        // and then writes nothing.
        fs::remove(folder / "Scenario/Master/Lang/en.po");
        if (c.po != nullptr) std::ofstream(folder / "Scenario/Master/Lang/en.po") << c.po;
        const Outcome run = RunIn("--headless --lang en --frames 2 --describe", "", folder);
        // A bad catalogue costs only the translation: the run still succeeds, and Japanese appears
        // although English was asked for.
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_NE(run.out.find(SjisToUtf8("初めから")), std::string::npos) << run.out;
    }
    fs::remove_all(folder);
}

// The window takes the language the locale names, when the game speaks it.
TEST(LanguageChoice, TheSystemsLanguageComesFromTheLocale) {
    // LANGUAGE is a list in order of preference and goes before LANG: with "fr:en" the game has no
    // French and takes English, though LANG says Japanese. An empty result means that the locale
    // names no language the game speaks.
    const struct {
        const char* language;
        const char* lang;
        const char* chosen;
    } cases[] = {{nullptr, "en_GB.UTF-8", "en"},
                 {nullptr, "ja_JP.UTF-8", "ja"},
                 {"fr:en", "ja_JP", "en"},
                 {nullptr, "fr_FR", ""},
                 {nullptr, "C", ""}};
    for (const auto& c : cases) {
        // All four are cleared in every round; otherwise the "fr:en" of the third case would still
        // decide the fourth, and an LC_ALL from outside would override LANG.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        if (c.language != nullptr) setenv("LANGUAGE", c.language, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(SystemLanguage(), c.chosen) << c.lang;
    }
    for (const char* name : {"LANGUAGE", "LANG"}) unsetenv(name);
}

}  // namespace
}  // namespace zk
