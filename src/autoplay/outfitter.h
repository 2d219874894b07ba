#pragma once
// Buying and equipping: the automatic player's errand in the army panel, which gives each
// platoon's soldiers the dearest weapon, shield and armour the shop has that suit them and
// that a quarter of the funds buys.
#include <string>
#include <utility>
#include <vector>

#include "autoplay/errand.h"
#include "autoplay/player_hand.h"
#include "autoplay/seen_screen.h"

namespace zk {

class Outfitter {
public:
    explicit Outfitter(PlayerHand& hand) : hand_(hand) {}

    // The army panel, a platoon's detail or the shop; true when it recognised the screen.
    bool play(const SeenScreen& screen, ErrandRun& run);
    // A new stop: every platoon there is yet to be looked at.
    void newStop() { visited_.clear(); }

private:
    void equipPlatoon(const SeenScreen& screen);
    void chooseItem(const SeenScreen& screen, int budget);

    PlayerHand& hand_;
    std::vector<std::pair<int, int>> visited_;  // the platoons looked at, by place in the list
    int slot_ = 0;                              // the next gear slot of the platoon shown
    std::string carriedItem_;
    int carriedSoldiers_ = 0;
    bool shopAtBottom_ = false;
};

}  // namespace zk
