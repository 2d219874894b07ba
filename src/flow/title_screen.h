#pragma once

#include "ui/canvas.h"

namespace zk {

class Game;

// The title scene: the title picture and the version. The new-game, continue and end
// buttons come with the save files.
class TitleScreen {
public:
    // Loads the built-in title picture once; without it the title shows black.
    explicit TitleScreen(Game& game);
    void frame();

private:
    Game& game_;
    Canvas picture_;
};

}  // namespace zk
