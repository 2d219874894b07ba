#pragma once
// The ten territories of the stage being played: names, kinds, terrain, owners, levels,
// shops, stationed armies, map positions and borders.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/stage_template.h"

namespace zk {

class BlockReader;
class BlockWriter;

class World;

inline constexpr int kTerritoryCount = 11;  // index 0 (never used) to 10
inline constexpr int kArmySlots = 7;
inline constexpr int kStockEntries = 45;

// The three levels; the one matching a territory's kind (city, castle, military facility)
// may rise to 100, the other two to 50.
enum class TerritoryLevel { kDevelopment, kDefence, kResearch };

enum class StockList { kWeapon, kArmour, kAccessory, kMount, kItem };

struct Territory {
    std::array<char, 15> name;
    int8_t development;                              // 開発: income per turn
    int8_t defence;                                  // 防衛
    int8_t research;                                 // 研究: recovery per turn
    uint8_t kind;                                    // TerritoryKind
    uint8_t terrain;                                 // Terrain
    uint8_t owner;                                   // 0 = the player, 1..7 = an enemy faction (race owner - 1)
    std::array<uint8_t, kStockEntries> weaponStock;  // item ids, filled from the front
    std::array<uint8_t, kStockEntries> armourStock;
    std::array<uint8_t, kStockEntries> accessoryStock;
    std::array<uint8_t, kStockEntries> mountStock;
    std::array<uint8_t, kStockEntries> itemStock;
    std::array<uint8_t, 2> reserved246;
    std::array<int32_t, kArmySlots> armies;  // army indices, occupied slots first, 0 = empty
    int32_t mapX;                            // top-left corner of the 40 x 40 tile on the world map
    int32_t mapY;
    std::array<int32_t, kTerritoriesPerStage> adjacent;  // flag j - 1 set when territory j borders
    int32_t isTarget;

    bool operator==(const Territory&) const = default;
};

static_assert(sizeof(Territory) == 328);
static_assert(offsetof(Territory, name) == 0);
static_assert(offsetof(Territory, development) == 15);
static_assert(offsetof(Territory, defence) == 16);
static_assert(offsetof(Territory, research) == 17);
static_assert(offsetof(Territory, kind) == 18);
static_assert(offsetof(Territory, terrain) == 19);
static_assert(offsetof(Territory, owner) == 20);
static_assert(offsetof(Territory, weaponStock) == 21);
static_assert(offsetof(Territory, armourStock) == 66);
static_assert(offsetof(Territory, accessoryStock) == 111);
static_assert(offsetof(Territory, mountStock) == 156);
static_assert(offsetof(Territory, itemStock) == 201);
static_assert(offsetof(Territory, reserved246) == 246);
static_assert(offsetof(Territory, armies) == 248);
static_assert(offsetof(Territory, mapX) == 276);
static_assert(offsetof(Territory, mapY) == 280);
static_assert(offsetof(Territory, adjacent) == 284);
static_assert(offsetof(Territory, isTarget) == 324);

template <typename Io, typename T>
requires std::same_as<std::remove_const_t<T>, Territory>
void Transfer(Io& io, T& t) {
    io(t.name), io(t.development), io(t.defence), io(t.research), io(t.kind), io(t.terrain), io(t.owner);
    io(t.weaponStock), io(t.armourStock), io(t.accessoryStock), io(t.mountStock), io(t.itemStock);
    io(t.reserved246), io(t.armies), io(t.mapX), io(t.mapY), io(t.adjacent), io(t.isTarget);
}

class TerritoryTable {
public:
    static constexpr size_t kBlockSize = kTerritoryCount * sizeof(Territory);  // 3608

    explicit TerritoryTable(World& world) : world_(world) {}
    TerritoryTable(const TerritoryTable&) = delete;
    TerritoryTable& operator=(const TerritoryTable&) = delete;

    // The record of territory t; index 0 and any index outside 1..10 read an empty record.
    const Territory& at(int t) const;
    // The record to change, or nullptr for an index outside 1..10.
    Territory* find(int t);

    std::string_view name(int t) const;
    int level(int t, TerritoryLevel level) const;
    int levelCap(int t, TerritoryLevel level) const;
    int armyAt(int t, int slot) const;
    int stockAt(int t, StockList list, int i) const;
    bool borders(int t, int other) const;

    void setArmyAt(int t, int slot, int army);
    // Puts the army into the first empty slot; returns the slot, or -1 when all are taken.
    int placeArmy(int t, int army);
    // Empties every slot of territories 1 to 10 that holds the army.
    void withdrawArmy(int army);
    // Closes the gaps in the slots, keeping the armies' order.
    void compactArmies(int t);

    // addDevelopment, addDefence, addResearch: a rise stops at the cap, a fall at 0.
    void addLevel(int t, TerritoryLevel level, int delta);

    // Puts the id into the first empty entry of the list; a full list does not change.
    void appendStock(int t, StockList list, int item);

    // Settles an engagement between the current territory and the battle territory: a
    // rebellion won by the rebels (the two are the same territory), or the army in `slot` of
    // the current territory taking the battle territory.
    void conquer(int slot);

    void reset();

    // The records of a loaded game replace these.
    void takeRecordsOf(const TerritoryTable& loaded) { territories_ = loaded.territories_; }
    void write(BlockWriter& out) const;
    bool read(BlockReader& in);

private:
    World& world_;
    std::array<Territory, kTerritoryCount> territories_{};
};

}  // namespace zk
