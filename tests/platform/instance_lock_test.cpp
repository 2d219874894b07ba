// One copy of the game at a time: the lock, a second copy, a copy killed while it asks, and
// the signals that end a copy. The program runs on SDL's dummy drivers, a window that exists
// only in memory, with its lock in a folder of the test's own.
#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "windowed_copy.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using testing::Eventually;
using testing::ReadAll;
using testing::ScratchFolder;
using testing::WindowedCopy;

// The name carries the user's number, such as zarukmoa-1000.lock for user 1000. It must match the
// name the program uses, since the tests below put obstacles at this very path.
fs::path LockFile(const fs::path& dir) { return dir / ("zarukmoa-" + std::to_string(::getuid()) + ".lock"); }

// Both locks live in one process, and the second must still be refused. A lock that belongs to the
// process as a whole, like fcntl's F_SETLK, would let it through.
TEST(InstanceLock, OnlyOneCopyHoldsItUntilItEnds) {
    const std::string dir = ScratchFolder("zk-lock-held").string();
    {
        InstanceLock first({dir});
        ASSERT_TRUE(first.acquired());
        EXPECT_TRUE(first.notes().empty());
        InstanceLock second({dir});
        EXPECT_EQ(second.state(), InstanceLock::State::HeldByAnother);
    }
    // Leaving the block destroyed the first lock, which must be enough to free the place for a new
    // one in the same process.
    InstanceLock again({dir});
    EXPECT_TRUE(again.acquired());
}

