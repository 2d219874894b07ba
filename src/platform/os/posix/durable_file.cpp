#include "platform/os/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/os/stopped_saves.h"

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

// A new file gets the permissions any program's new file would, not mkstemp's private ones.
mode_t NewFileMode() {
#ifdef __EMSCRIPTEN__
    // emscripten's umask is a stored value that masks nothing and starts at 0777, which would
    // make a save that the browser keeps unreadable after a reload.
    return 0644;
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
#endif
}

}  // namespace

bool ReplaceFileSafely(const std::filesystem::path& path, std::span<const uint8_t> bytes, size_t failAfter) {
    RemoveStoppedSaves(path);
    std::string temporary = TemporaryStem(path).string() + std::string(kUniqueChars, 'X');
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
