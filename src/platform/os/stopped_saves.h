#pragma once
#include <cstddef>
#include <filesystem>

namespace zk {

// The temporary file of a save is named after the file it is to replace, then this mark, the
// writing process's id, a dash and six characters that make the name unique, as in
// "Save1.dat.saving-4242-a1B2c3". The mark keeps a player's own "Save1.dat.backup" safe; the
// id tells whether the writer still runs, so that a copy of the game never takes away the
// file another copy is writing into the same folder.
inline constexpr char kTemporaryMark[] = ".saving-";
inline constexpr size_t kUniqueChars = 6;

// The temporary name of a save of the file at path, as this process writes it, up to its
// unique characters.
std::filesystem::path TemporaryStem(const std::filesystem::path& path);

// Removes what saves of the file at path left when a crash or a power cut stopped them: the
// files of writers that no longer run, and those of older versions of the game, which named
// no writer, once they are older than any save takes.
void RemoveStoppedSaves(const std::filesystem::path& path);

}  // namespace zk
