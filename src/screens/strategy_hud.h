#pragma once
// The world map's frame, status line and command bar, and the driver of the turn: it moves
// the pass on while no orders, engagement or game over hold it, runs the territory command
// the player opened, the status panel and the game-over message.
#include <array>
#include <functional>

#include "core/canvas.h"
#include "screens/encyclopaedia.h"
#include "screens/organisation_screen.h"
#include "screens/system_menu.h"
#include "screens/trade_screen.h"
#include "screens/war_view.h"
#include "strategy/territory_commands.h"

namespace zk {

struct ScreenContext;
class OrganisationScreen;

// The commands of the bar that run as a panel of their own.
enum class Command { None, Develop, Defend, Research, Conscript, Hire };

// The creation screen in its hiring form for the picking army and level: 0 while the player
// shapes the general, 1 once he is made, -1 when the player steps back.
using HiringStep = std::function<int(int army, int level)>;

class StrategyHud {
public:
    StrategyHud(ScreenContext& context, OrganisationScreen& organisation);

    // First in a world-map frame: the background and the frame around the map.
    void drawFrame();
    // After the map: the status line, the turn, the command bar and its open command, the
    // status panel and the game-over message.
    void runHud();
    // Every command calls it when it ends or is cancelled.
    void resetCommand();
    // The system menu, if open, goes back to the map's top level.
    void closeSystemMenu();

    // Where the hiring form of the creation screen plugs in; without it a hire goes no
    // further than its level.
    void setHiringStep(HiringStep step) { hiringStep_ = std::move(step); }

    Command command() const { return command_; }
    // The sortie, the enemy's actions and the engagements on the map.
    WarView& war() { return war_; }
    int statusMode() const { return statusMode_; }

private:
    void runCommandBar();
    void commandButton(Command command, int x, const char* label, const char* help);
    // A button of the bar that opens a screen of its own; true when clicked.
    bool barButton(int x, int w, const char* label, const char* help);
    void runCommand();
    // The first step of a command: the player picks the army or platoon that does the work.
    void pickWorkers(const char* help, PickForm form);
    // The amount panel with its help line, what the amount is measured against, and the cost.
    void drawAmountPanel(const char* help, const char* label, int value, int cost);
    // The amount panel's "決定" (enabled when the amount can be paid for) and its right click.
    enum class AmountAnswer { Waiting, Confirmed, SteppedBack };
    AmountAnswer answerAmountPanel(bool enabled);
    void runLevelCommand();
    void runConscript();
    void runHire();
    // The experience panel of the first `count` working platoons; true once clicked, when the
    // experience is paid.
    bool awardExperience(int base, const Shares& shares, int count);
    void advanceTurn();
    void runStatusPanel();
    void runGameOver();
    Workers workers() const;
    void helpLine(const char* text);

    ScreenContext& context_;
    OrganisationScreen& organisation_;
    TradeScreen trade_{context_};
    SystemMenu systemMenu_{context_};
    WarView war_{context_, organisation_};
    Encyclopaedia encyclopaedia_{context_};
    bool systemMenuOpen_ = false;
    std::array<Canvas, 4> frames_;
    HiringStep hiringStep_;

    Command command_ = Command::None;
    int state_ = 0;
    int commandAmount_ = 0;
    int statusMode_ = 0;
    int hireCost_ = 0;
    int hirePlatoons_ = 0;  // the picking army's platoons when the hire was decided
};

}  // namespace zk
