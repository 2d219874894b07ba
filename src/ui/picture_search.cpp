#include "ui/picture_search.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/file_name.h"
#include "core/sjis.h"
#include "core/utf8_path.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxBaseName = 10;
constexpr size_t kMaxPictureName = 14;  // what a general's face or flag field holds

// The game's spelling of a file name, or empty when the file does not qualify.
std::string pictureName(const std::string& utf8) {
    const std::string name = Utf8ToSjis(utf8);
    if (SjisToUtf8(name) != utf8 || name.size() > kMaxPictureName) return {};
    const size_t dot = name.rfind('.');
    if (dot > kMaxBaseName) return {};  // no extension (npos) too
    return ExtensionStartsWith(name, ".bmp") ? name : std::string{};
}

// The folder's entries in bytewise name order, as many as the search may still look at.
std::vector<fs::directory_entry> sortedEntries(const fs::path& folder, size_t& entriesLeft) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end && entriesLeft > 0; it.increment(error)) {
        entries.push_back(*it);
        --entriesLeft;
    }
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().native() < b.path().filename().native();
    });
    return entries;
}

void search(const fs::path& folder, size_t limit, size_t& entriesLeft, std::vector<FoundPicture>& found) {
    for (const fs::directory_entry& entry : sortedEntries(folder, entriesLeft)) {
        if (found.size() >= limit) return;
        std::error_code error;
        // Linked folders are not followed, so a link back up the tree cannot loop.
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            search(entry.path(), limit, entriesLeft, found);
        } else if (entry.is_regular_file(error)) {
            std::string name = pictureName(Utf8FromPath(entry.path().filename()));
            if (!name.empty()) found.push_back({Utf8FromPath(entry.path()), std::move(name)});
        }
    }
}

}  // namespace

std::vector<FoundPicture> FindPictureFiles(const std::string& folder, size_t limit, size_t mostEntries) {
    std::vector<FoundPicture> found;
    search(PathFromUtf8(folder), limit, mostEntries, found);
    return found;
}

}  // namespace zk
