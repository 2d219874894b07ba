#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zk {

// Players may put anything under the game's folders, a folder where a picture belongs say,
// so every file the game reads goes through these: anything but a readable regular file
// counts as missing, and nothing throws.

// The whole file, if it holds at most limit bytes; a larger one is refused by its size, unread.
bool ReadFileBytes(const std::string& path, size_t limit, std::vector<unsigned char>& out);
// Its first count bytes, or all of it when shorter.
bool ReadFileStart(const std::string& path, size_t count, std::vector<unsigned char>& out);
// A regular file that can be opened and holds 1 to limit bytes, told by its size before any
// byte of it is read.
bool IsReadableFile(const std::string& path, size_t limit);

// Writes the whole file, or fails: a full disk or a failing write takes away what was
// written, so no torn file is left where a whole one was asked for.
bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace zk
