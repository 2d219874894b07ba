#include "platform/os/console.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "core/utf8_path.h"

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

void TellWhyTheGameCannotStart(const std::string& why) {
    if (Inherited(STD_ERROR_HANDLE) || ::GetConsoleWindow() != nullptr) {
        std::fprintf(stderr, "zarukmoa: %s\n", why.c_str());
        return;
    }
    // A path's text converts from UTF-8 to the system's wide text, whatever it says.
    ::MessageBoxW(nullptr, PathFromUtf8(why).c_str(), L"zarukmoa", MB_OK | MB_ICONERROR);
}

}  // namespace zk
