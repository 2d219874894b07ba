// Players may replace anything under Scenario/Master and Save; whatever stands where a file
// belongs, the game carries on as if the file were missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/image_file.h"
#include "support/bytes_read.h"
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

// A gigabyte where a picture, a piece of music or a sound belongs (sparse files, which take
// no room on the disk) is refused by its size, unread, even when it starts as a good file.
TEST(PlayerFiles, FilesOverTheirLimitAreRefusedByTheirSizeUnread) {
    TestGame t;
    const std::filesystem::path master = t.game().scenarioDir();
    Canvas picture(48, 48);
    picture.fill(Rgb(200, 0, 0));
    std::filesystem::create_directories(master / "Back");
    std::filesystem::create_directories(master / "Face");
    for (const char* name : {"Back/Ending.img", "Face/Big.bmp", "Face/Small.bmp"})
        ASSERT_TRUE(SavePictureFile(picture, (master / name).string()));
    testing::WriteFile((master / "Midi/Ending.mid").string(), "MThd");
    testing::WriteFile((master / "Wave/Lclick.wav").string(), "RIFF");
    for (const char* name : {"Back/Ending.img", "Face/Big.bmp", "Midi/Ending.mid", "Wave/Lclick.wav"})
        std::filesystem::resize_file(master / name, 1ull << 30);
    General& commander = *t.game().world().generals.find(1);
    commander.maxHp = 40;
    General& second = *t.game().world().generals.find(2);
    second.maxHp = 40;
    std::copy_n("Big.bmp", 8, commander.face.begin());
    std::copy_n("Small.bmp", 10, second.face.begin());

    const long long before = testing::BytesReadSoFar();
    t.game().sound().openSounds();
    t.game().sprites().pictures().loadPictures(master.string());
    t.game().scenes().requestScene(Scene::Ending);
    t.finishTransition();
    t.runFrames();
    const long long read = testing::BytesReadSoFar() - before;

    EXPECT_FALSE(t.audio().effectOpen(1));
    EXPECT_EQ(t.audio().openPiece(), "");
    EXPECT_EQ(t.game().backBuffer().pixel(20, 460), 0u) << "a black background";
    EXPECT_EQ(t.game().sprites().pictures().faceOf(1), nullptr);
    EXPECT_NE(t.game().sprites().pictures().faceOf(2), nullptr) << "a face within the limit loads";
    if (before >= 0) {
        EXPECT_LT(read, 1 << 20) << "bytes read";
    }
}

}  // namespace
}  // namespace zk
