#include "platform/os/system_help.h"

namespace zk {

const char kWindowHelp[] =
    "The game opens its 640 x 480 window, enlarged in whole steps to the display's\n"
    "scaling. Started from a command prompt, zarukmoa-console.exe prints there and\n"
    "the prompt waits for its end and its exit status; zarukmoa.exe, started from\n"
    "a shortcut, has no console of its own.\n";

const char kFoldersHelp[] =
    "Files: the game reads its pictures, music and sounds from the first\n"
    "Scenario\\Master folder it finds: in the current folder, then beside the\n"
    "program; with none, it says where it looked and ends. Its saves go\n"
    "to Save beside that Scenario when the game may write there (an unzipped\n"
    "copy), else to %APPDATA%\\zarukmoa\\Save (the installed game), made at the\n"
    "first save. The title's slots start in that Save folder, and so do the\n"
    "system's open and save dialogs that export and import a game. The window's\n"
    "settings last in %APPDATA%\\zarukmoa\\settings.ini.\n";

}  // namespace zk
