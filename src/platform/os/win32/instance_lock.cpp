#include "platform/os/instance_lock.h"

#include <windows.h>

namespace zk {

namespace {

constexpr wchar_t kName[] = L"ザルクモア戦記";  // the mutex's, and the window class's

}  // namespace

// A mutex of the game's name in the user's session; the system closes it with the process.
InstanceLock::InstanceLock(std::vector<std::string> /*places*/) {
    const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, kName);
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

// A player who starts the game again looks for it: its window comes to the front, restored
// if it was minimised. The copy just started may hand the foreground on, being the one the
// player started last.
bool InstanceLock::callRunningCopy() const {
    const HWND window = ::FindWindowW(kName, nullptr);
    if (window == nullptr) return false;
    if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
    ::SetForegroundWindow(window);
    return true;
}

}  // namespace zk
