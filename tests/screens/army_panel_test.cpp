/*
 * Drives the world map's army panel through simulated clicks and mouse moves, then checks what the
 * player sees and what the world tables hold. The fixture opens the panel with the home army's
 * second platoon picked, and the tests go on from there to equipping, the soldiers' shop, hover
 * descriptions and the help line. Input is followed by a run of frames before the screen is read,
 * because texts, buttons and pixels come from the last frame drawn.
 */
#include "screens/army_panel.h"

#include <gtest/gtest.h>

#include "core/canvas.h"
#include "support/ui_driver.h"
#include "ui/toolkit.h"
#include "world/item_catalogue.h"
#include "world_map_fixture.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;
using testing::TextAt;
using testing::WorldMapTest;

constexpr int kLongSword = 24;
// Top of the detail block for a picked platoon; the tests add offsets to it, so the general's name
// lies at y 85 + 15 = 100. A hovered general gets the same layout with its top at 260 or 45.
constexpr int kDetailY = 85;

std::string_view ItemName(int item) { return ItemCatalogue::lookup(item).name; }

class ArmyPanelTest : public WorldMapTest {
protected:
    // The second platoon of the home army, shown in the army panel.
    void showSecondPlatoon() {
        openArmyPanel();
        // Both indexes count from zero: the first army's second platoon.
        clickPlatoon(0, 1);
        t.runFrames();
    }
    Layer layer() { return t.game().screens().menuLayer.value; }
};

TEST_F(ArmyPanelTest, APlatoonShowsItsGeneralAndSoldiersOverTheStoreAndTakesEquipment) {
    // Two swords, so that one is left in the store after one is equipped.
    world().items.adjust(kLongSword, 2);
    showSecondPlatoon();
    EXPECT_EQ(TextAt(t, 145, kDetailY + 15), "ガルド");
    EXPECT_EQ(TextAt(t, 20, kDetailY + 45), "ＨＰ");
    EXPECT_EQ(TextAt(t, 430, kDetailY + 155), "兵数");
    EXPECT_NE(FindButton(t, "兵士データ"), nullptr);
    for (const char* tab : {"両手", "身体", "装飾", "乗り物", "道具"}) EXPECT_NE(FindButton(t, tab), nullptr) << tab;
    keepScreenshot("army_panel_detail");

    // A hand item waits for its hand; the one held before goes back to the store.
    const int held = world().generals.at(second).equipment[kRightHand];
    ASSERT_TRUE(ClickButton(t, ItemName(kLongSword)));
    EXPECT_EQ(layer(), Layer::Choice);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "右　手"));
    EXPECT_EQ(world().generals.at(second).equipment[kRightHand], kLongSword);
    EXPECT_EQ(world().items.countOf(kLongSword), 1);
    // Exactly one holds only if the store had none of this item before the swap.
    EXPECT_EQ(world().items.countOf(held), 1);
    EXPECT_EQ(layer(), Layer::Panel);
    EXPECT_EQ(world().generals.at(second).ready, 1) << "equipping is no work";
}

TEST_F(ArmyPanelTest, TheSoldiersItemsOpenTheShopAndARightClickClosesOnlyIt) {
    showSecondPlatoon();
    const int n = world().soldiers.count(second);
    ASSERT_GT(n, 0);
    // Kept for the price check below, as the sale sets the slot to 0.
    const int carried = world().soldiers.itemAt(second, kRightHand);
    t.clickAt(470 + 75, kDetailY + 45 + 10);  // the soldiers' right hand
    t.runFrames();
    EXPECT_EQ(mapScreen().platoonPanels().shop.slot(), kRightHand);
    EXPECT_EQ(layer(), Layer::Choice);
    EXPECT_TRUE(Shows(t, "単価"));
    keepScreenshot("soldier_shop");
    t.rightClick();
    t.runFrames();
    EXPECT_EQ(mapScreen().platoonPanels().shop.slot(), std::nullopt);
    EXPECT_EQ(layer(), Layer::Panel);
    EXPECT_NE(FindButton(t, "移動"), nullptr) << "the platoon is still shown";

    // The right click closed the shop, so it has to be opened again before selling.
    t.clickAt(470 + 75, kDetailY + 45 + 10);
    t.runFrames();
    const int funds = world().funds.get();
    ASSERT_TRUE(ClickButton(t, "装備品売却"));
    EXPECT_EQ(world().soldiers.itemAt(second, kRightHand), 0);
    // The multiplication comes first, so the division rounds once for the whole platoon: a price
    // of 50 for 30 soldiers gives 50 * 30 / 20 = 75, not 30 * (50 / 20) = 60.
    EXPECT_EQ(world().funds.get(), funds + ItemCatalogue::lookup(carried).price * n / 20);
    EXPECT_EQ(layer(), Layer::Panel);
}

