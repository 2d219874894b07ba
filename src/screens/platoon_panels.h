#pragma once
// The panels that describe one platoon: the lists show them read-only while a platoon is
// under the cursor, the army panel shows them editable with the equipment panel and the
// soldier shop under them.
#include "screens/equipment_panel.h"
#include "screens/general_panel.h"
#include "screens/soldier_panel.h"
#include "screens/soldier_shop.h"

namespace zk {

struct ScreenContext;

struct PlatoonPanels {
    explicit PlatoonPanels(ScreenContext& context)
        : equipment(context), general(context, equipment), shop(context), soldiers(context, shop) {}

    // General g's panel and his soldiers' panel side by side from the top y.
    void show(int g, int y, bool editable) {
        general.frame(g, y, editable);
        soldiers.frame(g, y, editable);
    }

    EquipmentPanel equipment;
    GeneralPanel general;
    SoldierShop shop;
    SoldierPanel soldiers;
};

}  // namespace zk
