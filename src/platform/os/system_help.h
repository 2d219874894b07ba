#pragma once

namespace zk {

// What the program's --help says of the system it runs on, each a paragraph of lines that fit
// an 80-column console: the window, and where the game's files are (as program_dir.h
// chooses them).
extern const char kWindowHelp[];
extern const char kFoldersHelp[];

}  // namespace zk
