#include "platform/os/stopped_saves.h"

#include <system_error>

namespace zk {

void RemoveStoppedSaves(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // Compared in the system's own spelling of names, so that no name is lost in conversion.
    const fs::path::string_type prefix = path.filename().native() + fs::path(kTemporaryMark).native();
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path::string_type name = it->path().filename().native();
        std::error_code ignored;
        if (name.size() == prefix.size() + kUniqueChars && name.starts_with(prefix) && it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

}  // namespace zk
