// A game whose saves live apart from its data, as an installed game's do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "screens/file_chooser.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

TEST(GameFolders, SlotsAndTheFileChooserUseTheSaveFolderAndLeaveTheDataAlone) {
    const fs::path root = fs::path(::testing::TempDir()) / ("zk-game-folders-" + std::to_string(getpid()));
    const fs::path data = root / "share", saves = root / "home/zarukmoa";
    fs::create_directories(data);
    {
        HeadlessPlatform platform;
        Game game(platform, GameFolders(data.string(), saves.string()));
        EXPECT_EQ(game.scenarioDir(), data.string() + "/Scenario/Master");

        game.world().startNewGame(0);
        ASSERT_TRUE(game.saves().save(0));
        EXPECT_TRUE(fs::is_regular_file(saves / "Save/Save1.dat"));
        game.saves().refreshSummaries();
        EXPECT_FALSE(game.saves().summary(0).isEmpty());  // the title's slot list finds it there

        FileChooser chooser(game.screens());
        platform.queueFile("Save/Mine.dat");
        chooser.open(FileChooser::Purpose::Open);
        EXPECT_EQ(chooser.chosenPath(), (saves / "Save/Mine.dat").string());
    }
    EXPECT_EQ(fs::directory_iterator(data), fs::directory_iterator());  // nothing written beside the data
    fs::remove_all(root);
}

}  // namespace
}  // namespace zk
