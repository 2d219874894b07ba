/*
 * Signal handlers only add to one of three counters, and the game's polling takes the notes out
 * later, in ordinary code. WatchSignals installs the handler; StopWatchingSignals gives the
 * signals their default action back.
 */
#include "platform/sdl/stop_signals.h"

#include <csignal>

#include "platform/pending_count.h"

namespace zk {

namespace {

// There is one game per process.
PendingCount interrupts;
PendingCount terminations;
PendingCount showRequests;

void noteSignal(int signal) {
    if (signal == SIGINT) interrupts.note();
    if (signal == SIGTERM || signal == SIGHUP) terminations.note();
    if (signal == SIGUSR1) showRequests.note();
}

constexpr int kWatched[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1};

}  // namespace

void WatchSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // A system call the signal breaks into is resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kWatched) sigaction(signal, &action, nullptr);
}

void StopWatchingSignals() {
    for (const int signal : kWatched) std::signal(signal, SIG_DFL);
}

bool TakeSignal(InputKind& kind) {
    // An end nobody can be asked about comes before a question.
    if (terminations.take()) {
        kind = InputKind::Terminate;
        return true;
    }
    if (interrupts.take()) {
        kind = InputKind::Interrupt;
        return true;
    }
    return false;
}

// Empties the counter, so three requests waiting together give a single true.
bool TakeShowRequest() {
    bool any = false;
    while (showRequests.take()) any = true;
    return any;
}

}  // namespace zk
