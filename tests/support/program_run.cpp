/*
 * Runs the game through a shell with its output sent to two temporary files, then reads both back
 * and deletes them.
 */
#include "support/program_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zk::testing {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

Outcome RunGame(const std::string& arguments, const std::string& environment, const std::string& folder,
                const std::string& program) {
    // Files of this process's own: the tests run side by side.
    const std::string out = ::testing::TempDir() + "/zk-" + std::to_string(getpid()) + "-out.txt";
    const std::string err = ::testing::TempDir() + "/zk-" + std::to_string(getpid()) + "-err.txt";
    // Nothing is quoted, so arguments and environment can each hold several words, which the shell
    // splits at the spaces.
    const std::string command = (folder.empty() ? "" : "cd " + folder + " && ") + "env -u DISPLAY -u WAYLAND_DISPLAY " +
                                environment + " " + program + " " + arguments + " > " + out + " 2> " + err;
    const int raw = std::system(command.c_str());
    // A status of -1 means the shell itself did not exit normally. Both files are read here,
    // before they are removed.
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return outcome;
}

}  // namespace zk::testing
