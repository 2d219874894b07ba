#pragma once
#include <atomic>

namespace zk {

// Events that a signal handler or a system thread notes, and the frame loop's poll takes one
// at a time. Lock-free, as a signal handler may touch nothing else.
class PendingCount {
public:
    void note() { count_.fetch_add(1); }
    bool take() {
        int pending = count_.load();
        while (pending > 0)
            if (count_.compare_exchange_weak(pending, pending - 1)) return true;
        return false;
    }

private:
    static_assert(std::atomic<int>::is_always_lock_free);
    std::atomic<int> count_{0};
};

}  // namespace zk
