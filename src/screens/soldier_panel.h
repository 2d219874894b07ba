#pragma once

namespace zk {

struct ScreenContext;
class SoldierShop;

// The soldier panel beside the general panel: the HP bar of the soldiers who fight, their
// five items, their number and, on request, their own figures. The editable form opens the
// soldier equipment shop for an item slot.
class SoldierPanel {
public:
    SoldierPanel(ScreenContext& context, SoldierShop& shop) : context_(context), shop_(shop) {}

    // The panel of general g's soldiers at (425, y).
    void frame(int g, int y, bool editable);

private:
    void drawHpBar(int g, int y);
    void drawSoldierData(int g, int y);

    ScreenContext& context_;
    SoldierShop& shop_;
    bool soldierDataOpen_ = false;
};

}  // namespace zk
