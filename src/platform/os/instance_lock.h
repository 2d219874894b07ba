#pragma once
#include <cstdint>
#include <string>

namespace zk {

// Lets one copy of the game run per user: a lock that the system releases when the process
// ends, however it ends (an exclusive lock on a file in the user's runtime folder, or a
// named mutex of the user's session).
class InstanceLock {
public:
    // Where the lock is a file, dir names its folder; it defaults to $XDG_RUNTIME_DIR, else
    // the system's temporary folder.
    explicit InstanceLock(const std::string& dir = "");
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another copy holds the lock; on Windows that copy's window has then been
    // brought to the front.
    bool acquired() const { return held_; }

private:
    bool held_ = false;
    intptr_t handle_ = -1;  // the system's own: a file descriptor or a mutex handle
};

}  // namespace zk
