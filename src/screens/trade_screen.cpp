/*
 * Draws the shop of the current territory as an immediate-mode panel: each frame lays out the mode
 * buttons, the tabs and one page of 15 rows, and handles clicks while drawing. The mode and the
 * tab are settled before the list is drawn, so a change shows in the same frame's rows. Buying and
 * selling both go through the world's item store and funds. One tab index selects the label, the
 * shop list and the store list, so the three must keep the same order.
 */
#include "screens/trade_screen.h"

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

constexpr const char* kTabLabels[kStorageLists] = {"　 両　手 　", "　 身　体 　", "　 装　飾 　", "　 乗り物 　",
                                                   "　 道　具 　"};
// The shop list that sells the items of each store list.
constexpr StockList kShopLists[kStorageLists] = {StockList::kWeapon, StockList::kArmour, StockList::kAccessory,
                                                 StockList::kMount, StockList::kItem};

// Row 0 lies at y 125 and row 14, the last of a page, at 405, which leaves room for the paging
// buttons at 435.
int RowY(int row) { return 125 + 20 * row; }

}  // namespace

void TradeScreen::open() {
    open_ = true;
    buying_ = true;
    tab_ = 0;
    pageTop_ = 0;
    context_.menuLayer.value = Layer::Panel;
}

bool TradeScreen::frame() {
    if (!open_) return false;
    Toolkit& toolkit = context_.toolkit;
    DrawHelpPanels(toolkit);
    drawModeButtons();
    drawTabs();
    toolkit.drawPanel(140, 85, 350, 380);
    toolkit.drawShadowText(150, 95, "名前");
    toolkit.drawShadowText(345, 95, "価格");
    toolkit.drawShadowText(445, 95, "所有");
    if (buying_)
        drawBuyingList();
    else
        drawSellingList();
    // The right click is read after everything is drawn, so the closing frame is still complete
    // and only its return value is false.
    if (context_.mouse.takeRightClick()) {
        context_.menuLayer.value = Layer::Screen;
        open_ = false;
    }
    return open_;
}

void TradeScreen::drawModeButtons() {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(495, 85, 130, 60);
    DrawHighlightFrame(toolkit, 505, buying_ ? 95 : 115, 110, 20);
    if (toolkit.button(505, 95, 110, 20, "　　購入　　", Layer::Panel, true) == ButtonResult::Clicked) {
        buying_ = true;
        // The page goes back to the top because the two modes end on different pages. A top of 30
        // carried into selling would be past its last top of 15, and drawPaging compares with that
        // value for equality only.
        pageTop_ = 0;
    }
    if (toolkit.button(505, 115, 110, 20, "　　売却　　", Layer::Panel, true) == ButtonResult::Clicked) {
        buying_ = false;
        pageTop_ = 0;
    }
}

void TradeScreen::drawTabs() {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(495, 150, 130, 120);
    DrawHighlightFrame(toolkit, 505, 160 + 20 * tab_, 110, 20);
    for (int list = 0; list < kStorageLists; ++list) {
        if (toolkit.button(505, 160 + 20 * list, 110, 20, kTabLabels[list], Layer::Panel, true) ==
            ButtonResult::Clicked) {
            tab_ = list;
            pageTop_ = 0;
        }
    }
}

void TradeScreen::drawBuyingList() {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    const int territory = world.campaign.currentTerritory;
    const StockList stock = kShopLists[tab_];
    for (int row = 0; row < kRows; ++row) {
        const int item = world.territories.stockAt(territory, stock, pageTop_ + row);
        // Entry 0 means no item. The row stays blank and the ones below keep their places.
        if (item == 0) continue;
        const int y = RowY(row);
        const int price = ItemCatalogue::lookup(item).price;
        // The button is enabled only while the funds cover the price, so a purchase cannot take
        // them below zero. Funds are read again for each row, so later rows already see what an
        // earlier one spent.
        if (ItemButton(toolkit, 150, y, 330, item, Layer::Panel, world.funds.get() >= price) == ButtonResult::Clicked) {
            world.items.adjust(item, +1);
            world.funds.add(-price);
            context_.sound.playSound(SoundEffect::Trade);
        }
        toolkit.drawShadowText(445, y, "×");
        toolkit.drawNumber(0, 375, y, price);
        toolkit.drawNumber(0, 475, y, world.items.countOf(item));
    }
    const int next = pageTop_ + kRows;
    // The bound is tested first so that stockAt is not asked for an entry past the list. From top
    // 0 the entry tested is 15, the first of the next page. The last top of 30 allows three pages.
    drawPaging(next < kStockEntries && world.territories.stockAt(territory, stock, next) != 0, 30);
}

void TradeScreen::drawSellingList() {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    for (int row = 0; row < kRows; ++row) {
        const StoredItem entry = world.items.entry(tab_, pageTop_ + row);
        if (entry.item == 0) continue;
        const int y = RowY(row);
        // Integer division rounds an odd price down: an item priced at 25 sells for 12.
        const int value = ItemCatalogue::lookup(entry.item).price / 2;
        if (ItemButton(toolkit, 150, y, 330, entry.item, Layer::Panel, true) == ButtonResult::Clicked) {
            world.items.adjust(entry.item, -1);
            world.funds.add(value);
            context_.sound.playSound(SoundEffect::Trade);
        }
        toolkit.drawShadowText(445, y, "×");
        toolkit.drawNumber(0, 375, y, value);
        // entry was copied before the click was handled, so the frame of a sale still shows the
        // old count and the next one the new.
        toolkit.drawNumber(0, 475, y, entry.count);
    }
    drawPaging(world.items.entry(tab_, pageTop_ + kRows).item != 0, 15);
}

void TradeScreen::drawPaging(bool moreBelow, int lastTop) {
    Toolkit& toolkit = context_.toolkit;
    // The up button is disabled at 0, so the top cannot go negative. Steps of kRows from 0 keep it
    // a multiple of 15, which the equality test with lastTop relies on.
    if (toolkit.button(265, 435, 50, 20, "　↑　", Layer::Panel, pageTop_ != 0) == ButtonResult::Clicked)
        pageTop_ -= kRows;
    if (toolkit.button(325, 435, 50, 20, "　↓　", Layer::Panel, moreBelow && pageTop_ != lastTop) ==
        ButtonResult::Clicked)
        pageTop_ += kRows;
}

}  // namespace zk
