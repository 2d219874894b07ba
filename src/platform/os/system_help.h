#pragma once

namespace zk {

// What the program's --help says of the system it runs on, each a paragraph of lines that fit
// an 80-column console: the window, and where the game's files are (as program_dir.h
// chooses them).
struct SystemHelp {
    const char* window;
    const char* folders;
};
extern const SystemHelp kSystemHelp;
// The same in Japanese (Shift-JIS, as every text the game holds).
extern const SystemHelp kSystemHelpJapanese;

}  // namespace zk
