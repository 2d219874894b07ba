/*
 * Shows the player's store in five tabs and moves items between it and one general. frame() draws
 * the tabs, the entries and the paging, and a clicked entry goes to takeItem(). Goods and worn
 * items take effect there at once, while a hand item is kept in pendingHandItem_ until
 * drawHandChoice() gets an answer. Whatever is equipped or used lowers the store's count by one,
 * and a piece it replaces goes back into the store.
 */
#include "screens/equipment_panel.h"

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

constexpr const char* kTabLabels[kStorageLists] = {" 両手 ", " 身体 ", " 装飾 ", "乗り物", " 道具 "};
constexpr int kColumns = 3;
constexpr int kShownRows = 5;
constexpr int kLastPageTop = 5;
constexpr int kGoodsList = 4;
// Indexed by store list. Goods, list 4, have no slot, so takeItem() must deal with them before it
// reads this table.
constexpr EquipSlot kSlotOfList[kGoodsList] = {kRightHand, kBody, kAccessory, kMount};

}  // namespace

void EquipmentPanel::showList(int list) {
    list_ = list;
    pageTop_ = 0;
}

void EquipmentPanel::frame(int g) {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(15, 300, 610, 170);
    drawTabs();
    drawEntries(g);
    drawPaging();
    if (pendingHandItem_ != 0) drawHandChoice(g);
}

void EquipmentPanel::drawTabs() {
    Toolkit& toolkit = context_.toolkit;
    // Drawn ahead of the buttons, so on the frame of a tab click it still marks the list shown
    // before.
    DrawHighlightFrame(toolkit, 175 + 60 * list_, 305, 50, 20);
    for (int list = 0; list < kStorageLists; ++list) {
        if (toolkit.button(175 + 60 * list, 305, 50, 20, kTabLabels[list], Layer::Panel, true) == ButtonResult::Clicked)
            showList(list);
    }
}

void EquipmentPanel::drawEntries(int g) {
    Toolkit& toolkit = context_.toolkit;
    const World& world = context_.world;
    const General& general = world.generals.at(g);
    for (int row = pageTop_; row < pageTop_ + kShownRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Places are numbered row by row: row 7, column 2 is place 23, drawn at x 435 and y
            // 375 when the page starts at row 5. The entry is a copy, so the count drawn below is
            // the one from before a click took an item.
            const StoredItem entry = world.items.entry(list_, row * kColumns + column);
            if (entry.item == 0) continue;
            const int x = 205 * column + 25;
            const int y = 335 + 20 * (row - pageTop_);
            const bool usable = ItemCatalogue::canEquip(entry.item, general);
            if (ItemButton(toolkit, x, y, 180, entry.item, Layer::Panel, usable) == ButtonResult::Clicked)
                takeItem(g, entry.item);
            toolkit.drawShadowText(x + 170, y, "×");
            toolkit.drawNumber(0, x + 200, y, entry.count);
        }
    }
}

void EquipmentPanel::takeItem(int g, int item) {
    World& world = context_.world;
    SoundPlayer& sound = context_.sound;
    if (list_ == 0) {
        // A hand item waits until the player says which hand holds it.
        context_.menuLayer.value = Layer::Choice;
        // The store is not touched yet; the item is taken out only when a hand is chosen.
        pendingHandItem_ = item;
        return;
    }
    sound.stopSound(SoundEffect::Lclick);
    if (list_ == kGoodsList) {
        // Every good is used up with the sound of its power, the gems too.
        sound.playSound(SoundEffect::Power);
        ItemCatalogue::useOn(world, item, g, context_.random);
    } else {
        sound.playSound(SoundEffect::Equip);
        const EquipSlot slot = kSlotOfList[list_];
        const int worn = world.generals.at(g).equipment[slot];
        // The worn piece goes back before the new one is taken out. When both are the same item
        // with a count of 1, the count goes 1, 2, 1 and does not pass through 0.
        if (worn != 0) world.items.adjust(worn, +1);
        world.generals.equip(g, slot, item);
    }
    world.items.adjust(item, -1);
}

void EquipmentPanel::drawHandChoice(int g) {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    toolkit.drawPanel(290, 220, 60, 40);
    constexpr const char* kHandLabels[2] = {" 右　手 ", " 左　手 "};
    constexpr EquipSlot kHands[2] = {kRightHand, kLeftHand};
    for (int i = 0; i < 2; ++i) {
        if (toolkit.button(290, 220 + 20 * i, 60, 20, kHandLabels[i], Layer::Choice, true) != ButtonResult::Clicked)
            continue;
        context_.sound.stopSound(SoundEffect::Lclick);
        context_.sound.playSound(SoundEffect::Equip);
        const int held = world.generals.at(g).equipment[kHands[i]];
        if (held != 0) world.items.adjust(held, +1);
        world.generals.equip(g, kHands[i], pendingHandItem_);
        world.items.adjust(pendingHandItem_, -1);
        context_.menuLayer.value = Layer::Panel;
        pendingHandItem_ = 0;
        return;
    }
    // Giving up needs nothing undone, as neither the general nor the store has changed; only the
    // layer and the waiting item are reset.
    if (context_.mouse.takeRightClick()) {
        context_.menuLayer.value = Layer::Panel;
        pendingHandItem_ = 0;
    }
}

void EquipmentPanel::drawPaging() {
    Toolkit& toolkit = context_.toolkit;
    if (toolkit.button(265, 445, 50, 20, "　↑　", Layer::Panel, pageTop_ != 0) == ButtonResult::Clicked)
        pageTop_ -= kShownRows;
    // Only the first place of the next page is looked at, place 15 from the first page, so the
    // list has to be filled from the front without gaps.
    const bool moreBelow = context_.world.items.entry(list_, (pageTop_ + kShownRows) * kColumns).item != 0;
    if (toolkit.button(325, 445, 50, 20, "　↓　", Layer::Panel, moreBelow && pageTop_ != kLastPageTop) ==
        ButtonResult::Clicked)
        pageTop_ += kShownRows;
}

}  // namespace zk
