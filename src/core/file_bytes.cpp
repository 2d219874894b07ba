#include "core/file_bytes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zk {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads up to count bytes; with wholeOnly, fails unless that was the whole file.
bool read(const std::string& path, size_t count, bool wholeOnly, std::vector<unsigned char>& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    while (bytes.size() < count) {
        const size_t want = std::min(sizeof chunk, count - bytes.size());
        const size_t got = std::fread(chunk, 1, want, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want) break;
    }
    if (std::ferror(file.get())) return false;
    if (wholeOnly && bytes.size() == count && std::fgetc(file.get()) != EOF) return false;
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
    std::vector<unsigned char> first;
    std::error_code error;
    if (!ReadFileStart(path, 1, first) || first.empty()) return false;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size <= limit;
}

}  // namespace zk
