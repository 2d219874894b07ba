/*
 * Keeps one running copy of the game per user with an exclusive flock on a small file that stays
 * open while the lock is held. The constructor tries folders in turn and settles on Held,
 * HeldByAnother or Unavailable, leaving a line in notes_ for each place it passes over. The holder
 * then writes its process id with announce(); a later copy reads that id in its constructor, so
 * that callRunningCopy() can signal the holder.
 */
#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zk {

namespace {

// Reads errno, so it has to run before another call, such as close(), can change it.
std::string Reason() { return std::strerror(errno); }

std::vector<std::string> DefaultPlaces(std::vector<std::string>& notes) {
    std::vector<std::string> places;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0')
        places.emplace_back(runtime);
    else
        notes.emplace_back("XDG_RUNTIME_DIR is not set, so the single-copy lock cannot go there");
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    places.push_back(error ? "/tmp" : temporary.string());
    return places;
}

// The process id the holder wrote into the lock file, 0 if none.
long long AnnouncedCopy(int fd) {
    char text[24] = {};
    // One byte stays zero after the read, so strtoll stops inside the buffer.
    const ssize_t length = pread(fd, text, sizeof text - 1, 0);
    if (length <= 0) return 0;
    char* end = nullptr;
    const long long pid = std::strtoll(text, &end, 10);
    // Text without digits gives 0, as do 0, 1 and negative numbers, which kill() would take for
    // init or process groups; "4242\n" gives 4242.
    return end != text && pid > 1 ? pid : 0;
}

}  // namespace

InstanceLock::InstanceLock(std::vector<std::string> places) {
    if (places.empty()) places = DefaultPlaces(notes_);
    for (const std::string& place : places) {
        const std::string path = place + "/zarukmoa-" + std::to_string(getuid()) + ".lock";
        // Never through a link, and only a plain file of this user's: the lock's place may be
        // a folder anyone writes.
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0) {
            notes_.push_back("cannot open the lock file " + path + ": " + Reason());
            continue;
        }
        struct stat file {};
        if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != getuid()) {
            close(fd);
            notes_.push_back("the lock file " + path + " is not a plain file of this user's");
            continue;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            handle_ = fd;
            state_ = State::Held;
            if (!notes_.empty()) notes_.push_back("the single-copy lock is " + path + " instead");
            return;
        }
        if (errno == EWOULDBLOCK) {
            // Stays 0 while the holder has not announced itself yet.
            runningCopy_ = AnnouncedCopy(fd);
            close(fd);
            state_ = State::HeldByAnother;
            return;
        }
        notes_.push_back("cannot lock " + path + ": " + Reason());
        close(fd);
    }
    state_ = State::Unavailable;
    notes_.emplace_back("no place holds the single-copy lock: the game runs without it");
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor gives up the lock; the file stays for the next start.
    if (state_ == State::Held) close(static_cast<int>(handle_));
}

void InstanceLock::announce() {
    if (state_ != State::Held) return;
    const int fd = static_cast<int>(handle_);
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0) return;
    // Half a number could name another process: then none is announced.
    if (pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) && ftruncate(fd, 0) != 0) return;
}

bool InstanceLock::callRunningCopy() const {
    if (state_ != State::HeldByAnother || runningCopy_ == 0) return false;
    // SIGUSR1 ends a process that neither handles nor ignores it, so the holder has to be ready
    // for it before it calls announce().
    return kill(static_cast<pid_t>(runningCopy_), SIGUSR1) == 0;
}

}  // namespace zk
