#pragma once
// The rewards of a cleared cycle: which bonuses the way the cycle was played earns, and
// what taking one gives.
#include <array>

namespace zk {

struct CampaignState;
class World;

// A candidate: the potion set, or an item id.
inline constexpr int kPotionSet = 1;
// Offered after every cycle, however it was played; it has no stock.
inline constexpr int kEveryCycleBonus = 12;
inline constexpr int kMaxBonusCandidates = 60;

// The item a bonus row stands for: rows 1..50 are the last five ids of each block of twenty
// (36..40, 56..60, ..., 216..220); row 0, the potion set, is none.
int BonusRowItem(int row);

// The candidates, in row order and ended by the first 0: the rows with stock whose condition
// the finished cycle meets, then the bonus every cycle earns.
std::array<int, kMaxBonusCandidates> BonusCandidates(const CampaignState& campaign);

// Puts the chosen candidate into the player's store and takes it from its row's stock.
void GiveBonus(World& world, int candidate);

}  // namespace zk
