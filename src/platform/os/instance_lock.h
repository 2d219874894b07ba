#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// Lets one copy of the game run per user: a lock that the system releases when the process
// ends, however it ends (an exclusive lock on a file in the user's runtime folder, or a
// named mutex of the user's session). A lock that cannot be had at all is no sign of
// another copy: the game then runs without it and says so.
class InstanceLock {
public:
    enum class State {
        Held,           // this copy is the one
        HeldByAnother,  // another copy runs
        Unavailable,    // no place could hold the lock: this copy runs without one
    };

    // Where the lock is a file, places are the folders tried in turn; by default
    // $XDG_RUNTIME_DIR, then the system's temporary folder.
    explicit InstanceLock(std::vector<std::string> places = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    bool acquired() const { return state_ == State::Held; }
    // What the player is told on the terminal: each place that could not hold the lock and
    // why, and where it went instead. Empty when the first place served.
    const std::vector<std::string>& notes() const { return notes_; }

private:
    State state_ = State::Unavailable;
    intptr_t handle_ = -1;  // the system's own: a file descriptor or a mutex handle
    std::vector<std::string> notes_;
};

}  // namespace zk
