#pragma once
// A territory's forces as a table, one row per army and one cell per platoon, above the
// standby list of generals without a platoon; the player picks from it. The army panel
// lists and moves platoons with it, and the territory commands pick their workers with it.
#include "strategy/organisation.h"

namespace zk {

struct PlatoonPanels;
struct ScreenContext;

// What the army picker shows per platoon, and which rows it offers.
enum class PickForm {
    kIntellect = 1,  // 知: develop, defend, research
    kRoom = 3,       // 空: conscript
    kCharm = 4,      // 魅: hire
    kSortie = 5,     // 兵: a sortie; armies whose leaders have all rested
    kDefence = 6,    // 兵: interception and suppression; any ready army
};

class OrganisationScreen {
public:
    // panels: where the general under the cursor is described.
    OrganisationScreen(ScreenContext& context, PlatoonPanels& panels) : context_(context), panels_(panels) {}

    void reset();

    int selectedSlot() const { return pick_.slot; }
    int selectedPlatoon() const { return pick_.platoon; }
    int selectedStandbyGeneral() const { return pick_.standbyGeneral; }
    bool standbyPicked() const { return pick_.standby; }
    bool wholeArmy() const { return wholeArmy_; }
    const PickedGeneral& pick() const { return pick_; }
    // The leader of the picked platoon, or the picked standby general.
    int pickedGeneral(int t) const;
    // Shows the platoon before or after the picked one in its army.
    void stepPlatoon(int delta) { pick_.platoon += delta; }

    // The organisation list; true in the frame a platoon or a standby general is picked.
    bool showForces(int t);
    // Where the picked general goes; true in the frame the move is made.
    bool chooseDestination(int t);
    // The army picker; true in the frame an army or a platoon is picked.
    bool pickArmy(int t, PickForm form);

private:
    enum class Column { kSoldiers, kIntellect, kRoom, kCharm };
    // "全員待機": every platoon but the commander's to the standby list.
    void offerAllToStandby();
    void drawTable(int t, Column column);
    void drawStandby();
    int figureOf(int g, Column column) const;
    // The read-only panels of a platoon leader under the cursor, over the standby list.
    void describePlatoon(int g);
    // Those of a standby general under the cursor, over the table of armies.
    void describeStandby(int g);

    ScreenContext& context_;
    PlatoonPanels& panels_;
    PickedGeneral pick_;
    bool wholeArmy_ = false;
};

}  // namespace zk
