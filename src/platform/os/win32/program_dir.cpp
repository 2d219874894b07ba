#include "platform/os/program_dir.h"

#include <shlobj.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "core/utf8_path.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// The uninstaller's name, as the installer (packaging/windows/zarukmoa.nsi) writes it.
constexpr wchar_t kUninstaller[] = L"uninstall.exe";

fs::path ProgramFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) return fs::path(name.substr(0, length)).parent_path();
        name.resize(name.size() * 2);
    }
}

// Whether the game may write its Save folder here: a program unzipped into the user's own
// folders may, one under Program Files may not.
bool Writable(const fs::path& folder) {
    const fs::path probe = folder / L"zarukmoa-write-test.tmp";
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

// %APPDATA%\zarukmoa, or fallback where the system names no such folder.
fs::path UserSaveFolder(const fs::path& fallback) {
    PWSTR appData = nullptr;
    fs::path folder = fallback;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &appData) == S_OK)
        folder = fs::path(appData) / L"zarukmoa";
    ::CoTaskMemFree(appData);
    return folder;
}

// A copy the installer put in place (its uninstaller lies beside it) belongs to the installer,
// which replaces its files on an update and removes them on an uninstall, though the player
// may write there.
bool Installed(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / kUninstaller, error);
}

}  // namespace

// The data is the first folder with a "Scenario/Master" in it: the current folder, then the
// program's own. Its saves go beside it when that folder is writable and not an installed copy,
// else to %APPDATA%\zarukmoa.
FoundFolders FindGameFolders(const char* /*argv0*/) {
    std::error_code error;
    FoundFolders found;
    const std::optional<fs::path> data = FirstWithGameData({fs::current_path(error), ProgramFolder()}, found.looked);
    if (!data) return found;
    found.looked.clear();
    const bool beside = Writable(*data) && !Installed(*data);
    found.folders.emplace(Utf8FromPath(*data), Utf8FromPath(beside ? *data : UserSaveFolder(*data)));
    return found;
}

fs::path SettingsFilePath() {
    const fs::path folder = UserSaveFolder({});
    return folder.empty() ? fs::path() : folder / L"settings.ini";
}

}  // namespace zk
