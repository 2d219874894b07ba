#include "platform/os/instance_lock.h"

#include <windows.h>

namespace zk {

// A mutex of the game's name in the user's session; the system closes it with the process.
InstanceLock::InstanceLock(const std::string& /*dir*/) {
    const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, L"ザルクモア戦記");
    if (mutex == nullptr) return;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return;
    }
    handle_ = reinterpret_cast<intptr_t>(mutex);
    held_ = true;
}

InstanceLock::~InstanceLock() {
    if (!held_) return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}

}  // namespace zk
