// The settings that outlast the session: their text, and their file in the user's settings
// folder (command_line_test.cpp starts the window program over a damaged one).
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/program_dir.h"
#include "platform/os/settings_file.h"
#include "windowed_copy.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::ScratchFolder;

// A scale of 3 stands apart from the default of 1, and the speed of 4 from the 1 and 2 the tests
// below switch to, so a value that was lost or overwritten shows up in a comparison.
Settings Changed() {
    Settings s;
    s.scale = 3;
    s.fit = PictureFit::Fill;
    s.speed = 4;
    s.quickEnemyTurn = false;
    s.language = "en";
    s.keyPanelSeen = true;
    return s;
}

TEST(Settings, TheirTextReadsBackAsWritten) {
    for (const Settings& written : {Settings(), Changed()}) {
        // Reading starts from the other set of values, so a parser that returned true but left the
        // result untouched would fail the comparison.
        Settings read = written == Settings() ? Changed() : Settings();
        std::string why;
        ASSERT_TRUE(ParseSettings(SettingsText(written), read, why)) << why;
        EXPECT_EQ(read, written);
    }
    // Written by hand: blanks, Windows line ends, a byte order mark, keys of a later version
    // and other sections are all taken.
    Settings read;
    std::string why;
    // The speed=9 under [later] proves that the section is skipped: 9 is refused as a speed
    // elsewhere in these tests, and a second speed in [settings] would be an error too.
    ASSERT_TRUE(ParseSettings("\xEF\xBB\xBF; mine\r\n[settings]\r\n  speed = 2 \r\nzoom=7\r\n[later]\r\nspeed=9\r\n",
                              read, why))
        << why;
    EXPECT_EQ(read.speed, 2);
    // The text names no scale, so the default stays, and the unknown zoom=7 has not been taken for
    // one.
    EXPECT_EQ(read.scale, 1);
}

