// Files whole and in range whose records contradict one another, as no game writes them: the
// slot lists show them as empty and will not load them, a chosen file is refused, and the
// running game stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/save_manager.h"
#include "save_file_fixture.h"
#include "screens/system_menu.h"
#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk::test {
namespace {

using testing::ClickButton;
using testing::Shows;
using testing::TextAt;

constexpr int kSlot = 1;
constexpr const char* kChosenFile = "Save/Chosen.dat";
constexpr const char* kEmptyLine = "------------------------------------------";

int SlotLineY(int slot) { return 190 + 20 * slot; }

// The played world holds army 1 (generals 1 and 2) and army 71 (enemy general 150), both in
// territory 1; territory 2 is a city, territory 3 a castle.
struct Contradiction {
    const char* label;
    std::function<void(World&)> breakIt;
};

const Contradiction kContradictions[] = {
    {"an army listed in two territories", [](World& w) { w.territories.setArmyAt(2, 0, 1); }},
    {"a territory slot naming an unused army", [](World& w) { w.territories.setArmyAt(2, 0, 5); }},
    {"an army led by a free general record", [](World& w) { w.armies.find(1)->leaders[2] = 3; }},
    {"HP above its maximum",
     [](World& w) { w.generals.find(2)->hp = static_cast<uint8_t>(w.generals.at(2).maxHp + 1); }},
    {"MP above its maximum",
     [](World& w) { w.generals.find(1)->mp = static_cast<uint8_t>(w.generals.at(1).maxMp + 1); }},
    {"a general of level 0", [](World& w) { w.generals.find(1)->level = 0; }},
    {"a general of level 248", [](World& w) { w.generals.find(150)->level = 248; }},
    {"a territory level of -56", [](World& w) { w.territories.find(2)->development = -56; }},
    {"a territory level of 127", [](World& w) { w.territories.find(3)->defence = 127; }},
};

class ContradictorySavesTest : public SavedWorldTest {
protected:
    ContradictorySavesTest() {
        // Files with autosave on are never imported; these must be refused for their records.
        world.campaign.autosave = 0;
        world.territories.find(2)->kind = kCity;
        world.territories.find(3)->kind = kCastle;
        t.runFrames();
    }

    // The played world, broken as the case says (or whole for none), in the slot and the chosen file.
    void putFiles(const Contradiction* c) {
        World written;
        written.takeSavedGameOf(world);
        if (c != nullptr) c->breakIt(written);
        const std::vector<uint8_t> bytes = WriteSavedGame(written, settings);
        for (const std::string& path :
             {t.programDir() + "/" + SaveManager::slotFile(kSlot), t.programDir() + "/" + kChosenFile})
            zk::testing::WriteFile(path, std::string(bytes.begin(), bytes.end()));
    }
    // Everything of the running game a file would hold.
    std::vector<uint8_t> running() { return WriteSavedGame(t.game().world(), settings); }
    std::string slotLine() { return TextAt(t, 110, SlotLineY(kSlot) + 1); }
    void clickSlotLine() { t.clickAt(100, SlotLineY(kSlot) + 10); }
    bool fading() { return t.game().scenes().transitionInProgress(); }

    zk::testing::TestGame t;
};

TEST_F(ContradictorySavesTest, TheTitleListsThemAsEmptyAndLoadsNone) {
    t.game().world().funds.set(5);
    const std::vector<uint8_t> before = running();
    for (const Contradiction& c : kContradictions) {
        SCOPED_TRACE(c.label);
        putFiles(&c);
        ASSERT_TRUE(ClickButton(t, "続きから"));
        t.runFrames();
        EXPECT_EQ(slotLine(), kEmptyLine);
        clickSlotLine();
        t.platform().queueFile(kChosenFile);
        ASSERT_TRUE(ClickButton(t, "ファイル指定"));
        t.runFrames(2);
        EXPECT_EQ(running(), before);
        EXPECT_FALSE(fading());
        EXPECT_TRUE(Shows(t, "ロードに失敗しました。"));
        t.clickAt(320, 240);
        t.runFrames();
        EXPECT_EQ(t.game().menuLayer().value, Layer::Panel) << "still on the list";
        t.rightClick();
        t.runFrames();
    }
    // The same file whole is listed and loads.
    putFiles(nullptr);
    ASSERT_TRUE(ClickButton(t, "続きから"));
    t.runFrames();
    EXPECT_NE(slotLine(), kEmptyLine);
    clickSlotLine();
    EXPECT_EQ(t.game().world().funds.get(), 12345);
    EXPECT_TRUE(fading());
}

TEST_F(ContradictorySavesTest, TheSystemMenuLoadsAndImportsNone) {
    World& game = t.game().world();
    game.takeSavedGameOf(world);
    game.funds.set(5);
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    SystemMenu menu(t.game().screens());
    bool open = false;
    t.showScreen([&] { open = menu.frame(); });
    const auto openLoadList = [&] {
        if (!open) {
            menu.open();
            t.runFrames();
        }
        ASSERT_TRUE(ClickButton(t, "ロ ー ド"));
        t.runFrames();
    };
    const std::vector<uint8_t> before = running();
    for (const Contradiction& c : kContradictions) {
        SCOPED_TRACE(c.label);
        putFiles(&c);
        openLoadList();
        EXPECT_EQ(slotLine(), kEmptyLine);
        clickSlotLine();
        EXPECT_EQ(running(), before);
        t.platform().queueFile(kChosenFile);
        ASSERT_TRUE(ClickButton(t, "ファイル指定"));
        t.finishTransition();
        t.runFrames();
        EXPECT_TRUE(Shows(t, "ロードに失敗しました。")) << "told once the map is back";
        EXPECT_EQ(running(), before);
        t.clickAt(5, 5);
        t.runFrames();
    }
    putFiles(nullptr);
    openLoadList();
    EXPECT_NE(slotLine(), kEmptyLine);
    clickSlotLine();
    EXPECT_TRUE(fading()) << "the game loads in the black of the fade";
    t.finishTransition();
    EXPECT_EQ(game.funds.get(), 12345);
}

}  // namespace
}  // namespace zk::test
