/*
 * Picks the first candidate folder that has Scenario/Master inside, and lists the places searched
 * in vain.
 */
#include <algorithm>
#include <system_error>

#include "core/utf8_path.h"
#include "platform/os/program_dir.h"

namespace zk {

namespace {

std::filesystem::path DataFolderOf(const std::filesystem::path& folder) { return folder / "Scenario" / "Master"; }

}  // namespace

bool HoldsGameData(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be examined counts as false instead of throwing.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(DataFolderOf(folder), error);
}

std::optional<std::filesystem::path> FirstWithGameData(const std::vector<std::filesystem::path>& folders,
                                                       std::vector<std::string>& looked) {
    for (const std::filesystem::path& folder : folders) {
        // Joined as it is, an empty path would mean Scenario/Master under the current directory.
        if (folder.empty()) continue;
        if (HoldsGameData(folder)) return folder;
        const std::string place = Utf8FromPath(DataFolderOf(folder).lexically_normal());
        // Normalized paths let "a/./b" and "a/b" count as one place.
        if (std::find(looked.begin(), looked.end(), place) == looked.end()) looked.push_back(place);
    }
    return std::nullopt;
}

}  // namespace zk
