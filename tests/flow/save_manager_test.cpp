/*
 * Drives the save manager of a real test game against files on disk: saving, loading, export,
 * import, slot summaries and the save at the end of a game. The tests put the bytes of the played
 * world from SavedWorldTest into a slot or a chosen file, let the game act on them, and compare
 * the file or the running game with what it should hold. The running game has a world apart from
 * the fixture's own, so changes to one do not reach the other. Slots are counted from 0.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/file_bytes.h"
#include "platform/os/durable_file.h"
#include "save_file_fixture.h"
#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using zk::testing::ClickButton;
using zk::testing::Shows;

// A real game in a program folder of its own, and a played world whose file the tests put
// where the game looks for it.
class SaveManagerTest : public SavedWorldTest {
protected:
    SaveManager& saves() { return t.game().saves(); }
    World& running() { return t.game().world(); }
    std::string slotPath(int slot) const { return t.programDir() + "/" + SaveManager::slotFile(slot); }

    void put(const std::string& path, const std::vector<uint8_t>& bytes) {
        zk::testing::WriteFile(path, std::string(bytes.begin(), bytes.end()));
    }
    std::vector<uint8_t> contents(const std::string& path) const {
        std::vector<uint8_t> bytes;
        // The limit leaves room for 100 bytes more than a whole save, so that a file grown a
        // little too long can still be seen to differ.
        ReadFileBytes(path, kSaveFileSize + 100, bytes);
        return bytes;
    }
    // Everything of the running game a file would hold, with its sound settings.
    std::vector<uint8_t> snapshot() {
        // The running game goes through the same writer as a save, so comparing two snapshots
        // covers everything a file would hold and not just a few chosen fields.
        StoredSettings switches;
        switches.values = {t.game().sound().musicSetting(), t.game().sound().effectsSetting(),
                           t.game().sound().mouseSetting()};
        return WriteSavedGame(running(), switches);
    }
    // The played world loaded from slot 2 (autosave on) and on the map for the player's orders.
    void playSlotTwoAtOrders() {
        put(slotPath(2), file());
        ASSERT_TRUE(saves().load(2));
        t.game().scenes().requestScene(Scene::WorldMap);
        t.finishTransition();
        t.game().menuLayer().value = Layer::Screen;
    }
    size_t filesIn(const std::string& folder) const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
    }

    zk::testing::TestGame t;
};

TEST_F(SaveManagerTest, SavingCreatesTheSaveFolderAndWritesACompleteFile) {
    ASSERT_FALSE(fs::exists(t.programDir() + "/Save"));
    running().startNewGame(2);
    ASSERT_TRUE(saves().save(2));
    EXPECT_EQ(fs::file_size(slotPath(2)), kSaveFileSize);
    EXPECT_EQ(running().campaign.saveCount, 1);
    EXPECT_EQ(filesIn(t.programDir() + "/Save"), 1u);
}

TEST_F(SaveManagerTest, ALoadedGameSavedAgainDiffersOnlyInItsSaveCount) {
    const std::vector<uint8_t> original = file();
    put(slotPath(0), original);
    ASSERT_TRUE(saves().load(0));
    EXPECT_EQ(t.game().sound().musicSetting(), 0);
    EXPECT_EQ(t.game().sound().effectsSetting(), 1);
    EXPECT_EQ(running().generals.name(1), "アルス");

    // Slot 0 is used because the file's header already names it, which leaves the count as the
    // only difference: 18 in the file, 19 after the save.
    ASSERT_TRUE(saves().save(0));
    std::vector<uint8_t> expected = original;
    PutInt(expected, at::kSaveCount, IntAt(original, at::kSaveCount) + 1);
    EXPECT_EQ(contents(slotPath(0)), expected);
}

TEST_F(SaveManagerTest, TheSaveCountStopsAtTenThousand) {
    running().startNewGame(0);
    running().campaign.saveCount = 10000;
    ASSERT_TRUE(saves().save(0));
    EXPECT_EQ(running().campaign.saveCount, 10000);
}

TEST_F(SaveManagerTest, AnInterruptedSaveLeavesThePreviousFileWhole) {
    put(slotPath(1), file());
    ASSERT_TRUE(saves().load(1));
    // This save gives the slot a file written by the manager itself, whose bytes and count every
    // failed attempt below must leave as they are.
    ASSERT_TRUE(saves().save(1));
    const std::vector<uint8_t> before = contents(slotPath(1));
    const int count = running().campaign.saveCount;

    running().funds.set(7);
    // The writes break off before the first byte, in the middle, and one byte short of the end,
    // where a file is easiest to take for whole.
    for (size_t cut : {size_t{0}, size_t{1000}, kSaveFileSize - 1}) {
        SCOPED_TRACE(cut);
        saves().failWritesAfter(cut);
        EXPECT_FALSE(saves().save(1));
        EXPECT_EQ(contents(slotPath(1)), before);
        EXPECT_EQ(filesIn(t.programDir() + "/Save"), 1u);  // no half-written file left over
        EXPECT_EQ(running().campaign.saveCount, count);
    }
    saves().failWritesAfter(std::numeric_limits<size_t>::max());
    ASSERT_TRUE(saves().load(1));
    EXPECT_EQ(running().funds.get(), 12345);
}

#ifdef _WIN32
unsigned long RunningProcess() { return ::GetCurrentProcessId(); }
// The number of a process that has ended, not yet taken again; 0 if none could be started.
unsigned long EndedProcess() {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, so this has to be an array and not a pointer
    // to a literal.
    wchar_t command[] = L"cmd.exe /c exit";
    if (!::CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &start,
                          &process))
        return 0;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return process.dwProcessId;
}
#else
unsigned long RunningProcess() { return static_cast<unsigned long>(::getppid()); }
unsigned long EndedProcess() {
    const pid_t child = ::fork();
    // _exit ends the child without running the exit handlers or flushing the output buffers it
    // copied from the test. The parent has to wait for it, since an ended child keeps its process
    // number in use until then.
    if (child == 0) ::_exit(0);
    return child > 0 && ::waitpid(child, nullptr, 0) == child ? static_cast<unsigned long>(child) : 0;
}
#endif

TEST_F(SaveManagerTest, TheNextSaveClearsWhatAKilledSaveLeftButNotThePlayersFilesNorAnotherCopysSave) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a program under node starts no other process";
#endif
    const unsigned long ended = EndedProcess();
    ASSERT_NE(ended, 0u);
    const std::string slot = slotPath(2);
    const auto hoursAgo = [](int hours) { return fs::file_time_type::clock::now() - std::chrono::hours(hours); };
    // The name decides first and the age second. A writer's number settles the matter whatever the
    // age: the file of a dead writer goes even when fresh, that of a living one stays after five
    // hours. Without a number only the age is left, so a file two hours old goes and a fresh one
    // stays. Names that do not fit the pattern, such as one with 0 as the writer, stay however old
    // they are.
    const struct {
        std::string path;
        fs::file_time_type written;
        bool stays;
    } cases[] = {
        {slot + ".saving-" + std::to_string(ended) + "-a1B2c3", hoursAgo(0), false},            // its writer was killed
        {slot + ".saving-" + std::to_string(RunningProcess()) + "-a1B2c3", hoursAgo(5), true},  // a copy saving now
        {slot + ".saving-x1y2z3", hoursAgo(2), false},  // an older version's, which named no writer
        {slot + ".saving-x1y2z4", hoursAgo(0), true},   // and one such that may be under way
        {slot + ".backup", hoursAgo(2), true},
        {slot + ".saving-old", hoursAgo(2), true},
        {slot + ".saving-0-a1B2c3", hoursAgo(2), true},
        {slotPath(3) + ".saving-x1y2z3", hoursAgo(2), true},  // another slot's
    };
    for (const auto& c : cases) {
        put(c.path, std::vector<uint8_t>(500, 9));
        // Set only after the file is written, because writing sets the time to now.
        fs::last_write_time(c.path, c.written);
    }
    ASSERT_TRUE(saves().save(2));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), c.stays) << c.path;
    EXPECT_EQ(contents(slot).size(), kSaveFileSize);
}

TEST_F(SaveManagerTest, ASaveThatCannotBeWrittenFails) {
    // "Save" is a file, so the folder cannot be made.
    zk::testing::WriteFile(t.programDir() + "/Save", "not a folder");
    EXPECT_FALSE(saves().save(0));
    fs::remove(t.programDir() + "/Save");
    // The slot's name is taken by a folder with something in it.
    fs::create_directories(slotPath(3) + "/inside");
    // A file cannot replace a folder that is not empty, so the new save cannot take its name. The
    // one entry counted below is that folder, with no temporary file beside it.
    EXPECT_FALSE(saves().save(3));
    EXPECT_EQ(filesIn(t.programDir() + "/Save"), 1u);
    EXPECT_FALSE(saves().save(5));
    EXPECT_FALSE(saves().save(-1));
}

TEST_F(SaveManagerTest, DamagedFilesChangeNothingAndShowAsEmptySlots) {
    std::vector<std::vector<uint8_t>> damaged;
    std::vector<uint8_t> bytes = file();
    bytes.pop_back();
    damaged.push_back(bytes);
    bytes = file();
    bytes.push_back(0);
    damaged.push_back(bytes);
    bytes = file();
    PutInt(bytes, 0, 257);
    damaged.push_back(bytes);
    bytes = file();
    PutInt(bytes, at::kArmies + sizeof(Army) + 16, 293);
    damaged.push_back(bytes);

    running().startNewGame(4);
    // The played file has music off, so with it on here even a load that took over nothing but the
    // sound settings would change the snapshot.
    t.game().sound().setMusic(1);
    const std::vector<uint8_t> before = snapshot();
    for (const std::vector<uint8_t>& d : damaged) {
        put(slotPath(1), d);
        put(t.programDir() + "/chosen.dat", d);
        EXPECT_FALSE(saves().load(1));
        EXPECT_FALSE(saves().import(t.programDir() + "/chosen.dat"));
        EXPECT_EQ(snapshot(), before);
        saves().refreshSummaries();
        EXPECT_TRUE(saves().summary(1).isEmpty());
    }
    EXPECT_FALSE(saves().load(2));  // no file at all
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaveManagerTest, SummariesShowWhatTheSlotListsNeed) {
    put(slotPath(3), file());
    saves().refreshSummaries();
    const SaveSummary& s = saves().summary(3);
    EXPECT_EQ(s.version, 256);
    EXPECT_EQ(s.autosave, 1);
    EXPECT_EQ(TextOf(s.name), "アルス");
    EXPECT_EQ(s.level, 12);
    EXPECT_EQ(s.enemyLevel, 4);
    EXPECT_EQ(s.stage, 3);
    EXPECT_EQ(s.turn, 17);
    // Numbers outside the slots, here 5 and -1, give an empty summary just as a slot without a
    // file does.
    for (int slot : {0, 1, 2, 4, 5, -1}) EXPECT_TRUE(saves().summary(slot).isEmpty());

    EXPECT_TRUE(saves().deleteSlot(3));
    EXPECT_FALSE(fs::exists(slotPath(3)));
    EXPECT_FALSE(saves().deleteSlot(3));
    saves().refreshSummaries();
    EXPECT_TRUE(saves().summary(3).isEmpty());
}

TEST_F(SaveManagerTest, AnOrderlyEndOfAnAutosaveGameWritesItsSlot) {
    playSlotTwoAtOrders();
    // The answer is queued before the close is pushed, so it is already there when the game asks
    // whether to end.
    t.platform().queueAnswer(true);
    t.platform().push({InputKind::Close});
    t.runFrames(3);
    ASSERT_TRUE(t.loop().closed());
    EXPECT_FALSE(t.loop().endSaveFailed());
    std::vector<uint8_t> expected = file();
    PutInt(expected, at::kSaveCount, IntAt(expected, at::kSaveCount) + 1);
    PutInt(expected, at::kSaveSlot, 2);  // the game now belongs to the slot it came from
    EXPECT_EQ(contents(slotPath(2)), expected);
}

TEST_F(SaveManagerTest, AFailedSaveAtAnOrderlyEndIsSaidAndThePlayerMayGoBackOrEndAnyway) {
    playSlotTwoAtOrders();
    saves().failWritesAfter(1000);  // a full disk
    // Used twice, since the player first goes back and then ends the game. Each time the close is
    // confirmed, the save fails, and the message appears instead of the game ending at once.
    const auto endTheGame = [&] {
        t.platform().queueAnswer(true);
        t.platform().push({InputKind::Close});
        t.runFrames(3);
        EXPECT_TRUE(Shows(t, "セーブに失敗しました。"));
    };
    endTheGame();
    EXPECT_FALSE(t.loop().closed());
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    EXPECT_FALSE(t.loop().closed()) << "back to the game, to try again";
    EXPECT_EQ(t.game().menuLayer().value, Layer::Screen);
    EXPECT_EQ(contents(slotPath(2)), file()) << "the slot keeps its last good file";

    endTheGame();
    ASSERT_TRUE(ClickButton(t, "はい"));
    EXPECT_TRUE(t.loop().closed());
    EXPECT_TRUE(t.loop().endSaveFailed());
    EXPECT_EQ(contents(slotPath(2)), file());
}

TEST(ExportName, DatIsAppendedUnlessTheExtensionBeginsWithIt) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/home/p/game", "/home/p/game.dat"},         {"/home/p/game.dat", "/home/p/game.dat"},
        {"/home/p/game.DAT", "/home/p/game.DAT.dat"}, {"/home/p/game.data", "/home/p/game.data"},
        {"/home/p/game.txt", "/home/p/game.txt.dat"}, {"/home/p.dat/game", "/home/p.dat/game.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveManager::exportFileName(c.chosen), c.written) << c.chosen;
}

TEST_F(SaveManagerTest, ExportAndImportUseUtf8PathsAndRefuseAutosaveGames) {
    // Game text is Shift-JIS, but the names the player picks in the file dialog are UTF-8.
    const std::u8string folder = u8"/エクスポート";
    const std::string base = t.programDir() + std::string(folder.begin(), folder.end());
    // Built from char8_t, the path is read as UTF-8 whatever the system's narrow encoding is; on
    // Windows a plain string would go through the code page.
    fs::create_directories(fs::path(std::u8string(base.begin(), base.end())));
    const std::u8string leaf = u8"/ゲーム";
    const std::string chosen = base + std::string(leaf.begin(), leaf.end());

    put(slotPath(0), file());
    ASSERT_TRUE(saves().load(0));  // an autosave game, which a slot may hold
    // Autosave is turned off before the export, because import refuses a file that has it on.
    running().campaign.autosave = 0;
    ASSERT_TRUE(saves().exportTo(chosen));
    const std::string written = chosen + ".dat";
    EXPECT_EQ(contents(written).size(), kSaveFileSize);

    // A new game in between makes sure that the 12345 below can only come from the imported file.
    // The -1 says that an imported game belongs to no slot.
    running().startNewGame(2);
    ASSERT_TRUE(saves().import(written));
    EXPECT_EQ(running().campaign.saveSlot, -1);
    EXPECT_EQ(running().funds.get(), 12345);

    // The same game with autosave on may not come in through a chosen file.
    put(t.programDir() + "/auto.dat", file());
    running().startNewGame(2);
    const std::vector<uint8_t> before = snapshot();
    EXPECT_FALSE(saves().import(t.programDir() + "/auto.dat"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(saves().import(t.programDir() + "/missing.dat"));
}

}  // namespace
}  // namespace zk::test
