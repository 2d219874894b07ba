/*
 * Shows one page of the territory's stock for the chosen slot and carries out a purchase or a sale
 * for the whole platoon. The opener sets the menu layer to Choice and calls open(); frame() then
 * runs until a purchase, a sale or a right click calls close(), which clears the slot and returns
 * the layer to Panel.
 */
#include "screens/soldier_shop.h"

#include "core/sound_effect.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"
#include "world/item_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kRows = 15;
constexpr int kLastListTop = 30;
// The shop list for each soldier slot (right hand, left hand, body, accessory, mount).
constexpr StockList kStockOfSlot[kEquipSlotCount] = {StockList::kWeapon, StockList::kWeapon, StockList::kArmour,
                                                     StockList::kAccessory, StockList::kMount};

int Price(int item) { return ItemCatalogue::lookup(item).price; }

}  // namespace

void SoldierShop::close() {
    context_.menuLayer.value = Layer::Panel;
    slot_.reset();
}

bool SoldierShop::frame(int g) {
    World& world = context_.world;
    SoldierTable& soldiers = world.soldiers;
    if (!slot_) return false;
    Toolkit& toolkit = context_.toolkit;
    const EquipSlot slot = *slot_;
    const StockList stock = kStockOfSlot[slot];
    const int territory = world.campaign.currentTerritory;
    const int n = soldiers.count(g);
    const int carried = soldiers.itemAt(g, slot);

    toolkit.drawPanel(230, 85, 395, 385);
    toolkit.drawShadowText(240, 95, "名前");
    toolkit.drawShadowText(480, 95, "単価");
    toolkit.drawShadowText(580, 95, "資金");
    // The page is fixed for this frame, so a click on an arrow shows its new rows from the next
    // frame on.
    const int top = listTop_;
    for (int row = 0; row < kRows; ++row) {
        const int position = top + row;
        const int item = world.territories.stockAt(territory, stock, position);
        // Position 0 is offered even when empty.
        if (item == 0 && position != 0) continue;
        const int y = 125 + 20 * row;
        // Per soldier, the old item brings a twentieth of its price and the new one costs a tenth.
        // For 10 soldiers changing from price 1000 to 3000 that is 500 - 3000 = -2500, so the
        // button needs funds of at least 2500.
        const int change = Price(carried) / 20 * n - Price(item) / 10 * n;
        if (ItemButton(toolkit, 240, y, 375, item, Layer::Choice, world.funds.get() + change >= 0) ==
            ButtonResult::Clicked) {
            // The change was worked out from the old item before it is replaced. The frame ends
            // after the trade because carried no longer holds what the soldiers have.
            soldiers.setItem(g, slot, item);
            world.funds.add(change);
            context_.sound.playSound(SoundEffect::Trade);
            close();
            return false;
        }
        toolkit.drawNumber(0, 510, y, Price(item) / 10);
        toolkit.drawNumber(0, 610, y, change);
    }
    if (toolkit.button(375, 435, 50, 20, "　↑　", Layer::Choice, top != 0) == ButtonResult::Clicked) listTop_ -= kRows;
    // The range test comes first so that stockAt() is not asked for a position past the stock.
    // Pages start at 0, 15 and 30.
    const bool moreBelow = top + kRows < kStockEntries && world.territories.stockAt(territory, stock, top + kRows) != 0;
    if (toolkit.button(430, 435, 50, 20, "　↓　", Layer::Choice, moreBelow && top != kLastListTop) ==
        ButtonResult::Clicked)
        listTop_ += kRows;

    // The product is taken before dividing, so rounding happens once for the platoon: price 50
    // with 3 soldiers gives 150 / 20 = 7.
    const int saleValue = Price(carried) * n / 20;
    toolkit.drawNumber(0, 610, 435, saleValue);
    if (toolkit.button(495, 435, 120, 20, "装備品売却", Layer::Choice, true) == ButtonResult::Clicked) {
        world.funds.add(saleValue);
        soldiers.setItem(g, slot, 0);
        context_.sound.playSound(SoundEffect::Trade);
        close();
        return false;
    }
    if (context_.mouse.takeRightClick()) {
        close();
        return false;
    }
    return true;
}

}  // namespace zk
