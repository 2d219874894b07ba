#pragma once
#include <windows.h>

#include <filesystem>

#include "platform/platform.h"

namespace zk {

// The system's open and save dialogs for the game's files: owned by the game's window, in
// today's look (the manifest asks for it), starting in folder, offering the ".dat" files
// ("セーブファイル(*.dat)"). The open dialog takes only a file that exists; the save dialog
// gives a name typed without an extension ".dat" and asks before it names a file that exists.
// The current folder stays as it was.
SystemFileChoice RunFileDialog(HWND owner, bool saving, const std::filesystem::path& folder,
                               std::filesystem::path& chosen);

}  // namespace zk
