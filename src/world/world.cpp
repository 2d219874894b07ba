/*
 * Starts a fresh game or takes over a loaded one by passing the request to each part of the world
 * in turn.
 */
#include "world/world.h"

namespace zk {

void World::startNewGame(int slot) {
    campaign.startNewGame(slot);
    funds.set(Funds::kNewGame);
    generals.reset();
    soldiers.reset();
    armies.reset();
    territories.reset();
    items.reset();
    discoveries.reset();
    for (int item : {21, 141, 183}) discoveries.markItem(item);
}

void World::takeSavedGameOf(const World& loaded) {
    campaign = loaded.campaign;
    funds = loaded.funds;
    // Each table is bound to its own World, so only its records are taken; campaign, funds and
    // discoveries are assigned whole.
    generals.takeRecordsOf(loaded.generals);
    soldiers.takeRecordsOf(loaded.soldiers);
    armies.takeRecordsOf(loaded.armies);
    territories.takeRecordsOf(loaded.territories);
    items.takeListsOf(loaded.items);
    discoveries = loaded.discoveries;
}

int World::battleTerrain() const {
    const int t = campaign.battleTerritory;
    if (t < 1 || t > kTerritoriesPerStage) return -1;
    return territories.at(t).terrain;
}

}  // namespace zk
