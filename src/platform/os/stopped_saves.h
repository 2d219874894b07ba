#pragma once
#include <cstddef>
#include <filesystem>

namespace zk {

// The temporary files of saves that a crash or a power cut stopped are named after the file
// they were to replace, then this mark and six characters that make the name unique. The
// mark keeps a player's own "Save1.dat.backup" safe.
inline constexpr char kTemporaryMark[] = ".saving-";
inline constexpr size_t kUniqueChars = 6;

// Removes the stopped saves of the file at path.
void RemoveStoppedSaves(const std::filesystem::path& path);

}  // namespace zk
