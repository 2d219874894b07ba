/*
 * Holds the stage's territory records and changes them as armies move, levels shift and land
 * changes hands. Readers go through at(), which gives an empty record for a bad index, while
 * methods that change one territory go through find() and do nothing on nullptr. An army slot or
 * stock entry of 0 means empty, and the changing methods rely on that to find room. conquer() also
 * reaches the campaign, army and general tables through world_, so a battle's outcome is settled
 * in one call.
 */
#include "world/territory_table.h"

#include <algorithm>

#include "world/race_catalogue.h"
#include "world/record_text.h"
#include "world/save_block.h"
#include "world/world.h"

namespace zk {
namespace {

const Territory kEmptyTerritory{};

constexpr int kMatchingLevelCap = 100;
constexpr int kOtherLevelCap = 50;

// T becomes const Territory when called on at() and plain Territory when called on find(), so one
// switch serves reading and writing. A value not listed falls to research.
template <typename T>
auto& LevelField(T& t, TerritoryLevel level) {
    switch (level) {
    case TerritoryLevel::kDevelopment: return t.development;
    case TerritoryLevel::kDefence: return t.defence;
    default: return t.research;
    }
}

// The five lists share one array type, which the deduced return type needs: a list of another
// length would not compile here.
template <typename T>
auto& StockField(T& t, StockList list) {
    switch (list) {
    case StockList::kWeapon: return t.weaponStock;
    case StockList::kArmour: return t.armourStock;
    case StockList::kAccessory: return t.accessoryStock;
    case StockList::kMount: return t.mountStock;
    default: return t.itemStock;
    }
}

// The level each kind of territory specialises in: a city develops, a castle defends, a
// military facility researches.
bool MatchesKind(int kind, TerritoryLevel level) {
    return (kind == kCity && level == TerritoryLevel::kDevelopment) ||
           (kind == kCastle && level == TerritoryLevel::kDefence) ||
           (kind == kMilitaryFacility && level == TerritoryLevel::kResearch);
}

// Guards the casts to size_t below, where a slot of -1 would become a huge index.
bool IsSlot(int slot) { return slot >= 0 && slot < kArmySlots; }

}  // namespace

const Territory& TerritoryTable::at(int t) const {
    return (t > 0 && t < kTerritoryCount) ? territories_[static_cast<size_t>(t)] : kEmptyTerritory;
}

Territory* TerritoryTable::find(int t) {
    return (t > 0 && t < kTerritoryCount) ? &territories_[static_cast<size_t>(t)] : nullptr;
}

std::string_view TerritoryTable::name(int t) const { return TextOf(at(t).name); }

int TerritoryTable::level(int t, TerritoryLevel level) const { return LevelField(at(t), level); }

int TerritoryTable::levelCap(int t, TerritoryLevel level) const {
    return MatchesKind(at(t).kind, level) ? kMatchingLevelCap : kOtherLevelCap;
}

// A wrong territory or slot reads 0, just as an empty slot does, so callers cannot tell the two
// apart.
int TerritoryTable::armyAt(int t, int slot) const { return IsSlot(slot) ? at(t).armies[static_cast<size_t>(slot)] : 0; }

int TerritoryTable::stockAt(int t, StockList list, int i) const {
    return (i >= 0 && i < kStockEntries) ? StockField(at(t), list)[static_cast<size_t>(i)] : 0;
}

// Flags are stored from territory 1, so other = 3 reads adjacent[2]. Only the row of t is
// consulted, not that of the other territory.
bool TerritoryTable::borders(int t, int other) const {
    return other >= 1 && other <= kTerritoriesPerStage && at(t).adjacent[static_cast<size_t>(other - 1)] != 0;
}

void TerritoryTable::setArmyAt(int t, int slot, int army) {
    Territory* r = find(t);
    if (r != nullptr && IsSlot(slot)) r->armies[static_cast<size_t>(slot)] = army;
}

int TerritoryTable::placeArmy(int t, int army) {
    Territory* r = find(t);
    if (r == nullptr) return -1;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        if (r->armies[static_cast<size_t>(slot)] == 0) {
            r->armies[static_cast<size_t>(slot)] = army;
            return slot;
        }
    }
    return -1;
}

