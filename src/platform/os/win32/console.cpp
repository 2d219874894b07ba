#include "platform/os/console.h"

#include <windows.h>

#include <cstdio>

namespace zk {
namespace {

// A standard handle the parent passed on (a file, a pipe or its console), which wins over
// the console: a script's redirection stays in force.
bool Inherited(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// The game is a windowed program, which Windows starts without a console; from a command
// prompt, the options that print (--help, --headless, the automatic player) print there.
void ConnectConsole() {
    const bool out = Inherited(STD_OUTPUT_HANDLE);
    const bool err = Inherited(STD_ERROR_HANDLE);
    if ((out && err) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace zk
