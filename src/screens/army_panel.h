#pragma once
// The army panel of one of the player's territories: its forces listed, a platoon's detail
// with moving and dismissing, and the choice of where a moved platoon goes.
namespace zk {

struct PlatoonPanels;
struct ScreenContext;
class OrganisationScreen;

class ArmyPanel {
public:
    ArmyPanel(ScreenContext& context, OrganisationScreen& organisation, PlatoonPanels& panels)
        : context_(context), organisation_(organisation), panels_(panels) {}

    // The world map opens the panel of one of the player's territories; update runs it while
    // it is open.
    void open(int t) { territory_ = t; }
    void update();
    int territory() const { return territory_; }  // 0 while closed
    // The panel of territory t, as the world map and the stage formation run it; returns
    // true when a right click at the list closes it.
    bool run(int t);

    bool platoonShown() const { return platoonShown_; }
    bool choosingDestination() const { return choosingDestination_; }
    bool confirmingDismissal() const { return confirmingDismissal_; }

private:
    void runDetail(int t);
    void runDismissal(int t);
    bool stepBack();

    ScreenContext& context_;
    OrganisationScreen& organisation_;
    PlatoonPanels& panels_;
    int territory_ = 0;
    bool platoonShown_ = false;
    bool choosingDestination_ = false;
    bool confirmingDismissal_ = false;
};

}  // namespace zk