// This may leave gaps between the remaining armies; compactArmies closes them for one territory at
// a time.
void TerritoryTable::withdrawArmy(int army) {
    for (int t = 1; t < kTerritoryCount; ++t) {
        for (int32_t& slot : territories_[static_cast<size_t>(t)].armies) {
            if (slot == army) slot = 0;
        }
    }
}

void TerritoryTable::compactArmies(int t) {
    if (Territory* r = find(t)) {
        // Slots 0, 5, 0, 3 become 5, 3, 0, 0; a plain partition could swap the armies' order.
        std::stable_partition(r->armies.begin(), r->armies.end(), [](int32_t a) { return a != 0; });
    }
}

void TerritoryTable::addLevel(int t, TerritoryLevel level, int delta) {
    Territory* r = find(t);
    if (r == nullptr) return;
    int8_t& value = LevelField(*r, level);
    // Summed as int, then clamped before narrowing to int8_t: a city's development of 95 raised by
    // 10 gives 105 and is stored as 100.
    const int sum = value + delta;
    if (delta > 0) {
        value = static_cast<int8_t>(std::min(sum, levelCap(t, level)));
    } else {
        value = static_cast<int8_t>(std::max(sum, 0));
    }
}

void TerritoryTable::appendStock(int t, StockList list, int item) {
    Territory* r = find(t);
    if (r == nullptr) return;
    auto& stock = StockField(*r, list);
    // An entry of 0 is free, so an item id must lie in 1..255 to fit the byte and count as taken.
    const auto empty = std::find(stock.begin(), stock.end(), 0);
    if (empty != stock.end()) *empty = static_cast<uint8_t>(item);
}

void TerritoryTable::conquer(int slot) {
    CampaignState& campaign = world_.campaign;
    Territory* home = find(campaign.currentTerritory);
    Territory* target = find(campaign.battleTerritory);
    if (home == nullptr || target == nullptr) return;

    // Owners are compared, not indices, and this branch changes only the home territory.
    if (home->owner == target->owner) {
        // The rebels have won: their army holds the territory for the faction of its leader.
        // They stand in no slot, so the slot handed over (often -1) plays no part.
        const int intruder = world_.armies.exists(campaign.intruderArmy) ? campaign.intruderArmy : 0;
        const int race = world_.generals.at(world_.armies.leaderAt(intruder, 0)).race;
        // Owners are races shifted by one because 0 is the player: race 2 becomes owner 3.
        home->owner = static_cast<uint8_t>((race < kRaceCount ? race : kHuman) + 1);
        for (int32_t& army : home->armies) {
            if (army != 0) world_.armies.deleteArmy(army);
            army = 0;
        }
        home->armies[0] = intruder;
        campaign.intruderArmy = 0;
        campaign.endOrders();
        return;
    }

    if (!IsSlot(slot)) return;
    // The owner changes before the loop, whose tally test then asks whether the conqueror is the
    // player.
    target->owner = home->owner;
    for (int32_t& army : target->armies) {
        if (army == 0) continue;
        // Platoons are counted while the army still exists; after deleteArmy there would be
        // nothing to count.
        if (target->owner == 0) AddTally(campaign.conquestPlatoonTally, world_.armies.platoonCount(army));
        world_.armies.deleteArmy(army);
        army = 0;
    }
    target->armies[0] = home->armies[static_cast<size_t>(slot)];
    home->armies[static_cast<size_t>(slot)] = 0;
    // Only home can have a gap now; the target holds its one army in slot 0.
    compactArmies(campaign.currentTerritory);
}

void TerritoryTable::reset() { territories_.fill(Territory{}); }

// Index 0 is written too, which makes 11 records of 328 bytes, the 3608 of kBlockSize. Reading
// uses the same Transfer, so the field order cannot differ.
void TerritoryTable::write(BlockWriter& writer) const {
    for (const Territory& t : territories_) Transfer(writer, t);
}

bool TerritoryTable::read(BlockReader& in) {
    return ReadBlock(in, kBlockSize, [&](BlockReader& reader) {
        for (Territory& t : territories_) Transfer(reader, t);
    });
}

}  // namespace zk
