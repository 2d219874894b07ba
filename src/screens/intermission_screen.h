#pragma once
#include "screens/army_panel.h"
#include "screens/organisation_screen.h"
#include "screens/platoon_panels.h"
#include "screens/screen.h"
#include "screens/story_scroll.h"

namespace zk {

struct ScreenContext;

// Scene 4, between two stages: the next stage is set up on entry, and its formation screen
// lets the player read the briefing, arrange the starting armies in territory 1 and go on to
// the world map.
class IntermissionScreen : public Screen {
public:
    explicit IntermissionScreen(ScreenContext& context)
        : context_(context),
          panels_(context),
          organisation_(context, panels_),
          armyPanel_(context, organisation_, panels_) {}
    // Sets up the stage after the one just cleared (stage 1 of the next cycle after stage 5).
    void enter() override;
    void frame() override;

    ArmyPanel& armyPanel() { return armyPanel_; }

private:
    void drawHeader();
    void runButtons();
    void runFormationPanel();
    void finishFormation();

    ScreenContext& context_;
    PlatoonPanels panels_;
    OrganisationScreen organisation_;
    ArmyPanel armyPanel_;
    StoryScroll briefing_;
    bool briefingShown_ = false;
    bool formationOpen_ = false;
};

}  // namespace zk