// Three outcomes are kept apart: Held, HeldByAnother and Unavailable. An obstacle must never pass
// for another copy, or the game would refuse to start with no other copy running.
TEST(InstanceLock, APlaceThatCannotHoldTheLockIsNoSignOfAnotherCopy) {
    const fs::path dir = ScratchFolder("zk-lock-places");
    const fs::path good = dir / "good";
    fs::create_directories(good);
    const struct {
        const char* name;
        // A function, so that each obstacle is made only when its own case comes up.
        std::function<fs::path()> make;  // the place that cannot hold the lock
    } cases[] = {
        {"a missing folder", [&] { return dir / "missing"; }},
        {"a file where the folder should be",
         [&] {
             std::ofstream(dir / "file") << "x";
             return dir / "file";
         }},
        {"a folder where the lock file should be",
         [&] {
             // The whole path is created as folders, so the last one bears the lock file's name.
             fs::create_directories(LockFile(dir / "folder"));
             return dir / "folder";
         }},
        {"a link where the lock file should be",
         [&] {
             fs::create_directories(dir / "link");
             std::ofstream(dir / "target") << "x";
             // The link leads to a file that could be opened and locked, so only a look at the
             // link itself turns this place down.
             fs::create_symlink(dir / "target", LockFile(dir / "link"));
             return dir / "link";
         }},
        {"a pipe where the lock file should be",
         [&] {
             // Opening a pipe for reading or writing alone normally waits for the other end, so a
             // lock that opened it that way would hang the test here.
             fs::create_directories(dir / "pipe");
             ::mkfifo(LockFile(dir / "pipe").c_str(), 0600);
             return dir / "pipe";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = c.make().string();
        {
            // Places are tried in order: the first note names the one that failed, the second the
            // one taken instead. The block ends before the next case, which needs the good folder
            // free again.
            InstanceLock lock({bad, good.string()});
            EXPECT_EQ(lock.state(), InstanceLock::State::Held);
            ASSERT_EQ(lock.notes().size(), 2u);
            EXPECT_NE(lock.notes()[0].find(bad), std::string::npos) << lock.notes()[0];
            EXPECT_NE(lock.notes()[1].find(good.string()), std::string::npos) << lock.notes()[1];
        }
        // With nowhere else to go the state is Unavailable, and the last note says that the game
        // goes on without a lock.
        InstanceLock alone({bad});
        EXPECT_EQ(alone.state(), InstanceLock::State::Unavailable);
        EXPECT_NE(alone.notes().back().find("without"), std::string::npos);
    }
}

// The folder stays the test's own and only the file changes hands. Root may open any file, so a
// successful open proves nothing here and the owner has to be looked at.
TEST(InstanceLock, AnotherUsersFileIsNotTaken) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const fs::path dir = ScratchFolder("zk-lock-owner");
    std::ofstream(LockFile(dir)) << "";
    ASSERT_EQ(::chown(LockFile(dir).c_str(), 65534, 65534), 0);
    InstanceLock lock({dir.string()});
    EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
    EXPECT_NE(lock.notes().front().find("not a plain file of this user's"), std::string::npos);
}

TEST(InstanceLock, TheGameSaysWhereItsLockWentWhenTheRuntimeFolderFails) {
    const fs::path dir = ScratchFolder("zk-lock-fallback");
    std::ofstream(dir / "file") << "x";
    const struct {
        const char* name;
        std::string runtime;  // the XDG_RUNTIME_DIR setting, as env takes it
        // In the second case the lock's path would run through a plain file, which the system
        // refuses with this message.
        const char* said;
    } cases[] = {
        {"unset", "-u XDG_RUNTIME_DIR", "XDG_RUNTIME_DIR is not set"},
        {"a file", "XDG_RUNTIME_DIR=" + (dir / "file").string(), "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path log = dir / "err.txt";
        // No display: a copy that got past the lock stops at its window, with status 1.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + c.runtime +
                                    " TMPDIR=" + dir.string() + " ./zarukmoa 2> " + log.string();
        // SDL_VIDEODRIVER is cleared along with both displays, so that a dummy driver set outside
        // cannot give the program a window.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        // Status 1 tells this run from one stopped by the lock: a second copy ends with 0.
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string said = ReadAll(log);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("the single-copy lock is " + LockFile(dir).string() + " instead"), std::string::npos)
            << said;
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
    }
}

TEST(InstanceLock, ASecondCopySaysTheGameRunsAndCallsTheFirst) {
    const fs::path dir = ScratchFolder("zk-lock-second");
    // The first copy must have announced itself before the second starts, or the second might win
    // the lock and the roles would be swapped.
    WindowedCopy first(dir, dir / "first.txt");
    ASSERT_TRUE(first.announced()) << ReadAll(dir / "first.txt");
    const fs::path log = dir / "second.txt";
    // The same runtime folder leads the second copy to the same lock file.
    const std::string command =
        "SDL_VIDEODRIVER=dummy XDG_RUNTIME_DIR=" + dir.string() + " ./zarukmoa 2> " + log.string();
    // system waits for the second copy to end, so its log is complete when read.
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string said = ReadAll(log);
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    EXPECT_NE(said.find("brought forward"), std::string::npos) << said;
    EXPECT_TRUE(first.running()) << "the call brings the window forward and ends nothing";
    ::kill(first.pid(), SIGTERM);
    EXPECT_EQ(first.ended(), 0);
}

// SIGKILL leaves a copy no chance to tidy up. Its lock file may remain, so the next start must go
// by the lock and not by the file being there.
TEST(InstanceLock, ACopyKilledWhileItAsksNeverBlocksTheNextStart) {
    const fs::path dir = ScratchFolder("zk-lock-killed");
    {
        WindowedCopy asking(dir, dir / "first.txt");
        ASSERT_TRUE(asking.announced()) << ReadAll(dir / "first.txt");
        ::kill(asking.pid(), SIGINT);  // Ctrl+C: the close question, drawn by the game itself
        // The question is up within a frame or two. This wait gives it the time; the verdict
        // below holds whether the kill comes before the question or during it.
        ::usleep(200000);
        EXPECT_TRUE(asking.running());
        // A child process could outlive the kill and, with an inherited descriptor, go on holding
        // the lock.
        EXPECT_EQ(asking.children(), "") << "a question is no process of its own";
        ::kill(asking.pid(), SIGKILL);
        // A killed copy gives -2 here, where an ordinary end gives 0.
        EXPECT_EQ(asking.ended(), -2);
    }
    // The same folder as before, so this copy meets whatever the killed one left behind.
    WindowedCopy next(dir, dir / "next.txt");
    EXPECT_TRUE(next.announced()) << "the next start runs: " << ReadAll(dir / "next.txt");
    ::kill(next.pid(), SIGTERM);
    EXPECT_EQ(next.ended(), 0);
}

// One SIGTERM or SIGHUP is enough, while the first Ctrl+C only raises the close question and the
// second ends the game. Each way must count as an ordinary end with status 0.
TEST(InstanceLock, SignalsToTheProcessAloneEndTheGame) {
    const struct {
        const char* name;
        std::vector<int> signals;
    } cases[] = {
        {"SIGTERM", {SIGTERM}},
        {"SIGHUP", {SIGHUP}},
        {"two Ctrl+C", {SIGINT, SIGINT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ScratchFolder("zk-lock-signals");
        WindowedCopy copy(dir, dir / "err.txt");
        ASSERT_TRUE(copy.announced()) << ReadAll(dir / "err.txt");
        for (const int signal : c.signals) EXPECT_TRUE(copy.signal(signal));
        EXPECT_EQ(copy.ended(), 0) << ReadAll(dir / "err.txt");
    }
}

}  // namespace
}  // namespace zk
