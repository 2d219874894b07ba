/*
 * Picks the folder to run from: the current one if it has a "Scenario" folder, else the
 * executable's if that has one, else the current one after all.
 */
#include "platform/os/program_dir.h"

#include <filesystem>

namespace zk {

std::string FindProgramDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (!error && fs::is_directory(current / "Scenario", error)) return current.string();
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error && argv0 != nullptr) exe = fs::absolute(argv0, error);
    if (!exe.empty() && fs::is_directory(exe.parent_path() / "Scenario", error)) return exe.parent_path().string();
    return current.string();
}

}  // namespace zk
