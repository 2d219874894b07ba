#include "strategy/organisation.h"

#include "strategy/standby_list.h"
#include "world/world.h"

namespace zk {

namespace {

// The picked platoon leaves its army; the army goes when it was his alone.
void LeaveArmy(World& world, int t, const PickedGeneral& pick) {
    if (pick.standby) return;
    world.armies.removePlatoon(world.territories.armyAt(t, pick.slot), pick.platoon);
}

}  // namespace

int PickedGeneralOf(const World& world, int t, const PickedGeneral& pick) {
    if (pick.standby) return pick.standbyGeneral;
    return world.armies.leaderAt(world.territories.armyAt(t, pick.slot), pick.platoon);
}

bool MoveToArmy(World& world, int t, const PickedGeneral& pick, int slot, bool onWorldMap) {
    const int g = PickedGeneralOf(world, t, pick);
    const int target = world.territories.armyAt(t, slot);
    if (g == 0 || world.armies.platoonCount(target) >= kPlatoonsPerArmy) return false;
    LeaveArmy(world, t, pick);
    if (pick.standby) world.generals.setStandbyOrder(g, 0);
    if (world.armies.exists(world.territories.armyAt(t, slot))) {
        world.armies.addPlatoon(world.territories.armyAt(t, slot), g);
    } else {
        // A new army stands in the territory being organised, which is the current one.
        const int current = world.campaign.currentTerritory;
        world.campaign.currentTerritory = t;
        const int army = world.armies.create(g);
        world.campaign.currentTerritory = current;
        // No army record is free: he waits on the standby list rather than vanish.
        if (army == 0) SendToStandby(world, g);
    }
    world.territories.compactArmies(t);
    if (onWorldMap) world.generals.setReady(g, 0);
    return true;
}

bool MoveToStandby(World& world, int t, const PickedGeneral& pick, int order, bool onWorldMap) {
    const int g = PickedGeneralOf(world, t, pick);
    if (g == 0) return false;
    LeaveArmy(world, t, pick);
    world.generals.setStandbyOrder(g, order);
    world.territories.compactArmies(t);
    if (onWorldMap) world.generals.setReady(g, 0);
    return true;
}

void Dismiss(World& world, int t, const PickedGeneral& pick) {
    const int g = PickedGeneralOf(world, t, pick);
    if (g == 0) return;
    LeaveArmy(world, t, pick);
    world.generals.clear(g);
    world.soldiers.clearRow(g);
    world.territories.compactArmies(t);
    AddTally(world.campaign.dismissalCount, 1);
}

void AllPlatoonsToStandby(World& world) {
    constexpr int kCommandersArmy = 1;
    constexpr int kFirstGeneral = 2;
    for (int g = kFirstGeneral; g <= kLastPlayerGeneral; ++g) {
        if (world.generals.at(g).standbyOrder > 1) world.generals.setStandbyOrder(g, g);
    }
    for (int a = 1; a < kArmyCount; ++a) {
        // The commander's army drops the platoons behind him; any other army its head, until
        // none of the player's other generals is left in it.
        const int platoon = a == kCommandersArmy ? 1 : 0;
        for (int i = 0; i < kPlatoonsPerArmy; ++i) {
            const int g = world.armies.leaderAt(a, platoon);
            if (g < kFirstGeneral || g > kLastPlayerGeneral) break;
            world.generals.setStandbyOrder(g, g);
            world.armies.removePlatoon(a, platoon);
        }
    }
    for (int t = 1; t < kTerritoryCount; ++t) world.territories.compactArmies(t);
}

}  // namespace zk
