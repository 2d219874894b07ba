// Where the game finds its data and keeps its saves, from the folders around it.
#include "platform/os/program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zk {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDir, DataComesFromTheFirstScenarioAndInstalledDataSavesInTheUsersFolder) {
    // A folder tree with an installed copy under prefix/, whose program lies in prefix/games.
    const fs::path root = fs::path(::testing::TempDir()) / "zk-program-dir";
    const std::string current = (root / "here").string();
    const std::string program = (root / "prefix/games").string();
    const std::string installed = (root / "prefix/share/games/zarukmoa").string();
    const std::string home = (root / "home").string();
    const struct {
        const char* name;
        bool inCurrent, besideProgram, inShare;
        std::string xdgDataHome;
        GameFolders expected;
    } cases[] = {
        {"the current folder comes first", true, true, true, "/data", GameFolders(current)},
        {"then the program's own folder", false, true, true, "/data", GameFolders(program)},
        {"installed data saves under XDG_DATA_HOME", false, false, true, "/data", {installed, "/data/zarukmoa"}},
        {"or under ~/.local/share when unset", false, false, true, "", {installed, home + "/.local/share/zarukmoa"}},
        {"a relative XDG_DATA_HOME is ignored",
         false,
         false,
         true,
         "data",
         {installed, home + "/.local/share/zarukmoa"}},
        {"no data anywhere: the current folder", false, false, false, "/data", GameFolders(current)},
    };
    for (const auto& c : cases) {
        fs::remove_all(root);
        for (const std::string& folder : {current, program, installed}) fs::create_directories(folder);
        if (c.inCurrent) fs::create_directories(current + "/Scenario");
        if (c.besideProgram) fs::create_directories(program + "/Scenario");
        if (c.inShare) fs::create_directories(installed + "/Scenario");
        const GameFolders found = ChooseGameFolders({current, program, c.xdgDataHome, home});
        EXPECT_EQ(found.data, c.expected.data) << c.name;
        EXPECT_EQ(found.saves, c.expected.saves) << c.name;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace zk
