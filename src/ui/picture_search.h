#pragma once
// Finding the face and flag pictures players put beside the game.
#include <cstddef>
#include <string>
#include <vector>

namespace zk {

struct FoundPicture {
    std::string path;  // where to read it
    std::string name;  // base name and extension as the game knows it (Shift-JIS)
};

// Entries, files and folders, the search looks at in all: far more than any player's pictures,
// and a folder of a million files is not listed whole for the first hundred pictures in it.
inline constexpr size_t kMostEntriesLooked = 10000;

// The picture files of a folder and its sub-folders, at most limit of them, depth first with
// the entries of each folder in bytewise name order (so every system finds them in the same
// order), from the first mostEntries entries the system lists. A file counts when its extension
// starts with ".bmp" in any case and its base name is at most 10 bytes; names that have no
// Shift-JIS spelling, or that would not fit a general's 14-byte picture name, are passed over.
std::vector<FoundPicture> FindPictureFiles(const std::string& folder, size_t limit,
                                           size_t mostEntries = kMostEntriesLooked);

}  // namespace zk
