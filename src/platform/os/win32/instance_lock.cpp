#include "platform/os/instance_lock.h"

#include <windows.h>

namespace zk {

namespace {

constexpr wchar_t kName[] = L"ザルクモア戦記";  // the mutex's, and the window class's

// A player who starts the game again looks for it: its window comes to the front, restored
// if it was minimised. The copy just started may hand the foreground on, being the one the
// player started last.
void BringRunningCopyForward() {
    const HWND window = ::FindWindowW(kName, nullptr);
    if (window == nullptr) return;
    if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
    ::SetForegroundWindow(window);
}

}  // namespace

// A mutex of the game's name in the user's session; the system closes it with the process.
InstanceLock::InstanceLock(const std::string& /*dir*/) {
    const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, kName);
    if (mutex == nullptr) return;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        BringRunningCopyForward();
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
