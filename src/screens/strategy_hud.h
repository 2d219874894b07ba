#pragma once
// The world map's frame, status line and command bar, and the driver of the turn: it moves
// the pass on while no orders, engagement or game over hold it, runs the territory command
// the player opened, the status panel and the game-over message.
#include <array>

#include "core/canvas.h"
#include "screens/conscript_command.h"
#include "screens/hire_command.h"
#include "screens/level_command.h"
#include "screens/status_panel.h"
#include "screens/system_menu.h"
#include "screens/trade_screen.h"
#include "screens/war_view.h"

namespace zk {

struct ScreenContext;
class OrganisationScreen;

class StrategyHud {
public:
    StrategyHud(ScreenContext& context, OrganisationScreen& organisation);

    // First in a world-map frame: the background and the frame around the map.
    void drawFrame();
    // After the map: the status line, the turn, the command bar and its open command, the
    // status panel and the game-over message.
    void runHud();
    // The system menu, if open, goes back to the map's top level.
    void closeSystemMenu();

    // Where the hiring form of the creation screen plugs in; without it a hire goes no
    // further than its level.
    void setHiringStep(HiringStep step) { hire_.setHiringStep(std::move(step)); }

    // The sortie, the enemy's actions and the engagements on the map.
    WarView& war() { return war_; }

private:
    // The commands of the bar that run as a panel of their own.
    enum class Command { Develop, Defend, Research, Conscript, Hire };

    void runCommandBar();
    void commandButton(Command command, int x, const char* label, const char* help);
    // A button of the bar that opens a screen of its own; true when clicked.
    bool barButton(int x, int w, const char* label, const char* help);
    TerritoryCommand& startCommand(Command command);
    void runCommand();
    // Every command ends here, done or cancelled.
    void endCommand();
    void advanceTurn();
    void runGameOver();

    ScreenContext& context_;
    OrganisationScreen& organisation_;
    TradeScreen trade_{context_};
    SystemMenu systemMenu_{context_};
    WarView war_{context_, organisation_};
    StatusPanel status_{context_};
    LevelCommand level_{context_, organisation_};
    ConscriptCommand conscript_{context_, organisation_};
    HireCommand hire_{context_, organisation_};
    bool systemMenuOpen_ = false;
    std::array<Canvas, 4> frames_;
    TerritoryCommand* open_ = nullptr;  // the command the player is giving, if any
};

}  // namespace zk
