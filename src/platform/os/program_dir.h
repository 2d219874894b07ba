#pragma once
#include <string>

namespace zk {

// The folder the game reads its data from and keeps its saves in: the current folder, as
// players of the original layout expect, unless it has no "Scenario" folder; then the
// executable's own folder, so a launcher that starts the game elsewhere still works.
std::string FindProgramDir(const char* argv0);

}  // namespace zk
