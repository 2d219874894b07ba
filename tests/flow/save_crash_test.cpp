// The program killed in the middle of saving, again and again: every slot file must stay the
// complete file it was before the save or become the complete new one, and load.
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
pid_t StartSaving(const fs::path& folder, const fs::path& logPath) {
    const std::string program = fs::absolute("zarukmoa").string();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log < 0 || ::chdir(folder.c_str()) != 0 || ::dup2(log, STDOUT_FILENO) < 0) ::_exit(127);
    ::execl(program.c_str(), program.c_str(), "--headless", "--save-loop", "5000", static_cast<char*>(nullptr));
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

TEST(SaveCrash, AKilledSaveLeavesEverySlotWholeOldOrWholeNew) {
    // A folder of this run's own: two builds' tests running at once must not share slots.
    const fs::path folder = fs::path(::testing::TempDir()) / ("zk-save-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The game takes its data from the folder it starts in when that has a Scenario folder.
    fs::create_directory_symlink(fs::absolute("Scenario"), folder / "Scenario");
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

}  // namespace
}  // namespace zk
