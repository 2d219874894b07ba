#pragma once
#include "platform/script_screen.h"

namespace zk {

class Game;

// Lets a script's click and expect lines, and tools that look at the window, read the game's
// last frame.
class GameScriptScreen : public ScriptScreen {
public:
    explicit GameScriptScreen(Game& game) : game_(game) {}
    bool findLiveButton(std::string_view label, int& x, int& y) override;
    bool shows(std::string_view text) override;
    std::string describe() override;

private:
    Game& game_;
};

}  // namespace zk
