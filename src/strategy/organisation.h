#pragma once
// Reorganising the player's forces in a territory: moving a platoon's general into another
// army, into a new army or onto the standby list, and dismissing him.
namespace zk {

class World;

// Who is being moved: the leader of platoon `platoon` of the army in `slot`, or (standby
// true) general `standbyGeneral` from the standby list.
struct PickedGeneral {
    bool standby = false;
    int slot = 0;
    int platoon = 0;
    int standbyGeneral = 0;
};

// The general picked, 0 when the pick names nobody.
int PickedGeneralOf(const World& world, int t, const PickedGeneral& pick);

// The general joins the army in `slot` of territory t as its next platoon, or raises a new
// army in t's first free slot when that slot is empty (after he has left his own army).
// onWorldMap: moving uses up his action. Returns false, with nothing changed, when he
// cannot be placed.
bool MoveToArmy(World& world, int t, const PickedGeneral& pick, int slot, bool onWorldMap);
// The general goes to the standby place `order` (2..100), leaving his army.
bool MoveToStandby(World& world, int t, const PickedGeneral& pick, int order, bool onWorldMap);

// The general leaves the game with his soldiers; his army closes up or goes. Counts the
// dismissal.
void Dismiss(World& world, int t, const PickedGeneral& pick);

// Everyone but the commander's platoon goes to the standby list, each general at the place
// of his own index; the armies they leave go, and army 1 keeps only the commander.
void AllPlatoonsToStandby(World& world);

}  // namespace zk
