// Players may replace anything under Scenario/Master and Save; whatever stands where a file
// belongs, the game carries on as if the file were missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;

TEST(PlayerFiles, FoldersWherePicturesMusicEffectsAndSavesBelongCountAsMissing) {
    TestGame t;
    const std::filesystem::path master = t.game().scenarioDir();
    for (const char* entry : {"Back/Ending.img", "Midi/Ending.mid", "Wave/Lclick.wav"})
        std::filesystem::create_directories(master / entry);
    const std::filesystem::path save = std::filesystem::path(t.programDir()) / "Save/Save1.dat";
    std::filesystem::create_directories(save);
    t.game().sound().openSounds();
    EXPECT_FALSE(t.audio().effectOpen(1));

    t.game().backBuffer().fill(Rgb(255, 255, 255));
    t.game().scenes().requestScene(Scene::Ending);
    t.finishTransition();
    t.runFrames();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Ending);
    // Beside the bonus panel the ending shows nothing but its background.
    EXPECT_EQ(t.game().backBuffer().pixel(20, 460), 0u) << "a black background";
    EXPECT_EQ(t.audio().openPiece(), "") << "silence";

    EXPECT_EQ(t.game().saves().deleteSlot(0), 0);
    EXPECT_TRUE(std::filesystem::is_directory(save)) << "a folder is not a save to delete";
}

}  // namespace
}  // namespace zk
