#include "platform/os/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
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

// The console a stream writes to, or null for a file or a pipe.
HANDLE ConsoleOf(FILE* stream) {
    const int fd = _fileno(stream);
    if (fd < 0) return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// How many of the bytes end with a whole UTF-8 character: a character cut off by the end of a
// read waits for the rest.
size_t WholeCharacters(const char* bytes, size_t size) {
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// The game prints UTF-8. A console shows bytes in its own code page, which is seldom UTF-8,
// so what goes to a console passes through a pipe to a thread that hands it over as wide
// text. Files and pipes get the UTF-8 bytes as they are.
struct ConsoleRelay {
    HANDLE console = nullptr;
    HANDLE pipe = nullptr;  // the end the thread reads
    HANDLE thread = nullptr;
    bool streams[2] = {false, false};  // stdout and stderr go through it
};
ConsoleRelay relay;

DWORD WINAPI RelayToConsole(void*) {
    std::string pending;
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(relay.pipe, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        pending.append(chunk, got);
        const size_t whole = WholeCharacters(pending.data(), pending.size());
        const int wide = ::MultiByteToWideChar(CP_UTF8, 0, pending.data(), static_cast<int>(whole), nullptr, 0);
        std::wstring text(static_cast<size_t>(wide), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, pending.data(), static_cast<int>(whole), text.data(), wide);
        DWORD written = 0;
        ::WriteConsoleW(relay.console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        pending.erase(0, whole);
    }
    return 0;
}

// At the end of the program everything printed reaches the console before the process goes.
void FinishRelay() {
    FILE* const streams[] = {stdout, stderr};
    for (int i = 0; i < 2; ++i) {
        if (!relay.streams[i]) continue;
        std::fflush(streams[i]);
        // Closing the streams' ends of the pipe ends the thread's reading.
        _close(_fileno(streams[i]));
    }
    ::WaitForSingleObject(relay.thread, 10000);
}

// Sends the streams that write to the console through the relay; both share one pipe, so
// their lines keep their order.
void RelayConsoleStreams() {
    FILE* const streams[] = {stdout, stderr};
    HANDLE console = nullptr;
    for (int i = 0; i < 2; ++i) {
        const HANDLE own = ConsoleOf(streams[i]);
        relay.streams[i] = own != nullptr;
        if (console == nullptr) console = own;
    }
    // A handle of the relay's own: the streams' go when their descriptors are replaced.
    const HANDLE process = ::GetCurrentProcess();
    if (console == nullptr ||
        !::DuplicateHandle(process, console, process, &relay.console, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&relay.pipe, &writeEnd, nullptr, 0)) return;
    relay.thread = ::CreateThread(nullptr, 0, RelayToConsole, nullptr, 0, nullptr);
    const int fd =
        relay.thread != nullptr ? _open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY | _O_BINARY) : -1;
    if (fd < 0) {
        // The streams keep writing to the console as bytes; the thread, if any, ends.
        ::CloseHandle(writeEnd);
        relay.streams[0] = relay.streams[1] = false;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (!relay.streams[i]) continue;
        std::fflush(streams[i]);
        _dup2(fd, _fileno(streams[i]));
        // Each print reaches the console as it is made, as a console's output does.
        std::setvbuf(streams[i], nullptr, _IONBF, 0);
    }
    _close(fd);
    std::atexit(FinishRelay);
}

}  // namespace

// The game is a windowed program, which Windows starts without a console; from a command
// prompt, the options that print (--help, --headless, the automatic player) print there.
// Its console twin has a console of its own.
void ConnectConsole() {
    const bool out = Inherited(STD_OUTPUT_HANDLE);
    const bool err = Inherited(STD_ERROR_HANDLE);
    if (!(out && err) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
    RelayConsoleStreams();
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
