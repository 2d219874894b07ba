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

namespace zk {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, so that a game running on this machine holds none of its locks.
fs::path ScratchFolder(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path LockFile(const fs::path& dir) { return dir / ("zarukmoa-" + std::to_string(::getuid()) + ".lock"); }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls until the condition holds, for at most a minute: a loaded machine running sanitized
// builds may take long to start a program, and nothing here is timed.
template <typename Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 6000; ++i) {
        if (condition()) return true;
        ::usleep(10000);
    }
    return false;
}

// The game as a player starts it, in its window, with what it says on the terminal kept.
class WindowedCopy {
public:
    WindowedCopy(const fs::path& lockDir, const fs::path& log) : lockDir_(lockDir) {
        const std::string program = fs::absolute("zarukmoa").string();
        pid_ = ::fork();
        if (pid_ != 0) return;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::dup2(out, STDERR_FILENO) < 0) ::_exit(127);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_RUNTIME_DIR", lockDir.c_str(), 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ~WindowedCopy() {
        if (status_ != kRunning) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    WindowedCopy(const WindowedCopy&) = delete;
    WindowedCopy& operator=(const WindowedCopy&) = delete;

    pid_t pid() const { return pid_; }
    // The copy holds the lock, has its window and runs its frames: it wrote its process id.
    bool announced() {
        return Eventually([&] { return running() && ReadAll(LockFile(lockDir_)) == std::to_string(pid_) + "\n"; });
    }
    bool running() {
        if (status_ == kRunning && ::waitpid(pid_, &status_, WNOHANG) == 0) status_ = kRunning;
        return status_ == kRunning;
    }
    // The exit status once the copy ended by itself; -1 while it runs, -2 if a signal killed it.
    int ended() {
        Eventually([&] { return !running(); });
        if (running()) return -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -2;
    }
    // Sends the signal and waits until the copy took it: two of a kind sent at once would
    // reach it as one.
    bool signal(int number) {
        if (::kill(pid_, number) != 0) return false;
        const unsigned long long bit = 1ULL << (number - 1);
        return Eventually([&] { return (pending("ShdPnd") & bit) == 0 && (pending("SigPnd") & bit) == 0; });
    }
    // The processes the copy started: a question must never be one.
    std::string children() const {
        return ReadAll("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
    }

private:
    static constexpr int kRunning = -1;
    // The copy's signals of one kind waiting to be taken, from the system's view of it.
    unsigned long long pending(const std::string& kind) const {
        std::istringstream status(ReadAll("/proc/" + std::to_string(pid_) + "/status"));
        for (std::string line; std::getline(status, line);)
            if (line.rfind(kind + ":", 0) == 0) return std::stoull(line.substr(kind.size() + 1), nullptr, 16);
        return 0;
    }
    fs::path lockDir_;
    pid_t pid_ = -1;
    int status_ = kRunning;
};

TEST(InstanceLock, OnlyOneCopyHoldsItUntilItEnds) {
    const std::string dir = ScratchFolder("zk-lock-held").string();
    {
        InstanceLock first({dir});
        ASSERT_TRUE(first.acquired());
        EXPECT_TRUE(first.notes().empty());
        InstanceLock second({dir});
        EXPECT_EQ(second.state(), InstanceLock::State::HeldByAnother);
    }
    InstanceLock again({dir});
    EXPECT_TRUE(again.acquired());
}

TEST(InstanceLock, APlaceThatCannotHoldTheLockIsNoSignOfAnotherCopy) {
    const fs::path dir = ScratchFolder("zk-lock-places");
    const fs::path good = dir / "good";
    fs::create_directories(good);
    const struct {
        const char* name;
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
             fs::create_directories(LockFile(dir / "folder"));
             return dir / "folder";
         }},
        {"a link where the lock file should be",
         [&] {
             fs::create_directories(dir / "link");
             std::ofstream(dir / "target") << "x";
             fs::create_symlink(dir / "target", LockFile(dir / "link"));
             return dir / "link";
         }},
        {"a pipe where the lock file should be",
         [&] {
             fs::create_directories(dir / "pipe");
             ::mkfifo(LockFile(dir / "pipe").c_str(), 0600);
             return dir / "pipe";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = c.make().string();
        {
            InstanceLock lock({bad, good.string()});
            EXPECT_EQ(lock.state(), InstanceLock::State::Held);
            ASSERT_EQ(lock.notes().size(), 2u);
            EXPECT_NE(lock.notes()[0].find(bad), std::string::npos) << lock.notes()[0];
            EXPECT_NE(lock.notes()[1].find(good.string()), std::string::npos) << lock.notes()[1];
        }
        InstanceLock alone({bad});
        EXPECT_EQ(alone.state(), InstanceLock::State::Unavailable);
        EXPECT_NE(alone.notes().back().find("without"), std::string::npos);
    }
}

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
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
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
    WindowedCopy first(dir, dir / "first.txt");
    ASSERT_TRUE(first.announced()) << ReadAll(dir / "first.txt");
    const fs::path log = dir / "second.txt";
    const std::string command =
        "SDL_VIDEODRIVER=dummy XDG_RUNTIME_DIR=" + dir.string() + " ./zarukmoa 2> " + log.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string said = ReadAll(log);
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    EXPECT_NE(said.find("brought forward"), std::string::npos) << said;
    EXPECT_TRUE(first.running()) << "the call brings the window forward and ends nothing";
    ::kill(first.pid(), SIGTERM);
    EXPECT_EQ(first.ended(), 0);
}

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
        EXPECT_EQ(asking.children(), "") << "a question is no process of its own";
        ::kill(asking.pid(), SIGKILL);
        EXPECT_EQ(asking.ended(), -2);
    }
    WindowedCopy next(dir, dir / "next.txt");
    EXPECT_TRUE(next.announced()) << "the next start runs: " << ReadAll(dir / "next.txt");
    ::kill(next.pid(), SIGTERM);
    EXPECT_EQ(next.ended(), 0);
}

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
