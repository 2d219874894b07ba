#include "platform/os/stopped_saves.h"

#include <string>
#include <system_error>

#include "platform/os/process_id.h"

namespace zk {

namespace {

namespace fs = std::filesystem;
using Name = fs::path::string_type;

// Older versions wrote their saves without naming the writer; a save takes a moment, so a
// file of theirs this old was stopped.
constexpr auto kOldestUnnamedWriter = std::chrono::minutes(10);

// What a temporary name tells after the mark: the writer's number and the unique characters,
// or the unique characters alone (0 then) in the older names.
bool ReadTemporaryName(const Name& rest, unsigned long long& writer) {
    writer = 0;
    if (rest.size() == kUniqueChars) return true;
    constexpr size_t kMostDigits = 10;
    if (rest.size() < kUniqueChars + 2 || rest.size() > kUniqueChars + 1 + kMostDigits) return false;
    const size_t dash = rest.size() - kUniqueChars - 1;
    if (rest[dash] != '-') return false;
    for (size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return false;
        writer = writer * 10 + static_cast<unsigned long long>(rest[i] - '0');
    }
    return writer != 0;
}

bool Stopped(const fs::directory_entry& entry, unsigned long long writer) {
    if (writer != 0) return !ProcessRuns(writer);
    std::error_code error;
    const fs::file_time_type written = entry.last_write_time(error);
    return !error && fs::file_time_type::clock::now() - written > kOldestUnnamedWriter;
}

}  // namespace

fs::path TemporaryStem(const fs::path& path) {
    return fs::path(path.native() + fs::path(kTemporaryMark).native() +
                    fs::path(std::to_string(ThisProcessId()) + "-").native());
}

void RemoveStoppedSaves(const fs::path& path) {
    // Compared in the system's own spelling of names, so that no name is lost in conversion.
    const Name prefix = path.filename().native() + fs::path(kTemporaryMark).native();
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const Name name = it->path().filename().native();
        unsigned long long writer = 0;
        std::error_code ignored;
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            ReadTemporaryName(name.substr(prefix.size()), writer) && it->is_regular_file(ignored) &&
            Stopped(*it, writer))
            fs::remove(it->path(), ignored);
    }
}

}  // namespace zk
