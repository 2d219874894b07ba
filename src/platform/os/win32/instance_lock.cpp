#include "platform/os/instance_lock.h"

#include <windows.h>

namespace zk {

// A mutex of the game's name in the user's session; the system closes it with the process.
InstanceLock::InstanceLock(std::vector<std::string> /*places*/) {
    const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, L"ザルクモア戦記");
    if (mutex == nullptr) {
        notes_.emplace_back("no single-copy mutex could be made: the game runs without it");
        return;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        state_ = State::HeldByAnother;
        return;
    }
    handle_ = reinterpret_cast<intptr_t>(mutex);
    state_ = State::Held;
}

InstanceLock::~InstanceLock() {
    if (state_ != State::Held) return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}

void InstanceLock::announce() {}

bool InstanceLock::callRunningCopy() const { return false; }

}  // namespace zk
