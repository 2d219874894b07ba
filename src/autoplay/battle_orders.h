#pragma once
// The battle's orders: whether to fight on, the formation, and the orders the automatic
// player gives its platoons while they fight.
#include <vector>

#include "autoplay/player_hand.h"
#include "autoplay/seen_screen.h"

namespace zk {

class BattleOrders {
public:
    explicit BattleOrders(PlayerHand& hand) : hand_(hand) {}

    // The formation, the battlefield and its order menu; true when it recognised the screen.
    bool playBattle(const SeenScreen& screen);
    // The map's questions between the battles of an assault: to fight on, to plunder.
    bool playEngagement(const SeenScreen& screen, int funds);

private:
    void orderPlatoon(const SeenScreen& screen, const SeenButton& advance);

    PlayerHand& hand_;
    bool inBattle_ = false;
    int battleFrames_ = 0;
    bool formationSet_ = false;
    std::vector<int> orderedPlatoons_;  // the order menu's platoons given an order, by row
};

}  // namespace zk
