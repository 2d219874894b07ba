#pragma once
// A whole automatic game on the headless platform: the automatic player at the controls,
// the game's rules checked every turn, one line per notable event and a summary at the end.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/exit_status.h"
#include "autoplay/autoplay_goal.h"
#include "autoplay/seen_screen.h"

namespace zk {

struct AutoplayOptions {
    uint32_t seed = 1;
    AutoplayGoal goal;
    long frameLimit = 3000000;    // about 33 hours of game time
    std::string screenshot;       // the last frame, when named
    bool trace = false;           // print every move with the screen it answered
    std::string language = "ja";  // the texts' language; the player reads their keys, so any works
    int speed = 0;                // the battles' speed for the run; 0: the settings' own
};

class Game;
struct GameFolders;
class Platform;

// What the last frame showed a player: its buttons, which of them take a click, and its texts.
SeenScreen LookAt(Game& game);

// Plays a new game on the platform (a headless one whose clock the seed has set, for the
// same game from the same seed) with the pictures and music of folders.data and a scratch save
// folder of its own inside folders.saves, writing the event lines and the summary to out and
// problems to err.
ExitStatus RunAutoplay(Platform& platform, const AutoplayOptions& options, const GameFolders& folders, std::FILE* out,
                       std::FILE* err);

}  // namespace zk
