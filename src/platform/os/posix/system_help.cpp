#include "platform/os/system_help.h"

namespace zk {

const char kWindowHelp[] =
    "The game opens its 640 x 480 window; it needs a desktop session (X11 or\n"
    "Wayland).\n";

const char kFoldersHelp[] =
    "Files: the game reads its pictures, music and sounds from the first Scenario\n"
    "folder it finds: in the current folder, beside the program, then in the share\n"
    "folder installed with it (../share/games/zarukmoa from the program's folder).\n"
    "Its saves go to Save beside that Scenario, except for the installed one,\n"
    "which is not the player's to write: then they go to zarukmoa/Save in the\n"
    "user's data folder ($XDG_DATA_HOME, or ~/.local/share when that is not set),\n"
    "made at the first save. The title's slots and the file chooser start in that\n"
    "Save folder.\n";

}  // namespace zk
