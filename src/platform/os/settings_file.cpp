#include "platform/os/settings_file.h"

#include <string>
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

Settings SettingsFile::load() {
    if (read_) return *read_;
    read_.emplace();
    if (path_.empty()) return *read_;
    const std::string name = Utf8FromPath(path_);
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) return *read_;
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadFileBytes(name, kLargestFile, bytes))
        why = "it cannot be read, or is larger than a settings file";
    else
        ParseSettings(std::string(bytes.begin(), bytes.end()), *read_, why);
    if (why.empty()) return *read_;
    std::fprintf(complaints_, "zarukmoa: the settings file %s is damaged (%s); the game starts with the defaults\n",
                 name.c_str(), why.c_str());
    save(*read_);
    return *read_;
}

bool SettingsFile::save(const Settings& settings) {
    read_ = settings;
    if (path_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const std::string text = SettingsText(settings);
    const bool saved = ReplaceFileSafely(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!saved)
        std::fprintf(complaints_, "zarukmoa: the settings cannot be written to %s\n", Utf8FromPath(path_).c_str());
    return saved;
}

}  // namespace zk
