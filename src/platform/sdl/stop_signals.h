#pragma once
#include "platform/platform.h"

namespace zk {

// The system's signals, noted by their handlers and handed to the game by the platform's
// poll: SIGINT (Ctrl+C) as Interrupt, SIGTERM and SIGHUP (kill, logout, shutdown) as
// Terminate. SIGUSR1 is a second copy of the game asking this one to show its window.
void WatchSignals();
void StopWatchingSignals();
// The next signal not yet handed on, one per call; false when none waits.
bool TakeSignal(InputKind& kind);
bool TakeShowRequest();

}  // namespace zk
