#include "core/file_bytes.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/utf8_path.h"

namespace zk {

namespace {

// The size of a regular file, or nothing for anything else.
bool regularFileSize(const std::filesystem::path& name, uintmax_t& size) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) return false;
    size = std::filesystem::file_size(name, error);
    return !error;
}

// Reads up to count bytes; with wholeOnly, fails unless that was the whole file. A file that
// says it is larger is refused unread: a player's gigabyte where a picture belongs would cost
// seconds to read for nothing.
bool read(const std::string& path, size_t count, bool wholeOnly, std::vector<unsigned char>& out) {
    const std::filesystem::path name = PathFromUtf8(path);
    uintmax_t size = 0;
    if (!regularFileSize(name, size) || (wholeOnly && size > count)) return false;
    std::ifstream file(name, std::ios::binary);
    if (!file) return false;
    std::vector<unsigned char> bytes;
    char chunk[65536];
    while (bytes.size() < count) {
        const size_t want = std::min(sizeof chunk, count - bytes.size());
        file.read(chunk, static_cast<std::streamsize>(want));
        const size_t got = static_cast<size_t>(file.gcount());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want) break;
    }
    if (file.bad()) return false;
    if (wholeOnly && bytes.size() == count && file.peek() != std::ifstream::traits_type::eof()) return false;
    out = std::move(bytes);
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, size_t limit, std::vector<unsigned char>& out) {
    return read(path, limit, true, out);
}

bool ReadFileStart(const std::string& path, size_t count, std::vector<unsigned char>& out) {
    return read(path, count, false, out);
}

bool IsReadableFile(const std::string& path, size_t limit) {
    uintmax_t size = 0;
    if (!regularFileSize(PathFromUtf8(path), size) || size == 0 || size > limit) return false;
    std::vector<unsigned char> first;
    return ReadFileStart(path, 1, first) && !first.empty();
}

bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::filesystem::path name = PathFromUtf8(path);
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file) return true;
    // Only a plain file is ours to take away; a device that refused the bytes stays.
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) std::filesystem::remove(name, error);
    return false;
}

}  // namespace zk
