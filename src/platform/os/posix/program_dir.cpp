/*
 * Settles where the game finds its data and where it keeps its saves and settings. FindGameFolders
 * gathers the clues from the process and its environment, and ChooseGameFolders decides from those
 * clues and what lies on the disk, without reading the environment itself. SettingsFilePath goes
 * its own way and shares only HomeFolder with them.
 */
#include "platform/os/program_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zk {
namespace {

namespace fs = std::filesystem;

// With no absolute XDG value, a home of /home/me gives /home/me/.local/share/zarukmoa; with no
// home either, the current folder takes its place.
std::string UserSaveFolder(const FolderClues& clues) {
    // Relative values are to be ignored, as the desktop's base directory rules say.
    const fs::path dataHome = fs::path(clues.xdgDataHome).is_absolute() ? fs::path(clues.xdgDataHome)
                              : clues.home.empty()                      ? fs::path(clues.current)
                                                                        : fs::path(clues.home) / ".local/share";
    return (dataHome / "zarukmoa").string();
}

// An unset or empty HOME falls back on the user's entry in the password database; the result is
// empty when that fails too.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

FoundFolders ChooseGameFolders(const FolderClues& clues) {
    // A program in /usr/bin gives /usr/share/games/zarukmoa; the normalising works on the text
    // alone and follows no links.
    const fs::path installed = clues.programDir.empty()
                                   ? fs::path()
                                   : (fs::path(clues.programDir) / "../share/games/zarukmoa").lexically_normal();
    FoundFolders found;
    const std::optional<fs::path> data =
        FirstWithGameData({fs::path(clues.current), fs::path(clues.programDir), installed}, found.looked);
    if (!data) return found;
    found.looked.clear();
    // The paths are compared as text, so a current folder spelled like the installed one also
    // sends its saves to the user's folder.
    if (*data == installed)
        found.folders.emplace(installed.string(), UserSaveFolder(clues));
    else
        found.folders.emplace(data->string());
    return found;
}

FoundFolders FindGameFolders(const char* argv0) {
    std::error_code error;
    FolderClues clues;
    clues.current = fs::current_path(error).string();
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error && argv0 != nullptr) exe = fs::absolute(argv0, error);
    clues.programDir = exe.parent_path().string();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    clues.xdgDataHome = dataHome != nullptr ? dataHome : "";
    clues.home = HomeFolder();
    return ChooseGameFolders(clues);
}

fs::path SettingsFilePath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    fs::path folder = configHome != nullptr ? fs::path(configHome) : fs::path();
    // An empty path is not absolute, so an unset variable comes this way as well.
    if (!folder.is_absolute()) {
        const std::string home = HomeFolder();
        if (home.empty()) return {};
        folder = fs::path(home) / ".config";
    }
    return folder / "zarukmoa" / "settings.ini";
}

}  // namespace zk
