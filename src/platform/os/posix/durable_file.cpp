#include "flow/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

namespace zk {
namespace {

bool WriteAll(int fd, std::span<const uint8_t> bytes, size_t failAfter) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (done >= failAfter) return false;
        const size_t chunk = std::min(bytes.size() - done, failAfter - done);
        const ssize_t written = ::write(fd, bytes.data() + done, chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// The new name of a file lasts a power cut only once its folder has been flushed as well.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary files of saves that a crash or a power cut stopped: the file's name, this
// mark and mkstemp's six characters. The mark keeps a player's own "Save1.dat.backup" safe.
constexpr char kTemporaryMark[] = ".saving-";
constexpr size_t kUniqueChars = 6;

void RemoveStoppedSaves(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string prefix = path.filename().string() + kTemporaryMark;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name.size() == prefix.size() + kUniqueChars && name.starts_with(prefix) && it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

// A new file gets the permissions any program's new file would, not mkstemp's private ones.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, size_t failAfter) {
    RemoveStoppedSaves(path);
    std::string temporary = path.string() + kTemporaryMark + std::string(kUniqueChars, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, NewFileMode()) == 0;
    ok = ok && WriteAll(fd, bytes, failAfter) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace zk
