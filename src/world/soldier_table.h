#pragma once
// The soldiers of every platoon: one row per general index, holding the HP of each of the 30
// soldier places and the five items that all of the platoon's soldiers carry.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/general.h"

namespace zk {

class BlockReader;
class BlockWriter;

class World;

inline constexpr int kSoldierPlaces = 30;
inline constexpr int kSavedSoldierRows = 290;  // the save block holds rows 0 to 289

struct SoldierRow {
    std::array<uint8_t, kSoldierPlaces> soldierHp;  // 0 = no soldier in that place
    std::array<uint8_t, 60> reserved30;
    std::array<uint8_t, kEquipSlotCount> soldierEquipment;  // item ids by EquipSlot, 0 = none

    bool operator==(const SoldierRow&) const = default;
};

static_assert(sizeof(SoldierRow) == 95);
static_assert(offsetof(SoldierRow, soldierHp) == 0);
static_assert(offsetof(SoldierRow, reserved30) == 30);
static_assert(offsetof(SoldierRow, soldierEquipment) == 90);

template <typename Io, typename R>
requires std::same_as<std::remove_const_t<R>, SoldierRow>
void Transfer(Io& io, R& row) { io(row.soldierHp), io(row.reserved30), io(row.soldierEquipment); }

class SoldierTable {
public:
    static constexpr size_t kBlockSize = kSavedSoldierRows * sizeof(SoldierRow);

    explicit SoldierTable(World& world) : world_(world) {}
    SoldierTable(const SoldierTable&) = delete;
    SoldierTable& operator=(const SoldierTable&) = delete;

    // The row of general g; an index outside 1..292 reads an empty row.
    const SoldierRow& row(int g) const;

    int count(int g) const;        // occupied places
    int hpAt(int g, int i) const;  // HP of place i, 0 = empty
    int itemAt(int g, EquipSlot slot) const { return row(g).soldierEquipment[slot]; }
    void setItem(int g, EquipSlot slot, int item);

    // n > 0: new soldiers at full HP fill empty places from the front, n of them at most and
    // never beyond the general's capacity. n = 0: the soldiers standing at or beyond the
    // capacity leave. Returns the number of soldiers added.
    int refill(int g, int n);

    // Changes the HP of an occupied place within 0..the soldiers' maximum HP (0 = fallen).
    // An empty place stays empty; a delta of 0 only cuts the HP down to the maximum.
    void addHp(int g, int i, int delta);

    // Sets a place to the value within 0..the maximum HP, whether or not it was occupied.
    void setHp(int g, int i, int value);

    // Moves the occupied places to the front, keeping their order.
    void compact(int g);

    void clearRow(int g);

    // The price of one soldier's kit: the sum of a tenth of each item's price.
    int unitCost(int g) const;

    void reset();

    // The block of rows 0 to 289. Rows 290 to 292 have no place in the block: a read clears
    // them rather than leave the previous game's soldiers under a loaded general.
    // The records of a loaded game replace these.
    void takeRecordsOf(const SoldierTable& loaded) { rows_ = loaded.rows_; }
    void write(BlockWriter& out) const;
    bool read(BlockReader& in);

private:
    SoldierRow* find(int g);
    int maxHp(int g) const;

    World& world_;
    std::array<SoldierRow, kGeneralCount> rows_{};
};

}  // namespace zk
