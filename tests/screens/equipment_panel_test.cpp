/*
 * Checks how the equipment panel moves items between the shared store and one general, through
 * simulated clicks on a panel drawn each frame for kGeneral. A hand item takes two clicks: its
 * name raises the layer to Choice, and the hand then named receives it and brings the layer back
 * to Panel. Goods are used up with one click. Items enter the store after the fixture has drawn
 * its first frames, so a further frame must draw them before they can be clicked.
 */
#include "screens/equipment_panel.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "world/combat_figures.h"
#include "world/item_catalogue.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::Shows;

constexpr int kHanger = 21;
constexpr int kLongSword = 24;
constexpr int kHealingHerb = 1;  // HP + 30 for the general and his soldiers

class EquipmentPanelTest : public testing::PanelTest {
protected:
    EquipmentPanelTest() : panel(t.game().screens()) {
        General& r = general();
        // Bare hands give the attack comparison its baseline and make sure that the first item put
        // on sends nothing back to the store.
        r.equipment = {};
        t.game().screens().menuLayer.value = Layer::Panel;
        t.showScreen([this] { panel.frame(kGeneral); });
        t.runFrames();
    }
    std::string_view name(int item) const { return ItemCatalogue::lookup(item).name; }

    EquipmentPanel panel;
};

TEST_F(EquipmentPanelTest, AHandItemGoesIntoTheHandChosenAndTheOldOneBackToTheStore) {
    world().items.adjust(kHanger, 1);
    world().items.adjust(kLongSword, 2);
    const int attackBare = PhysAttackOf(general());
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, name(kHanger)));
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Choice);
    t.runFrames();
    // Cleared after the item was picked, so the sounds compared below belong to the hand click
    // alone.
    t.audio().clearLog();
    ASSERT_TRUE(ClickButton(t, "右　手"));
    EXPECT_EQ(general().equipment[kRightHand], kHanger);
    EXPECT_EQ(world().items.countOf(kHanger), 0);
    t.runFrames();
    EXPECT_GT(PhysAttackOf(general()), attackBare);
    EXPECT_EQ(t.audio().effectsPlayed(), (std::vector<int>{1, 5}));
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Panel);

    ASSERT_TRUE(ClickButton(t, name(kLongSword)));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "右　手"));
    EXPECT_EQ(general().equipment[kRightHand], kLongSword);
    // Two swords less the one now held; the hanger goes from 0 back to 1.
    EXPECT_EQ(world().items.countOf(kLongSword), 1);
    EXPECT_EQ(world().items.countOf(kHanger), 1) << "the hanger went back to the store";
}

TEST_F(EquipmentPanelTest, ARightClickDropsTheHandChoice) {
    world().items.adjust(kHanger, 1);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, name(kHanger)));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "右　手"));
    t.rightClick();
    t.runFrames();
    EXPECT_FALSE(Shows(t, "右　手"));
    EXPECT_EQ(general().equipment[kRightHand], 0);
    EXPECT_EQ(world().items.countOf(kHanger), 1);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Panel);
}

TEST_F(EquipmentPanelTest, GoodsAreUsedUpOnTheGeneral) {
    world().items.adjust(kHealingHerb, 2);
    general().hp = 1;
    ASSERT_TRUE(ClickButton(t, "道具"));
    t.audio().clearLog();
    ASSERT_TRUE(ClickButton(t, name(kHealingHerb)));
    // 1 + 30 gives 31, unless the general's maximum is lower.
    EXPECT_EQ(general().hp, std::min(31, static_cast<int>(general().maxHp)));
    EXPECT_EQ(world().items.countOf(kHealingHerb), 1);
    EXPECT_EQ(t.audio().effectsPlayed(), (std::vector<int>{1, 3}));
}

TEST_F(EquipmentPanelTest, AGeneralWhoHasActedCannotBeEquipped) {
    world().items.adjust(kHanger, 1);
    general().ready = 0;
    t.runFrames();
    ASSERT_NE(FindButton(t, name(kHanger)), nullptr);
    EXPECT_FALSE(FindButton(t, name(kHanger))->enabled);
    // The item stays listed but its button is disabled, which makes ClickButton report failure.
    EXPECT_FALSE(ClickButton(t, name(kHanger)));
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Panel);
}

}  // namespace
}  // namespace zk
