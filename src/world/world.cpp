#include "world/world.h"

namespace zk {

void World::startNewGame(int slot) {
    campaign.startNewGame(slot);
    funds.set(Funds::kNewGame);
    generals.reset();
    soldiers.reset();
    armies.reset();
    territories.reset();
}

int World::battleTerrain() const {
    const int t = campaign.battleTerritory;
    if (t < 1 || t > kTerritoriesPerStage) return -1;
    return territories.at(t).terrain;
}

}  // namespace zk
