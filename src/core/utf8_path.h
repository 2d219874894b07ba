#pragma once
#include <filesystem>
#include <string>

namespace zk {

// The game keeps every file name as UTF-8 text. A path made straight from a narrow string
// reads it in the system's own narrow encoding, which on some systems is a legacy code page,
// so names always cross into and out of paths through these.
inline std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace zk
