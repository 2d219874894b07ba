/*
 * Reads and writes the settings text as one whole file for KeptSettings, which it serves through
 * three overrides. An empty path means there is no place for settings, and both reading and
 * writing then return false.
 */
#include "platform/os/settings_file.h"

#include <system_error>
#include <vector>

#include "core/file_bytes.h"
#include "core/utf8_path.h"
#include "platform/os/durable_file.h"

namespace zk {

namespace {

// Far more than the game ever writes; anything larger is not its file.
constexpr size_t kLargestFile = size_t{64} * 1024;

}  // namespace

bool SettingsFile::readText(std::string& text, std::string& why) {
    std::error_code error;
    // A missing file is no complaint: false comes back with why left as it was.
    if (path_.empty() || !std::filesystem::exists(path_, error)) return false;
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(Utf8FromPath(path_), kLargestFile, bytes)) {
        why = "it cannot be read, or is larger than a settings file";
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool SettingsFile::writeText(const std::string& text) {
    if (path_.empty()) return false;
    std::error_code error;
    // The error is not looked at, since without the folder the write below fails and reports it.
    std::filesystem::create_directories(path_.parent_path(), error);
    return ReplaceFileSafely(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string SettingsFile::where() const { return "the settings file " + Utf8FromPath(path_); }

}  // namespace zk
