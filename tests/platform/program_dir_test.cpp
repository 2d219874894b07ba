// Where the game finds its data and keeps its saves, from the folders around it.
#include "platform/os/program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zk {
namespace {

namespace fs = std::filesystem;

// Each case builds its own folders, asks ChooseGameFolders, and compares both the data and the
// saves folder. The order is the current folder, the program's, then the installed data.
TEST(ProgramDir, DataComesFromTheFirstScenarioAndInstalledDataSavesInTheUsersFolder) {
    // A folder tree with an installed copy under prefix/, whose program lies in prefix/games.
    const fs::path root = fs::path(::testing::TempDir()) / "zk-program-dir";
    const std::string current = (root / "here").string();
    const std::string program = (root / "prefix/games").string();
    // Reached from the program's folder: one step up from prefix/games to prefix, then
    // share/games/zarukmoa.
    const std::string installed = (root / "prefix/share/games/zarukmoa").string();
    const std::string home = (root / "home").string();
    const struct {
        const char* name;
        bool inCurrent, besideProgram, inShare;
        std::string xdgDataHome;
        // Given one folder, the pair stands for data and saves kept together; installed data names
        // a second folder for the saves. No value means that no data was found.
        std::optional<GameFolders> expected;
    } cases[] = {
        {"the current folder comes first", true, true, true, "/data", GameFolders(current)},
        {"then the program's own folder", false, true, true, "/data", GameFolders(program)},
        {"installed data saves under XDG_DATA_HOME", false, false, true, "/data",
         GameFolders(installed, "/data/zarukmoa")},
        {"or under ~/.local/share when unset", false, false, true, "",
         GameFolders(installed, home + "/.local/share/zarukmoa")},
        {"a relative XDG_DATA_HOME is ignored", false, false, true, "data",
         GameFolders(installed, home + "/.local/share/zarukmoa")},
        {"no data anywhere", false, false, false, "/data", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starting from nothing keeps a Master made for an earlier case from winning a later one.
        fs::remove_all(root);
        // A Scenario with no Master in it is no data.
        for (const std::string& folder : {current, program, installed}) fs::create_directories(folder + "/Scenario");
        if (c.inCurrent) fs::create_directories(current + "/Scenario/Master");
        if (c.besideProgram) fs::create_directories(program + "/Scenario/Master");
        if (c.inShare) fs::create_directories(installed + "/Scenario/Master");
        const FoundFolders found = ChooseGameFolders({current, program, c.xdgDataHome, home});
        // Asserted, because the lines below read through both values.
        ASSERT_EQ(found.folders.has_value(), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_EQ(found.folders->data, c.expected->data) << c.name;
            EXPECT_EQ(found.folders->saves, c.expected->saves) << c.name;
        } else {
            // A failed search lists every place it tried, in the order it tried them.
            const std::vector<std::string> looked = {current + "/Scenario/Master", program + "/Scenario/Master",
                                                     installed + "/Scenario/Master"};
            EXPECT_EQ(found.looked, looked);
        }
    }
    // A program started in its own folder looked there once.
    fs::remove_all(root);
    // Current and program folder are the same here, so three candidates shrink to two. With the
    // tree gone nothing is found, and the search runs to its end.
    EXPECT_EQ(ChooseGameFolders({program, program, "", home}).looked.size(), 2u);
}

}  // namespace
}  // namespace zk
