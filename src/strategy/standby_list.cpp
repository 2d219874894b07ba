/*
 * Hands out places in the standby list: the orders held by the player's generals are marked in a
 * table, and the first unmarked one wins.
 */
#include "strategy/standby_list.h"

#include <array>

#include "world/world.h"

namespace zk {

namespace {
constexpr int kFirstStandbyOrder = 2;
}  // namespace

int FreeStandbyOrder(const World& world) {
    std::array<bool, kLastPlayerGeneral + 1> taken{};
    for (int g = 1; g <= kLastPlayerGeneral; ++g) {
        const int order = world.generals.at(g).standbyOrder;
        // Generals who are not waiting mark index 0, which the search from 2 never reads.
        if (order <= kLastPlayerGeneral) taken[static_cast<size_t>(order)] = true;
    }
    for (int order = kFirstStandbyOrder; order <= kLastPlayerGeneral; ++order) {
        if (!taken[static_cast<size_t>(order)]) return order;
    }
    return 0;
}

void SendToStandby(World& world, int g) {
    if (const int order = FreeStandbyOrder(world); order != 0) world.generals.setStandbyOrder(g, order);
}

}  // namespace zk
