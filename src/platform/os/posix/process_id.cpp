#include "platform/os/process_id.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace zk {

unsigned long long ThisProcessId() { return static_cast<unsigned long long>(::getpid()); }

bool ProcessRuns(unsigned long long id) {
    // 0 and the numbers beyond a pid would signal whole groups, or nothing at all.
    if (id == 0 || id > INT_MAX) return false;
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace zk
