/*
 * Holds a non-blocking exclusive flock on a per-user file from construction to destruction; if
 * opening or locking fails, acquired() stays false.
 */
#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zk {

InstanceLock::InstanceLock(const std::string& dir) {
    std::string folder = dir;
    if (folder.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        folder = runtime && *runtime ? runtime : std::filesystem::temp_directory_path().string();
    }
    const std::string path = folder + "/zarukmoa-" + std::to_string(getuid()) + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return;
    }
    handle_ = fd;
    held_ = true;
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor releases the lock. The file stays, since removing it could let two
    // copies lock different files of one name.
    if (held_) close(static_cast<int>(handle_));
}

}  // namespace zk
