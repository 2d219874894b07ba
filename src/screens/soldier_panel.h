#pragma once

namespace zk {

struct ScreenContext;

// The soldier panel beside the general panel: the HP bar of the soldiers who fight, their
// five items, their number and, on request, their own figures. The editable form opens the
// soldier equipment shop for an item slot.
class SoldierPanel {
public:
    explicit SoldierPanel(ScreenContext& context) : context_(context) {}

    // The panel of general g's soldiers at (425, y).
    void frame(int g, int y, bool editable);

private:
    void drawHpBar(int g, int y);
    void drawSoldierData(int g, int y);

    ScreenContext& context_;
    bool soldierDataOpen_ = false;
};

}  // namespace zk
