#pragma once
// Whole-file reads and writes for the save files, such that a failed or interrupted save
// never costs the player the file that was there before.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace zk {

// Writes the bytes to a temporary file in the same folder, has them reach the disk, and only
// then gives it the file's name, replacing the old file. On any failure the temporary file
// is removed, the old file is untouched and the result is false. failAfter cuts the write
// off after that many bytes, as a full disk would. Temporary files that a crash left beside
// the file go first; those of another copy of the game, saving the same file now, stay.
bool ReplaceFileSafely(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       size_t failAfter = std::numeric_limits<size_t>::max());

}  // namespace zk
