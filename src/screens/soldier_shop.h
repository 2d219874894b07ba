#pragma once

namespace zk {

struct ScreenContext;

// The soldier equipment shop: buys one item for every soldier of a platoon at once from the
// current territory's shop, paying per soldier and taking the old items back at a quarter
// of their price. The soldier panel opens it for an item slot (the soldier table's
// equipSlotChoice); the army panel runs it every frame.
class SoldierShop {
public:
    explicit SoldierShop(ScreenContext& context) : context_(context) {}

    // One frame for general g's platoon; false while no slot is chosen.
    bool frame(int g);

private:
    void close();

    ScreenContext& context_;
};

}  // namespace zk
