// Pictures of the panels reached from the world map, drawn over the map and written as PNG
// files into the test folder for a look.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/image_file.h"
#include "panel_fixture.h"
#include "screens/encyclopaedia.h"
#include "screens/equipment_panel.h"
#include "screens/general_panel.h"
#include "screens/soldier_panel.h"
#include "screens/soldier_shop.h"
#include "screens/system_menu.h"
#include "screens/trade_screen.h"
#include "ui/scene_control.h"
#include "world/item_catalogue.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::HoverButton;

// The colour the trade test expects in the frame round the mode that is chosen.
constexpr Colour kHighlight = Rgb(255, 255, 0);

class PanelPicturesTest : public testing::PanelTest {
protected:
    PanelPicturesTest() {
        // The first six weapon places get items 21 to 26, so item 24, which the trade test hovers
        // over, stands at index 3.
        Territory& shop = *world().territories.find(kTerritory);
        for (int i = 0; i < 6; ++i) shop.weaponStock[static_cast<size_t>(i)] = static_cast<uint8_t>(21 + i);
        // Items 24 and 141 are among these because the army test equips them, and 21 because it
        // looks for that item's button afterwards.
        for (int item : {21, 24, 41, 121, 1, 2, 141, 201}) world().items.adjust(item, 3);
    }
    // Shows the drawing over the world map's background and writes the picture.
    void shoot(const std::string& name) {
        // A frame is drawn first, so the picture holds what the last click or hover led to. The
        // name "trade" gives "panel_trade.png".
        t.runFrames();
        const std::string path = ::testing::TempDir() + "panel_" + name + ".png";
        EXPECT_TRUE(SavePictureFile(t.game().backBuffer(), path)) << path;
    }
    // The drawing is copied into the callback, which outlives this call. What the drawing itself
    // captures by reference, such as a test's local panel, must live until the test's last frame.
    void show(std::function<void()> draw) {
        t.showScreen([this, draw] {
            t.game().scenes().drawBackground(t.game().backBuffer());
            draw();
        });
    }
};

TEST_F(PanelPicturesTest, TradeScreen) {
    TradeScreen trade(t.game().screens());
    show([&] { trade.frame(); });
    trade.open();
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, ItemCatalogue::lookup(24).name));
    EXPECT_EQ(t.game().backBuffer().pixel(504, 94), kHighlight) << "the buying mode is framed";
    shoot("trade");
}

TEST_F(PanelPicturesTest, ArmyPanelPieces) {
    // The equipment panel and the shop are declared before the panels that are handed them, so
    // they are also destroyed after them.
    EquipmentPanel equipment(t.game().screens());
    GeneralPanel general(t.game().screens(), equipment);
    SoldierShop shop(t.game().screens());
    SoldierPanel soldiers(t.game().screens(), shop);
    world().generals.equip(kGeneral, kRightHand, 24);
    world().generals.equip(kGeneral, kBody, 141);
    // The three panels are drawn directly, with no map command leading to them, so the test sets
    // the menu layer itself.
    t.game().screens().menuLayer.value = Layer::Panel;
    show([&] {
        general.frame(kGeneral, 85, true);
        soldiers.frame(kGeneral, 85, true);
        equipment.frame(kGeneral);
    });
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, ItemCatalogue::lookup(21).name));
    shoot("army");
    ASSERT_TRUE(ClickButton(t, "兵士データ"));
    t.runFrames();
    shoot("soldier_data");
}

TEST_F(PanelPicturesTest, SystemMenuAndEncyclopaedia) {
    SystemMenu menu(t.game().screens());
    show([&] { menu.frame(); });
    menu.open();
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, "ロ ー ド"));
    shoot("system");

    Encyclopaedia viewer(t.game().screens());
    // The menu is replaced on the screen without being closed, so the layer is set by hand before
    // the viewer opens.
    t.game().screens().menuLayer.value = Layer::Panel;
    show([&] { viewer.frame(); });
    viewer.open();
    t.runFrames();
    shoot("encyclopaedia_menu");
    ASSERT_TRUE(ClickButton(t, "種　族"));
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, "エルフ"));
    shoot("encyclopaedia_races");
    // The way from the races to the other items leads back through the viewer's menu, where their
    // button is.
    t.rightClick();
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "その他"));
    t.runFrames();
    shoot("encyclopaedia_items");
}

}  // namespace
}  // namespace zk
