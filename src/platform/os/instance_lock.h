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

    // Lets a later copy find this one; call once this copy can answer the call below (where
    // the lock is a file, once SIGUSR1 is taken: a later copy sends it).
    void announce();
    // Asks the copy that holds the lock to bring its window forward; false when it cannot be
    // reached.
    bool callRunningCopy() const;

private:
    State state_ = State::Unavailable;
    intptr_t handle_ = -1;       // the system's own: a file descriptor or a mutex handle
    long long runningCopy_ = 0;  // the holder's process id, where one was announced
    std::vector<std::string> notes_;
};

}  // namespace zk
