#pragma once

namespace zk {

// What screens ask of the program at the end of their frame; never saved.
struct AppFlags {
    bool quitRequested = false;  // a screen asks the frame loop for a close request
    int renamingGeneral = 0;     // general whose rename dialog is to open, 0 = none
    int renamingArmy = 0;        // army whose rename dialog is to open, 0 = none
};

}  // namespace zk
