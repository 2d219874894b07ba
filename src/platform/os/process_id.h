#pragma once

namespace zk {

// The system's number of this process.
unsigned long long ThisProcessId();

// Whether a process of that number runs, as far as this process can tell: one of another
// user, which may not be asked more, counts as running.
bool ProcessRuns(unsigned long long id);

}  // namespace zk
