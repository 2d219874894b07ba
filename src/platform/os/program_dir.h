#pragma once
#include <filesystem>
#include <string>

#include "platform/game_folders.h"

namespace zk {

// What decides where the game's data and saves are.
struct FolderClues {
    std::string current;      // the current folder
    std::string programDir;   // the executable's folder
    std::string xdgDataHome;  // $XDG_DATA_HOME as set; empty when unset
    std::string home;         // the user's home folder
};

// The data is the first folder with a "Scenario" in it: the current folder (the players' and
// tests' way), the executable's own folder (a launcher that starts the game elsewhere), then
// the share folder installed with the program (../share/games/zarukmoa from it). Data of a
// build or an unzipped copy keeps its saves beside it; installed data is shared and not the
// player's to write, so its saves go to the user's data folder, $XDG_DATA_HOME/zarukmoa
// (~/.local/share/zarukmoa when that is unset or not absolute). With no data anywhere both
// are the current folder.
GameFolders ChooseGameFolders(const FolderClues& clues);

// Whether the folder holds the game's data: a "Scenario" folder.
bool HoldsGameData(const std::filesystem::path& folder);

// The folders for this process, from its current folder, executable and environment.
GameFolders FindGameFolders(const char* argv0);

}  // namespace zk
