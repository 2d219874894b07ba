#pragma once
#include <string>
#include <utility>

namespace zk {

// The two folders a running game works in: the one whose "Scenario/Master" it reads, and the
// one whose "Save" it keeps the player's games in.
struct GameFolders {
    // A build or an unzipped copy keeps its saves beside its data.
    GameFolders(std::string folder) : data(folder), saves(std::move(folder)) {}
    GameFolders(std::string dataFolder, std::string saveFolder)
        : data(std::move(dataFolder)), saves(std::move(saveFolder)) {}

    std::string data;   // holds "Scenario/Master"
    std::string saves;  // holds "Save"; relative paths of the player's files count from here
};

}  // namespace zk
