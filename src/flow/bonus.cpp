/*
 * Decides from a campaign's counters which rewards it has earned, and hands out the one taken.
 * Listing and giving share one mapping from stock rows to item ids, so a listed id leads back to
 * the row whose stock it uses up. Listing changes nothing; giving alters the item store and the
 * stock, and does not check again that the candidate was earned.
 */
#include "flow/bonus.h"

#include "world/world.h"

namespace zk {
namespace {

constexpr int kBonusRows = CampaignState::kBonusRows;
// Rows 16..25 (the fourth and fifth blocks) and 46..50 (the last) are never offered.
constexpr bool IsOfferedRow(int row) { return row <= 15 || (row >= 26 && row <= 45); }

// The potion set is for the strongest enemy; at the first strength only a quick first cycle
// earns it, and then a larger one, once.
constexpr int kQuickFirstCycleTurns = 25;
constexpr int kQuickCycleTurns = 50;
constexpr int kDiligentCommands = 500;
constexpr int kEveryTerritoryAtEveryClear = 50;
constexpr int kFrugalSaves = 15;
constexpr int kFirstLevel = 1;
constexpr int kWeakLevel = 2;
constexpr int kStrongestLevel = 5;

bool RowIsEarned(const CampaignState& c, int row) {
    if (row == 0) {
        return c.enemyLevel == kStrongestLevel ||
               (c.enemyLevel == kFirstLevel && c.totalTurns <= kQuickFirstCycleTurns);
    }
    // Each block of five rows repeats the same five conditions, so only the place within the block
    // counts: row 8 gives 7 % 5 = 2, the limit on turns.
    switch ((row - 1) % 5) {
    case 0:
        return c.developCount >= kDiligentCommands && c.defendCount >= kDiligentCommands &&
               c.researchCount >= kDiligentCommands;
    case 1: return c.heldTerritoryTally == kEveryTerritoryAtEveryClear;
    case 2: return c.totalTurns <= kQuickCycleTurns;
    case 3: return c.saveCount <= kFrugalSaves;
    default: return c.hireLevelTally == 0 && c.fieldedGeneralTally == 0 && c.enemyLevel != kWeakLevel;
    }
}

// The potions: two kinds for HP and MP, then one for each attribute.
constexpr int kFirstPotion = 13;
constexpr int kFirstAttributePotion = 15;
constexpr int kLastAttributePotion = 20;

void GivePotionSet(World& world) {
    CampaignState& c = world.campaign;
    const bool large = c.enemyLevel == kFirstLevel;
    const int each = large ? 15 : 3;
    const int eachAttribute = large ? 5 : 1;
    world.items.adjust(kFirstPotion, each);
    world.items.adjust(kFirstPotion + 1, each);
    for (int item = kFirstAttributePotion; item <= kLastAttributePotion; ++item)
        world.items.adjust(item, eachAttribute);
    if (large) {
        c.bonusStock[0] = 0;
    } else if (c.bonusStock[0] > 0) {
        --c.bonusStock[0];
    }
}

}  // namespace

int BonusRowItem(int row) {
    if (row < 1 || row >= kBonusRows) return 0;
    // Row 7 gives 6 / 5 = 1 full block and place 1, so 20 + 36 + 1 = 57.
    return (row - 1) / 5 * 20 + 36 + (row - 1) % 5;
}

std::array<int, kMaxBonusCandidates> BonusCandidates(const CampaignState& campaign) {
    std::array<int, kMaxBonusCandidates> list{};
    int n = 0;
    for (int row = 0; row < kBonusRows; ++row) {
        if (campaign.bonusStock[row] == 0 || !IsOfferedRow(row) || !RowIsEarned(campaign, row)) continue;
        list[n++] = row == 0 ? kPotionSet : BonusRowItem(row);
    }
    // At most 36 rows come before this (0 to 15 and 26 to 45), so it fits, and the zero-filled
    // rest of the array ends the list.
    list[n] = kEveryCycleBonus;
    return list;
}

void GiveBonus(World& world, int candidate) {
    if (candidate == kPotionSet) {
        GivePotionSet(world);
        return;
    }
    // The every-cycle bonus, 12, matches no row because row ids start at 36, so no stock drops and
    // only the item is added.
    for (int row = 1; row < kBonusRows; ++row) {
        if (BonusRowItem(row) != candidate) continue;
        if (world.campaign.bonusStock[row] > 0) --world.campaign.bonusStock[row];
        break;
    }
    world.items.adjust(candidate, 1);
}

}  // namespace zk
