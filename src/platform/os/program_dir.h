#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_folders.h"

namespace zk {

// What decides where the game's data and saves are.
struct FolderClues {
    std::string current;      // the current folder
    std::string programDir;   // the executable's folder
    std::string xdgDataHome;  // $XDG_DATA_HOME as set; empty when unset
    std::string home;         // the user's home folder
};

// The game's folders, or none when no folder it looks in holds its data; then looked lists
// the data folders it tried, in order, to tell the player.
struct FoundFolders {
    std::optional<GameFolders> folders;
    std::vector<std::string> looked;
};

// The data is the first folder with a "Scenario/Master" in it: the current folder (the players'
// and tests' way), the executable's own folder (a launcher that starts the game elsewhere), then
// the share folder installed with the program (../share/games/zarukmoa from it). Data of a
// build or an unzipped copy keeps its saves beside it; installed data is shared and not the
// player's to write, so its saves go to the user's data folder, $XDG_DATA_HOME/zarukmoa
// (~/.local/share/zarukmoa when that is unset or not absolute).
FoundFolders ChooseGameFolders(const FolderClues& clues);

// Whether the folder holds the game's data: a "Scenario/Master" folder.
bool HoldsGameData(const std::filesystem::path& folder);

// Looks for the data in each folder in turn, noting every place tried; the first that holds
// it, or none.
std::optional<std::filesystem::path> FirstWithGameData(const std::vector<std::filesystem::path>& folders,
                                                       std::vector<std::string>& looked);

// The folders for this process, from its current folder, executable and environment.
FoundFolders FindGameFolders(const char* argv0);

// Where this user's settings file lies: $XDG_CONFIG_HOME/zarukmoa/settings.ini on Linux
// (~/.config when that is unset or not absolute), %APPDATA%\zarukmoa\settings.ini on Windows.
// Empty when the system names no such folder.
std::filesystem::path SettingsFilePath();

}  // namespace zk
