/*
 * Recognises a data folder without throwing; an empty path would otherwise test the current
 * folder.
 */
#include "platform/os/program_dir.h"

#include <system_error>

namespace zk {

bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder / "Scenario", error);
}

}  // namespace zk
