#include "platform/sdl/stop_signals.h"

#include <atomic>
#include <csignal>

namespace zk {

namespace {

// A signal handler may only touch lock-free atomics, and there is one game per process.
std::atomic<int> interrupts{0};
std::atomic<int> terminations{0};
std::atomic<int> showRequests{0};
static_assert(std::atomic<int>::is_always_lock_free);

void noteSignal(int signal) {
    if (signal == SIGINT) interrupts.fetch_add(1);
    if (signal == SIGTERM || signal == SIGHUP) terminations.fetch_add(1);
    if (signal == SIGUSR1) showRequests.fetch_add(1);
}

constexpr int kWatched[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1};

bool takeOne(std::atomic<int>& count) {
    int pending = count.load();
    while (pending > 0)
        if (count.compare_exchange_weak(pending, pending - 1)) return true;
    return false;
}

}  // namespace

void WatchSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kWatched) sigaction(signal, &action, nullptr);
}

void StopWatchingSignals() {
    for (const int signal : kWatched) std::signal(signal, SIG_DFL);
}

bool TakeSignal(InputKind& kind) {
    // An end nobody can be asked about comes before a question.
    if (takeOne(terminations)) {
        kind = InputKind::Terminate;
        return true;
    }
    if (takeOne(interrupts)) {
        kind = InputKind::Interrupt;
        return true;
    }
    return false;
}

bool TakeShowRequest() {
    bool any = false;
    while (takeOne(showRequests)) any = true;
    return any;
}

}  // namespace zk
