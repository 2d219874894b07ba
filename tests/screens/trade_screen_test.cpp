/*
 * Clicks through a trade screen and checks what each click does to the funds, the owned items, the
 * sounds and the menu layer. The fixture stocks a shop with two weapons, opens the screen and runs
 * a frame callback that notes whether the screen is still open. Tests find buttons by item name
 * and compare amounts with the catalogue's prices, so a changed price breaks nothing here.
 */
#include "screens/trade_screen.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "world/item_catalogue.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;

constexpr int kHanger = 21;     // 40 gold
constexpr int kLongSword = 24;  // 80 gold
constexpr int kLeatherShield = 121;

class TradeScreenTest : public testing::PanelTest {
protected:
    TradeScreenTest() : trade(t.game().screens()) {
        Territory& shop = *world().territories.find(kTerritory);
        shop.weaponStock[0] = kHanger;
        shop.weaponStock[1] = kLongSword;
        t.showScreen([this] { stillOpen = trade.frame(); });
        trade.open();
        t.runFrames();
    }
    int price(int item) const { return ItemCatalogue::lookup(item).price; }
    std::string_view name(int item) const { return ItemCatalogue::lookup(item).name; }

    TradeScreen trade;
    bool stillOpen = true;
};

TEST_F(TradeScreenTest, BuyingPaysThePriceAndStoresThePiece) {
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Panel);
    EXPECT_TRUE(Shows(t, "名前"));
    // Emptied first, so that the log compared below holds just the two purchases, each heard as 1
    // then 4.
    t.audio().clearLog();
    ASSERT_TRUE(ClickButton(t, name(kLongSword)));
    ASSERT_TRUE(ClickButton(t, name(kLongSword)));
    EXPECT_EQ(world().funds.get(), 1000 - 2 * price(kLongSword));
    EXPECT_EQ(world().items.countOf(kLongSword), 2);
    EXPECT_EQ(t.audio().effectsPlayed(), (std::vector<int>{1, 4, 1, 4}));

    // Money short of the price: the name is grey and a click buys nothing.
    world().funds.set(price(kLongSword) - 1);
    // The funds were changed behind the screen's back, so it must draw again before its buttons
    // are read. With 79 gold the sword at 80 is out of reach, the hanger at 40 is not.
    t.runFrames();
    EXPECT_FALSE(FindButton(t, name(kLongSword))->enabled);
    EXPECT_TRUE(FindButton(t, name(kHanger))->enabled);
    EXPECT_FALSE(ClickButton(t, name(kLongSword)));
    EXPECT_EQ(world().items.countOf(kLongSword), 2);
    EXPECT_EQ(world().funds.get(), price(kLongSword) - 1);
}

TEST_F(TradeScreenTest, SellingPaysHalfThePriceAndTheLastPieceLeavesTheList) {
    // Two hangers but one shield: one sale empties the shield's row and leaves the hanger's
    // standing.
    world().items.adjust(kHanger, 2);
    world().items.adjust(kLeatherShield, 1);
    ASSERT_TRUE(ClickButton(t, "売却"));
    ASSERT_TRUE(ClickButton(t, name(kLeatherShield)));
    EXPECT_EQ(world().funds.get(), 1000 + price(kLeatherShield) / 2);
    EXPECT_EQ(world().items.countOf(kLeatherShield), 0);
    t.runFrames();
    EXPECT_EQ(FindButton(t, name(kLeatherShield)), nullptr) << "a sold-out item leaves the list";
    ASSERT_TRUE(ClickButton(t, name(kHanger)));
    EXPECT_EQ(world().items.countOf(kHanger), 1);
    EXPECT_EQ(world().funds.get(), 1000 + price(kLeatherShield) / 2 + price(kHanger) / 2);
}

TEST_F(TradeScreenTest, TabsShowTheirListAndARightClickCloses) {
    world().items.adjust(kHanger, 1);
    ASSERT_TRUE(ClickButton(t, "身　体"));
    EXPECT_EQ(FindButton(t, name(kHanger)), nullptr) << "the hand items are not on the body tab";
    ASSERT_TRUE(ClickButton(t, "両　手"));
    // Finding the hanger here proves that the tab hid it before, not an empty list.
    EXPECT_NE(FindButton(t, name(kHanger)), nullptr);
    t.rightClick();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
}

}  // namespace
}  // namespace zk