TEST_F(ArmyPanelTest, AGeneralUnderTheCursorIsDescribedOverTheOtherList) {
    openArmyPanel();
    t.moveMouse(325 + 70, 110 + 10);  // the second platoon's cell
    t.runFrames();
    EXPECT_EQ(TextAt(t, 145, 260 + 15), "ガルド");
    EXPECT_EQ(TextAt(t, 430, 260 + 155), "兵数");
    EXPECT_EQ(FindButton(t, "兵士データ"), nullptr) << "read-only";

    // Sent to the standby list, he is described over the table instead.
    clickPlatoon(0, 1);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "移動"));
    t.runFrames();
    // Drops him in the standby list at x 170, y 275; the cursor is then put on that same cell.
    t.clickAt(60 * 2 + 20 + 30, 265 + 10);
    t.moveMouse(60 * 2 + 20 + 30, 265 + 10);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 145, 45 + 15), "ガルド");
}

TEST_F(ArmyPanelTest, TheArmyPickerDescribesTheWorkerUnderTheCursor) {
    ASSERT_TRUE(ClickButton(t, "開発"));
    t.moveMouse(175 + 70, 110 + 10);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 145, 260 + 15), "ゼルギウス");
}

TEST_F(ArmyPanelTest, AnotherTerritorysPlatoonsAreOnlyDescribed) {
    showSecondPlatoon();
    // Changed without any input, so the next frame alone must turn the open panel read-only.
    world().campaign.currentTerritory = 2;  // the pass has moved on under the open panel
    t.runFrames();
    EXPECT_EQ(TextAt(t, 145, kDetailY + 15), "ガルド");
    const int item = world().generals.at(second).equipment[kRightHand];
    EXPECT_EQ(TextAt(t, 265, kDetailY + 45), ItemName(item));
    // The item's name is still drawn, as checked above, but no longer as a button.
    EXPECT_EQ(FindButton(t, ItemName(item)), nullptr);
    EXPECT_EQ(FindButton(t, "移動"), nullptr);
    EXPECT_EQ(FindButton(t, "両手"), nullptr);
}

// The white pixels of the help line's strip at (15, 60): the help and item lines written
// there show only when the strip is painted before them.
int HelpLinePixels(testing::TestGame& t) {
    const Canvas& screen = t.game().backBuffer();
    int n = 0;
    for (int y = 60; y < 80; ++y) {
        // Each comparison adds 0 or 1; the strip is 415 by 20 pixels, right and bottom edges
        // excluded.
        for (int x = 15; x < 430; ++x) n += screen.pixel(x, y) == colours::kText;
    }
    return n;
}

TEST_F(ArmyPanelTest, WhatIsUnderTheCursorInThePlatoonsDetailIsExplainedOnTheHelpLine) {
    world().generals.equip(second, kRightHand, kLongSword);
    world().generals.find(second)->skills[0] = 1;
    world().generals.find(second)->experience = 4200;
    showSecondPlatoon();
    // An empty strip to start with, so the first spot's pixels can only come from hovering.
    ASSERT_EQ(HelpLinePixels(t), 0);
    // Two digits of experience stand inside the brackets, clear of the opening one.
    EXPECT_EQ(TextAt(t, 104, kDetailY + 16), "(");
    // Experience 4200 is shown as 42; the digits take 16 pixels and end at x 136, so they start at
    // 120.
    EXPECT_EQ(TextAt(t, 136 - 16, kDetailY + 16), "42");
    const struct {
        const char* what;
        int x, y;
    } spots[] = {
        {"the general's item", 265 + 75, kDetailY + 45 + 10},
        {"his skill", 265 + 75, kDetailY + 145 + 10},
        {"the soldiers' HP bar", 470 + 50, kDetailY + 15 + 10},
        {"兵士データ", 540 + 40, kDetailY + 155 + 10},
        {"移動", 425 + 25, 275 + 10},
    };
    for (const auto& spot : spots) {
        t.moveMouse(spot.x, spot.y);
        t.runFrames();
        EXPECT_GT(HelpLinePixels(t), 100) << spot.what;
    }
    keepScreenshot("army_panel_help_line");
}

}  // namespace
}  // namespace zk
