#include "platform/os/system_help.h"

namespace zk {

const char kWindowHelp[] =
    "The game opens its 640 x 480 window; it needs a desktop session (X11 or\n"
    "Wayland).\n";

const char kFoldersHelp[] =
    "Files: the game reads its pictures, music and sounds from the first\n"
    "Scenario/Master folder it finds: in the current folder, beside the program,\n"
    "then in the share folder installed with it (../share/games/zarukmoa from the\n"
    "program's folder); with none, it says where it looked and ends. Its saves go\n"
    "to Save beside that Scenario, except for the installed one, which is not the\n"
    "player's to write: then they go to zarukmoa/Save in the user's data folder\n"
    "($XDG_DATA_HOME, or ~/.local/share when that is not set), made at the first\n"
    "save. The title's slots and the file chooser start in that Save folder.\n"
    "The window's settings last in zarukmoa/settings.ini in the user's settings\n"
    "folder ($XDG_CONFIG_HOME, or ~/.config when that is not set).\n";

}  // namespace zk
