#include "platform/os/process_id.h"

#include <windows.h>

namespace zk {

unsigned long long ThisProcessId() { return ::GetCurrentProcessId(); }

bool ProcessRuns(unsigned long long id) {
    if (id == 0 || id > MAXDWORD) return false;
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return ::GetLastError() == ERROR_ACCESS_DENIED;
    // An ended process lives on as a handle while anyone holds one; it is signalled then.
    const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return runs;
}

}  // namespace zk
