#pragma once
// The world map (scene 2): the frame, the ten territory tiles with the current one blinking
// and the target marked, the information panel of the territory under the cursor, the
// status line and command bar, the army panel, then the level-up panel.
#include "screens/army_panel.h"
#include "screens/general_creation_wizard.h"
#include "screens/organisation_screen.h"
#include "screens/platoon_panels.h"
#include "screens/screen.h"
#include "screens/strategy_hud.h"
#include "ui/territory_tiles.h"

namespace zk {

struct ScreenContext;

class WorldMapScreen : public Screen {
public:
    explicit WorldMapScreen(ScreenContext& context);
    // A new game, a load or a new stage comes in with no engagement: none is remembered.
    void enter() override;
    void frame() override;
    void closeForQuit() override { hud_.closeSystemMenu(); }

    StrategyHud& hud() { return hud_; }
    OrganisationScreen& organisation() { return organisation_; }
    ArmyPanel& armyPanel() { return armyPanel_; }
    PlatoonPanels& platoonPanels() { return panels_; }

private:
    void drawMap();
    void drawInformation(int t);
    // The hire's creation screen; the player steps back from it with an empty name.
    HiringAnswer runHiring(int army, int level);

    ScreenContext& context_;
    PlatoonPanels panels_;
    OrganisationScreen organisation_;
    StrategyHud hud_;
    ArmyPanel armyPanel_;
    GeneralCreationWizard hireWizard_;
    TerritoryTiles tiles_;
    int blink_ = 0;  // 0, 1, 2: the current territory's frame and the target label shimmer
};

}  // namespace zk
