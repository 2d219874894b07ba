/*
 * Draws the general panel, the soldier panel and the soldier shop together in each frame and
 * checks what they show and what clicks on them do to the world. Tests change the general, his
 * soldiers or the territory's stock directly, run frames so that the panels redraw from that
 * state, then read the recorded texts or click. The menu layer passes between the panels and the
 * shop: opening the shop sets it to Choice, and a purchase gives it back to Panel.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "panel_fixture.h"
#include "screens/equipment_panel.h"
#include "screens/general_panel.h"
#include "screens/soldier_panel.h"
#include "screens/soldier_shop.h"
#include "ui/app_flags.h"
#include "world/item_catalogue.h"
#include "world/skill_catalogue.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TextAt;

constexpr int kHanger = 21;
constexpr int kLongSword = 24;  // 80 gold
constexpr int kGreenDragon = 210;
constexpr int kBrownWarhorse = 201;
constexpr int kTop = 85;  // the army panel's place

// The editable general and soldier panels of the army panel, with the equipment panel and
// the soldier shop under them.
class DetailPanelsTest : public testing::PanelTest {
protected:
    DetailPanelsTest()
        : equipment(t.game().screens()),
          generalPanel(t.game().screens(), equipment),
          shop(t.game().screens()),
          soldierPanel(t.game().screens(), shop) {
        // Starts with empty slots, so that the items on the panel are those a test puts there.
        general().equipment = {};
        t.game().screens().menuLayer.value = Layer::Panel;
        // Runs in every frame and reads editable afresh, so a test can switch the panels to
        // read-only by setting the field and running frames.
        t.showScreen([this] {
            generalPanel.frame(kGeneral, kTop, editable);
            soldierPanel.frame(kGeneral, kTop, editable);
            shop.frame(kGeneral);
            // The frame loop takes the request at the end of the frame.
            if (t.game().screens().flags.renamingGeneral != 0) renameAsked = t.game().screens().flags.renamingGeneral;
        });
        t.runFrames();
    }

    // Members are built in the order they are declared: the equipment panel and the shop must
    // stand before the panels whose constructors receive them.
    EquipmentPanel equipment;
    GeneralPanel generalPanel;
    SoldierShop shop;
    SoldierPanel soldierPanel;
    bool editable = true;
    // The last general a rename was asked for, 0 if none; kept here because the flag itself is
    // gone once the frame ends.
    int renameAsked = 0;
};

TEST_F(DetailPanelsTest, TheGeneralPanelNamesTheGeneralHisRaceAndSexAndGreysHimOnceHeHasActed) {
    editable = false;
    t.runFrames();
    EXPECT_EQ(TextAt(t, 145, kTop + 15), "ガルド");
    EXPECT_EQ(TextAt(t, 265, kTop + 15), "人間-男性");
    EXPECT_EQ(TextAt(t, 20, kTop + 45), "ＨＰ");
    EXPECT_EQ(TextAt(t, 140, kTop + 165), "行速");
    EXPECT_EQ(TextAt(t, 225, kTop + 185), "ｽｷﾙ");
    general().ready = 0;
    t.runFrames();
    // TextAt gives only the words, so the record is walked to reach the colour of the name checked
    // above.
    for (const RecordedText& text : t.game().uiRecord().texts)
        if (text.x == 145 && text.y == kTop + 15) {
            EXPECT_EQ(text.colour, colours::kDisabled);
        }
}

TEST_F(DetailPanelsTest, TakingAnItemOffReturnsItToTheStoreAndShowsItsList) {
    world().generals.equip(kGeneral, kBody, 141);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, ItemCatalogue::lookup(141).name));
    EXPECT_EQ(general().equipment[kBody], 0);
    EXPECT_EQ(world().items.countOf(141), 1);
    EXPECT_EQ(equipment.shownList(), 1);

    world().generals.equip(kGeneral, kLeftHand, kHanger);
    general().ready = 0;
    t.runFrames();
    EXPECT_FALSE(ClickButton(t, ItemCatalogue::lookup(kHanger).name)) << "a general who has acted keeps his items";
    EXPECT_EQ(general().equipment[kLeftHand], kHanger);
}

TEST_F(DetailPanelsTest, TheFirstArrowExchangesTheFirstAndThirdSkillsAndTheNameRenames) {
    general().skills = {81, 82, 83};
    t.clickAt(258, kTop + 150);
    EXPECT_EQ(general().skills, (std::array<uint8_t, 3>{83, 82, 81}));
    // The second arrow exchanges the first two skills: {83, 82, 81} becomes {82, 83, 81}.
    t.clickAt(258, kTop + 170);
    EXPECT_EQ(general().skills, (std::array<uint8_t, 3>{82, 83, 81}));

    // The name is drawn from (145, kTop + 15), so this point falls on it.
    t.clickAt(150, kTop + 20);
    EXPECT_EQ(renameAsked, kGeneral);
}

// The soldiers' own mount decides how many of them fight, as in battle; the general's does not.
TEST_F(DetailPanelsTest, TheSoldiersMountDecidesHowManyOfThemFight) {
    struct Case {
        int generalMount;
        int soldiersMount;
        int soldiers;
        const char* fighting;
    };
    // A green dragon under the general leaves all 15 fighting, but under the soldiers only 9 of
    // 15. Brown warhorses let 20 of 25 fight, and all of 15, since that is below 20.
    const Case cases[] = {
        {0, 0, 25, "25"},
        {kGreenDragon, 0, 15, "15"},
        {0, kGreenDragon, 15, "9"},
        {0, kBrownWarhorse, 25, "20"},
        {kGreenDragon, kBrownWarhorse, 15, "15"},
    };
    general().stats[kCommand] = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fighting);
        general().equipment[kMount] = static_cast<uint8_t>(c.generalMount);
        // The world is kept between cases, so the row is emptied before it is filled to the new
        // number.
        world().soldiers.clearRow(kGeneral);
        world().soldiers.refill(kGeneral, c.soldiers);
        world().soldiers.setItem(kGeneral, kMount, c.soldiersMount);
        // Makes sure the row really holds the number asked for; otherwise a wrong fighting count
        // could come from the refill.
        ASSERT_EQ(world().soldiers.count(kGeneral), c.soldiers);
        t.moveMouse(500, kTop + 20);
        t.runFrames();
        EXPECT_TRUE(Shows(t, "戦闘に参加する兵士（　騎）のＨＰを表示しています。"));
        // The number is drawn apart from the sentence, in the gap it leaves, and ends at x = 197
        // with 8 pixels a digit: "25" starts at 181, "9" at 189.
        EXPECT_EQ(TextAt(t, 197 - 8 * static_cast<int>(std::strlen(c.fighting)), 60), c.fighting);
    }
}

TEST_F(DetailPanelsTest, TheSoldierShopChargesPerSoldierAndTakesTheOldItemsBack) {
    Territory& shopList = *world().territories.find(kTerritory);
    shopList.weaponStock[0] = kHanger;
    shopList.weaponStock[1] = kLongSword;
    general().stats[kCommand] = 30;
    world().soldiers.clearRow(kGeneral);
    world().soldiers.refill(kGeneral, 20);
    ASSERT_EQ(world().soldiers.count(kGeneral), 20);
    // Set directly, without the shop, so the funds are still 1000 when the exchange begins.
    world().soldiers.setItem(kGeneral, kRightHand, kHanger);  // 40 gold
    t.runFrames();

    ASSERT_TRUE(ClickButton(t, ItemCatalogue::lookup(kHanger).name));
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Choice);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, ItemCatalogue::lookup(kLongSword).name));
    // 40 / 20 x 20 back, 80 / 10 x 20 paid
    EXPECT_EQ(world().funds.get(), 1000 + 40 - 160);
    EXPECT_EQ(world().soldiers.itemAt(kGeneral, kRightHand), kLongSword);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Panel);

    t.runFrames();
    // The same name now belongs to the item the soldiers carry. With the layer back at Panel, this
    // click opens the shop again and buys nothing.
    ASSERT_TRUE(ClickButton(t, ItemCatalogue::lookup(kLongSword).name));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "装備品売却"));
    // A sale returns a twentieth of the price for each soldier, half of what was paid: 80 x 20 /
    // 20 = 80, which takes 880 to 960.
    EXPECT_EQ(world().funds.get(), 1000 + 40 - 160 + 80 * 20 / 20);
    EXPECT_EQ(world().soldiers.itemAt(kGeneral, kRightHand), 0);
}

}  // namespace
}  // namespace zk
