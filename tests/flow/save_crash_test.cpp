// The program killed in the middle of saving, again and again, and two copies saving at once:
// every slot file must stay the complete file it was before the save or become the complete
// new one, and load.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/file_bytes.h"
#include "flow/save_file.h"
#include "flow/save_manager.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

constexpr int kNone = 0;  // no file, or no save under way

// What the program's log says: the number each slot's last finished save wrote, and the save
// under way when it was killed.
struct SaveLog {
    std::array<int, SaveManager::kSlotCount> saved{};
    int pendingSlot = -1;
    int pendingNumber = kNone;
    int finished = 0;
};

SaveLog ReadLog(const fs::path& path) {
    SaveLog log;
    std::ifstream in(path);
    std::string word;
    int slot = 0, number = 0;
    while (in >> word >> slot >> number) {
        const int s = slot - 1;
        if (word == "saving") {
            log.pendingSlot = s;
            log.pendingNumber = number;
        } else if (word == "saved" && s == log.pendingSlot && number == log.pendingNumber) {
            log.saved[static_cast<size_t>(s)] = number;
            log.pendingSlot = -1;
            ++log.finished;
        }
    }
    return log;
}

// Starts the program saving in a loop in the folder, its output going to the log.
pid_t StartSaving(const fs::path& folder, const fs::path& logPath, int saves = 5000) {
    const std::string program = fs::absolute("zarukmoa").string();
    const std::string count = std::to_string(saves);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log < 0 || ::chdir(folder.c_str()) != 0 || ::dup2(log, STDOUT_FILENO) < 0) ::_exit(127);
    ::execl(program.c_str(), program.c_str(), "--headless", "--save-loop", count.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// The money of a slot file that loads, kNone for a missing file, -1 for a damaged one.
int MoneyInFile(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return kNone;
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path.string(), kSaveFileSize, bytes) || bytes.size() != kSaveFileSize) return -1;
    const auto loaded = ReadSavedGame(bytes);
    return loaded ? loaded->world.funds.get() : -1;
}

// A program folder of this run's own (two builds' tests running at once must not share
// slots), whose data is the build's.
fs::path GameFolder(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("zk-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The game takes its data from the folder it starts in when that has a Scenario folder.
    fs::create_directory_symlink(fs::absolute("Scenario"), folder / "Scenario");
    return folder;
}

TEST(SaveCrash, AKilledSaveLeavesEverySlotWholeOldOrWholeNew) {
    const fs::path folder = GameFolder("save-crash");
    const fs::path logPath = folder / "log.txt";

    // Each run starts from a new game, so the money runs from 1 again: what a slot holds is
    // known from the runs before.
    std::array<int, SaveManager::kSlotCount> expected{};
    std::mt19937 random(20261215);
    const char* asked = std::getenv("ZK_SAVE_KILLS");
    const int kills = asked != nullptr ? std::max(1, std::atoi(asked)) : 40;
    int filesChecked = 0, filesLost = 0, killedMidSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        fs::remove(logPath);  // the last run's log would tell of saves this run has not made
        const pid_t pid = StartSaving(folder, logPath);
        ASSERT_GT(pid, 0);
        // Wait for some saves to finish, then a little more, so the kill lands anywhere in a save.
        // The bound only keeps a program that never saves from hanging the test: a loaded
        // machine may take many seconds to start one under the sanitizers.
        const int savesFirst = std::uniform_int_distribution<int>(1, 12)(random);
        for (int wait = 0; wait < 600000 && ReadLog(logPath).finished < savesFirst; ++wait) ::usleep(500);
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended before it was killed, status " << status;

        const SaveLog log = ReadLog(logPath);
        ASSERT_GT(log.finished + (log.pendingSlot >= 0), 0) << "the program never started saving";
        killedMidSave += log.pendingSlot >= 0;
        for (int s = 0; s < SaveManager::kSlotCount; ++s) {
            const size_t i = static_cast<size_t>(s);
            if (log.saved[i] != kNone) expected[i] = log.saved[i];
            const int found = MoneyInFile(folder / SaveManager::slotFile(s));
            const bool isNew = s == log.pendingSlot && found == log.pendingNumber;
            ++filesChecked;
            if (found != expected[i] && !isNew) {
                ++filesLost;
                ADD_FAILURE() << "slot " << s + 1 << ": money " << found << ", expected " << expected[i]
                              << (s == log.pendingSlot ? " or " + std::to_string(log.pendingNumber) : "");
            }
            expected[i] = found;
        }
    }
    // Left-over temporary files of killed saves are cleared by the next save of their slot.
    int leftOver = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "Save"))
        leftOver += entry.path().extension() != ".dat";
    RecordProperty("kills", kills);
    RecordProperty("killedMidSave", killedMidSave);
    RecordProperty("filesChecked", filesChecked);
    RecordProperty("filesLost", filesLost);
    std::printf("%d kills (%d during a save), %d slot files checked, %d lost, %d temporary files left\n", kills,
                killedMidSave, filesChecked, filesLost, leftOver);
    EXPECT_EQ(filesLost, 0);
    EXPECT_LE(leftOver, SaveManager::kSlotCount);
    fs::remove_all(folder);
}

// Headless games take no lock, so two of them may save into one folder at once; neither may
// take away the file the other is writing.
TEST(SaveCrash, TwoCopiesSavingTheSameSlotsNeverBreakEachOthersSaves) {
    const fs::path folder = GameFolder("two-copies");
    // Each copy saves every slot a thousand times, both starting from slot 1.
    constexpr int kSaves = 1000 * SaveManager::kSlotCount;
    const std::array<pid_t, 2> copies = {StartSaving(folder, folder / "log1.txt", kSaves),
                                         StartSaving(folder, folder / "log2.txt", kSaves)};
    ASSERT_GT(copies[0], 0);
    ASSERT_GT(copies[1], 0);
    // While they save, every slot file is a whole game, or not there before its first save.
    int reads = 0, torn = 0;
    std::array<int, 2> status{};
    std::array<bool, 2> ended{};
    while (!ended[0] || !ended[1]) {
        for (int s = 0; s < SaveManager::kSlotCount; ++s, ++reads)
            torn += MoneyInFile(folder / SaveManager::slotFile(s)) < 0;
        for (size_t c = 0; c < copies.size(); ++c)
            if (!ended[c]) ended[c] = ::waitpid(copies[c], &status[c], WNOHANG) == copies[c];
    }
    for (size_t c = 0; c < copies.size(); ++c) {
        EXPECT_TRUE(WIFEXITED(status[c]) && WEXITSTATUS(status[c]) == 0)
            << "copy " << c + 1 << " failed a save, status " << status[c];
        EXPECT_EQ(ReadLog(folder / ("log" + std::to_string(c + 1) + ".txt")).finished, kSaves) << "copy " << c + 1;
    }
    std::printf("%d slot files read while two copies saved, %d torn\n", reads, torn);
    EXPECT_EQ(torn, 0);
    // Both copies ended with the same saves, and left nothing beside them.
    for (int s = 0; s < SaveManager::kSlotCount; ++s)
        EXPECT_EQ(MoneyInFile(folder / SaveManager::slotFile(s)), kSaves - SaveManager::kSlotCount + s + 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Save"), fs::directory_iterator{}),
              SaveManager::kSlotCount);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zk
