#pragma once
#include <optional>

#include "world/general.h"

namespace zk {

struct ScreenContext;

// The soldier equipment shop: buys one item for every soldier of a platoon at once from the
// current territory's shop, paying per soldier and taking the old items back at a quarter
// of their price. The soldier panel opens it for an item slot; the army panel runs it every
// frame.
class SoldierShop {
public:
    explicit SoldierShop(ScreenContext& context) : context_(context) {}

    // The list of what the soldiers may carry in the slot, from its top.
    void open(EquipSlot slot) {
        slot_ = slot;
        listTop_ = 0;
    }
    // One frame for general g's platoon; false while no slot is chosen.
    bool frame(int g);
    std::optional<EquipSlot> slot() const { return slot_; }

private:
    void close();

    ScreenContext& context_;
    std::optional<EquipSlot> slot_;  // the slot being changed
    int listTop_ = 0;
};

}  // namespace zk
