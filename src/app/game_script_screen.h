#pragma once
#include "platform/script_screen.h"

namespace zk {

class Game;

// Lets a headless script's click and expect lines read the game's last frame.
class GameScriptScreen : public ScriptScreen {
public:
    explicit GameScriptScreen(Game& game) : game_(game) {}
    bool findLiveButton(std::string_view label, int& x, int& y) override;
    bool shows(std::string_view text) override;

private:
    Game& game_;
};

}  // namespace zk