TEST(Settings, ADamagedTextIsRefusedWhole) {
    const struct {
        // Only a pointer is kept, with no length, so the text ends at its first zero byte: the
        // last case hands over the bytes up to and including its line end.
        const char* text;
        const char* why;
    } cases[] = {
        {"[settings]\nscale=2\nspeed=3\n", "line 3: speed does not take the value 3"},
        {"[settings]\nscale=17\n", "line 2: scale does not take the value 17"},
        {"[settings]\nscale=2x\n", "line 2: scale does not take the value 2x"},
        {"[settings]\nfit=stretch\n", "line 2: fit does not take the value stretch"},
        {"[settings]\nquick_enemy_turn=yes\n", "line 2: quick_enemy_turn does not take the value yes"},
        {"[settings]\nlanguage=ja jp\n", "line 2: language does not take the value ja jp"},
        {"[settings]\nkey_panel_seen=on\n", "line 2: key_panel_seen does not take the value on"},
        {"[settings]\nspeed=2\nspeed=4\n", "line 3: speed is given twice"},
        {"[settings\n", "line 1: a section's name ends in ]"},
        {"\x89PNG\x1a\n\x00\x00", "line 1: expected key=value"},
    };
    for (const auto& c : cases) {
        // Starts away from the defaults, so both a reset and a partial result show: in the first
        // case the valid scale=2 comes before the error, yet the scale must still be 3 afterwards.
        Settings read = Changed();
        std::string why;
        EXPECT_FALSE(ParseSettings(c.text, read, why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
        EXPECT_EQ(read, Changed()) << "nothing of a damaged text is taken: " << c.text;
    }
}

TEST(Settings, SpeedsGoOneTwoFourAndRoundAgain) {
    EXPECT_EQ(NextSpeed(1), 2);
    EXPECT_EQ(NextSpeed(2), 4);
    EXPECT_EQ(NextSpeed(4), 1);
}

TEST(Settings, TheRunsOwnChoiceIsNotKeptButThePlayersChangesAre) {
    // The store begins with speed 4 and the quick enemy turn off; each step below alters one of
    // them.
    RunSettings store(Changed());
    PlayerSettings settings(store);
    settings.chooseForRun([](Settings& s) { s.speed = 1; });
    EXPECT_EQ(settings.now().speed, 1);
    // A change must reach the store without carrying the run's choice along. Saving the whole of
    // now() would write speed 1 here, where the store has to keep 4.
    ASSERT_TRUE(settings.change([](Settings& s) { s.quickEnemyTurn = true; }));
    EXPECT_EQ(store.load().speed, 4) << "the command line's speed lasts the run alone";
    EXPECT_TRUE(store.load().quickEnemyTurn);
    // Once the player changes the very setting chosen for the run, the new value replaces that
    // choice and is stored as well.
    ASSERT_TRUE(settings.change([](Settings& s) { s.speed = 2; }));
    EXPECT_EQ(store.load().speed, 2);
    EXPECT_EQ(settings.now().speed, 2);
}

// What the settings file said on the complaints stream, as a test reads it back.
struct Complaints {
    Complaints() : file(std::tmpfile()) {}
    ~Complaints() { std::fclose(file); }
    // Flushes first so that buffered output reaches the file, then reads from its beginning, so
    // each call returns everything said so far.
    std::string text() {
        std::fflush(file);
        std::rewind(file);
        std::string all;
        // The character is held as an int, because a char could not tell EOF from a byte of the
        // text.
        for (int c; (c = std::fgetc(file)) != EOF;) all += static_cast<char>(c);
        return all;
    }
    std::FILE* file;
};

TEST(SettingsFile, AMissingFileGivesTheDefaultsAndASaveReadsBack) {
    const fs::path dir = ScratchFolder("zk-settings-file");
    // The inner folder does not exist yet, as ScratchFolder makes only the outer one; the save has
    // to create it.
    const fs::path path = dir / "zarukmoa" / "settings.ini";
    Complaints said;
    SettingsFile first(path, said.file);
    EXPECT_EQ(first.load(), Settings());
    EXPECT_FALSE(fs::exists(path)) << "nothing is written until a setting changes";
    ASSERT_TRUE(first.save(Changed()));
    EXPECT_EQ(ReadAll(path), SettingsText(Changed()));
    // A second object on the same path has to get the values from the disk, not from what the
    // first one remembers.
    EXPECT_EQ(SettingsFile(path, said.file).load(), Changed());
    EXPECT_EQ(said.text(), "");
    fs::remove_all(dir);
}

TEST(SettingsFile, ADamagedFileIsSaidInOneLineAndWrittenAnewWithTheDefaults) {
    const fs::path dir = ScratchFolder("zk-settings-damaged");
    const fs::path path = dir / "settings.ini";
    for (const std::string& damage : {std::string("[settings]\nspeed=9\n"), std::string(70000, 's')}) {
        // The temporary stream closes at the end of this statement, so the damage is on the disk
        // before the file is loaded.
        std::ofstream(path, std::ios::binary) << damage;
        // A fresh stream for each kind of damage keeps the count of lines below at one.
        Complaints said;
        EXPECT_EQ(SettingsFile(path, said.file).load(), Settings());
        const std::string line = said.text();
        EXPECT_EQ(line.find("zarukmoa: the settings file " + path.string() + " is damaged ("), 0u) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        // No save is called in this test: loading a damaged file is what replaces it.
        EXPECT_EQ(ReadAll(path), SettingsText(Settings()));
    }
    fs::remove_all(dir);
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsSaidAndTheSaveFails) {
    const fs::path dir = ScratchFolder("zk-settings-blocked");
    // A plain file in the folder's place makes the save fail whatever rights the user running the
    // tests has.
    std::ofstream(dir / "zarukmoa") << "a file where the folder would go";
    Complaints said;
    SettingsFile file(dir / "zarukmoa" / "settings.ini", said.file);
    EXPECT_FALSE(file.save(Changed()));
    EXPECT_NE(said.text().find("cannot be written"), std::string::npos);
    EXPECT_EQ(file.load(), Changed()) << "the run goes on with what the player chose";
    fs::remove_all(dir);
}

TEST(SettingsFile, LivesInTheUsersSettingsFolder) {
    const char* home = std::getenv("HOME");
    // Copied into a string, since the pointer from getenv may not outlive the setenv that follows.
    const std::string homeBefore = home != nullptr ? home : "";
    ::setenv("HOME", "/home/player", 1);
    // Only an absolute XDG_CONFIG_HOME is used; unset, relative or empty, it gives way to .config
    // under HOME.
    const struct {
        const char* configHome;  // null: unset
        const char* path;
    } cases[] = {
        {"/tmp/config", "/tmp/config/zarukmoa/settings.ini"},
        {nullptr, "/home/player/.config/zarukmoa/settings.ini"},
        {"relative/config", "/home/player/.config/zarukmoa/settings.ini"},
        {"", "/home/player/.config/zarukmoa/settings.ini"},
    };
    for (const auto& c : cases) {
        if (c.configHome != nullptr)
            ::setenv("XDG_CONFIG_HOME", c.configHome, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        // The null case is printed as a word, because a null pointer must not be streamed as text.
        EXPECT_EQ(SettingsFilePath(), fs::path(c.path)) << (c.configHome ? c.configHome : "unset");
    }
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", homeBefore.c_str(), 1);
}

}  // namespace
}  // namespace zk
