#include <system_error>

#include "platform/os/program_dir.h"

namespace zk {

bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder / "Scenario", error);
}

}  // namespace zk
