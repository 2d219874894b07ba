#include "platform/os/durable_file.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/os/stopped_saves.h"

namespace zk {
namespace {

bool WriteAll(HANDLE file, std::span<const uint8_t> bytes, size_t failAfter) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (done >= failAfter) return false;
        const size_t chunk = std::min({bytes.size() - done, failAfter - done, size_t{1} << 30});
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, static_cast<DWORD>(chunk), &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// A new file of a name no other file has: the unique characters come from the process, the
// time and a counter, and the system refuses a name that is taken, so the next one is tried.
HANDLE CreateTemporary(const std::wstring& stem, std::wstring& name) {
    static unsigned counter = 0;
    static constexpr wchar_t kDigits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long long seed = ::GetCurrentProcessId() * 1000003ull + ::GetTickCount64() * 7919ull + ++counter;
        name = stem;
        for (size_t i = 0; i < kUniqueChars; ++i, seed /= 36) name += kDigits[seed % 36];
        const HANDLE file =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool ReplaceFileSafely(const std::filesystem::path& path, std::span<const uint8_t> bytes, size_t failAfter) {
    RemoveStoppedSaves(path);
    std::wstring temporary;
    const HANDLE file = CreateTemporary(TemporaryStem(path).native(), temporary);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = WriteAll(file, bytes, failAfter) && ::FlushFileBuffers(file);
    ok = ::CloseHandle(file) && ok;
    // Write-through: the call returns once the new name has reached the disk.
    ok = ok && ::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace zk
