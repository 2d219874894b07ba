#pragma once
#include <string>

namespace zk {

// Lets one copy of the game run per user: an exclusive lock on a file in the user's runtime
// folder, released by the system when the process ends, however it ends.
class InstanceLock {
public:
    // dir defaults to $XDG_RUNTIME_DIR, else the system's temporary folder.
    explicit InstanceLock(const std::string& dir = "");
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another copy holds the lock.
    bool acquired() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace zk
