#pragma once

namespace zk {

class Game;

// The title scene. For now it shows the game's name over a black screen; the title
// picture and the new-game and load buttons come with the save files.
class TitleScreen {
public:
    explicit TitleScreen(Game& game) : game_(game) {}
    void frame();

private:
    Game& game_;
};

}  // namespace zk
