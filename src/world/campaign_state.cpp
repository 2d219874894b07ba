#include "world/campaign_state.h"

#include "core/random.h"

namespace zk {

std::array<int8_t, CampaignState::kBonusRows> NewGameBonusStock() {
    std::array<int8_t, CampaignState::kBonusRows> stock{};
    stock.fill(5);
    for (int i = 5; i < CampaignState::kBonusRows; i += 5) stock[i] = 1;
    return stock;
}

void AddTally(int32_t& tally, int delta) { tally = Clamp(tally + delta, CampaignState::kTallyLimit, 0); }

void CampaignState::startNewGame(int slot) {
    saveSlot = slot;
    enemyLevel = 1;
    stage = 1;
    cycle = 0;
    turn = 0;
    totalTurns = 0;
    intruderArmy = 0;
    conquestPlatoonTally = 0;
    dismissalCount = 0;
    // A new game in the same run must not be paid the past income of the previous one.
    developmentIncomeTally = 0;
    autosave = 1;
    resumeOrders();
    bonusStock = NewGameBonusStock();
}

}  // namespace zk
