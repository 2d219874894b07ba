#pragma once
// The game started as a player starts it, in a window on SDL's dummy drivers (one that exists
// only in memory), for the tests of what the program does as a whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zk::testing {

namespace fs = std::filesystem;

// A folder of the test's own, so that a game running on this machine holds none of its locks.
inline fs::path ScratchFolder(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::string ReadAll(const fs::path& path) {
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

// The game as a player starts it, in its window, with what it says on the terminal kept, its
// lock and its settings in the test's folder.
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
        ::setenv("XDG_CONFIG_HOME", lockDir.c_str(), 1);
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
        const fs::path lock = lockDir_ / ("zarukmoa-" + std::to_string(::getuid()) + ".lock");
        return Eventually([&] { return running() && ReadAll(lock) == std::to_string(pid_) + "\n"; });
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

}  // namespace zk::testing
