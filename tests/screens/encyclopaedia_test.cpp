/*
 * Drives the encyclopaedia viewer page by page and checks that entries stay hidden until the world
 * has met them, and that right clicks lead back and out. The fixture calls the viewer's frame() in
 * every frame and keeps its result in stillOpen. Changes made to the world's items or skills show
 * on the open page at the next frame, without opening it again.
 */
#include "screens/encyclopaedia.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TextAt;

constexpr const char* kUnknown = "？？？？？？？？";
constexpr int kHanger = 21;      // met in every new game
constexpr int kShortSpear = 41;  // first of the spear column

class EncyclopaediaTest : public testing::PanelTest {
protected:
    EncyclopaediaTest() : viewer(t.game().screens()) {
        t.game().screens().menuLayer.value = Layer::Panel;
        t.showScreen([this] { stillOpen = viewer.frame(); });
        viewer.open();
        t.runFrames();
    }
    // The button drawn at (x, y).
    const RecordedButton* buttonAt(int x, int y) {
        // Matches the exact corner and gives null if nothing was drawn there. The result points
        // into the record of the last frames, so ask again after running more.
        for (const RecordedButton& b : t.game().uiRecord().buttons)
            if (b.x == x && b.y == y) return &b;
        return nullptr;
    }

    Encyclopaedia viewer;
    bool stillOpen = true;
};

TEST_F(EncyclopaediaTest, AnItemNotYetMetIsHiddenAndStillUntilItEntersTheStore) {
    ASSERT_TRUE(ClickButton(t, "武　器"));
    t.runFrames();
    const RecordedButton* hanger = buttonAt(90, 95);
    ASSERT_NE(hanger, nullptr);
    EXPECT_EQ(hanger->label, ItemCatalogue::lookup(kHanger).name);
    EXPECT_TRUE(hanger->enabled);
    ASSERT_TRUE(HoverButton(t, ItemCatalogue::lookup(kHanger).name));
    EXPECT_TRUE(Shows(t, ItemCatalogue::lookup(kHanger).description));

    const RecordedButton* spear = buttonAt(245, 95);
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(spear->label, kUnknown);
    EXPECT_FALSE(spear->enabled);
    // The name must not appear anywhere on the screen, not only be missing from its button.
    EXPECT_FALSE(Shows(t, ItemCatalogue::lookup(kShortSpear).name));

    world().items.adjust(kShortSpear, 1);
    t.runFrames();
    EXPECT_EQ(buttonAt(245, 95)->label, ItemCatalogue::lookup(kShortSpear).name);
    EXPECT_TRUE(buttonAt(245, 95)->enabled);
}

TEST_F(EncyclopaediaTest, ARaceShowsItsInnateSkillOnlyOnceSomeGeneralHasLearntIt) {
    // Forgets what the new game has already made known, so that the human skill starts out hidden.
    world().discoveries.reset();
    ASSERT_TRUE(ClickButton(t, "種　族"));
    t.runFrames();
    EXPECT_EQ(TextAt(t, 455, 115), kUnknown);
    const RaceTemplate human = RaceCatalogue::raceTemplate(kHuman, 1, false, 0);
    // Teaching the skill through the world's generals is enough to reveal it; the page shows the
    // human race without a click on it.
    world().generals.setSkill(kGeneral, 0, human.innateSkill);
    t.runFrames();
    EXPECT_EQ(TextAt(t, 455, 115), SkillCatalogue::lookup(human.innateSkill).name);
}

TEST_F(EncyclopaediaTest, ARightClickGoesBackToTheMenuAndThereClosesTheViewer) {
    ASSERT_TRUE(ClickButton(t, "魔法スキル"));
    t.runFrames();
    EXPECT_EQ(viewer.page(), Encyclopaedia::Page::kMagic);
    // The first right click only leaves the page, and the second, made on the menu, closes the
    // viewer.
    t.rightClick();
    EXPECT_EQ(viewer.page(), Encyclopaedia::Page::kMenu);
    EXPECT_TRUE(stillOpen);
    t.rightClick();
    EXPECT_FALSE(stillOpen);

    // frame() is still called after closing, so this checks that a closed viewer draws no menu
    // until open() is called again.
    t.runFrames();
    EXPECT_EQ(FindButton(t, "種　族"), nullptr) << "closed, the viewer draws nothing";
    viewer.open();
    t.runFrames();
    EXPECT_NE(FindButton(t, "種　族"), nullptr);
}

}  // namespace
}  // namespace zk
