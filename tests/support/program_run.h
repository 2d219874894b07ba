#pragma once
// Runs the game's program as a player or a tool runs it, and keeps what it said.
#include <string>

namespace zk::testing {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs the program without a display, environment being more of env's arguments; started in
// folder when one is given, and then the program of that folder unless another is named.
Outcome RunGame(const std::string& arguments, const std::string& environment = "", const std::string& folder = "",
                const std::string& program = "./zarukmoa");

}  // namespace zk::testing
