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

}  // namespace zk
