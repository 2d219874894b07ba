// The settings panel, from the system menu's 設定 and from the title by F2, kept in the
// platform's settings store. With ZK_SCREENSHOTS naming a folder its frames are kept there.
#include "screens/settings_panel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "panel_fixture.h"
#include "screens/system_menu.h"
#include "ui/scene_control.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::KeepScreenshot;
using testing::Shows;

// Each test of this fixture starts with the settings panel open over the system menu that led to
// it.
class SettingsPanelTest : public testing::PanelTest {
protected:
    // The base class has already built the game and put it on the world map, so the menu can take
    // its screens here. A largest scale of 3 lets the window size go from ×1 through ×3 and back
    // to ×1.
    SettingsPanelTest() : menu(t.game().screens()) {
        t.platform().setLargestScale(3);
        // The menu's answer from the latest frame is kept, so a test can tell going back to the
        // menu from closing it.
        t.showScreen([this] { stillOpen = menu.frame(); });
        menu.open();
        t.runFrames();
        EXPECT_TRUE(ClickButton(t, "設　定"));
        t.runFrames();
    }
    // Reads the platform's store and not the running game's settings, so it shows what was really
    // kept. The reference is to one shared member that the next call overwrites: copy it to
    // compare two states.
    const Settings& stored() {
        last = t.platform().runSettings().load();
        return last;
    }

    SystemMenu menu;
    bool stillOpen = false;
    Settings last;
};

TEST_F(SettingsPanelTest, EachSwitchTakesEffectAndIsKept) {
    KeepScreenshot(t, "settings-panel");
    const struct {
        const char* before;
        const char* after;
    } switches[] = {
        {"戦闘の速さ　　　　/×1", "戦闘の速さ　　　　/×2"},
        {"戦闘の速さ　　　　/×2", "戦闘の速さ　　　　/×4"},
        {"敵のターン　　　　/早送り", "敵のターン　　　　/通常"},
        {"拡大のしかた　　　/整数倍", "拡大のしかた　　　/画面一杯"},
        {"ウィンドウの大きさ/×1", "ウィンドウの大きさ/×2"},
        {"ウィンドウの大きさ/×2", "ウィンドウの大きさ/×3"},
        {"ウィンドウの大きさ/×3", "ウィンドウの大きさ/×1"},
    };
    // The rows must run in order, since a later row clicks the label an earlier one left: the
    // speed goes from ×1 to ×2, then from ×2 to ×4.
    for (const auto& s : switches) {
        ASSERT_TRUE(ClickButton(t, s.before));
        t.runFrames();
        EXPECT_NE(FindButton(t, s.after), nullptr) << s.after;
    }
    const Settings& now = stored();
    EXPECT_EQ(now.speed, 4);
    EXPECT_FALSE(now.quickEnemyTurn);
    EXPECT_EQ(now.fit, PictureFit::Fill);
    EXPECT_EQ(now.scale, 1);
    EXPECT_EQ(t.platform().pictureFit(), PictureFit::Fill) << "the window fits the picture the new way at once";
    EXPECT_EQ(t.platform().scale(), 1);
    // Seven rows make seven saves, which also shows that opening the panel saved nothing.
    EXPECT_EQ(t.platform().runSettings().saves(), 7) << "each change is kept as it is made";
    EXPECT_EQ(t.game().settings().now().speed, 4);

    t.rightClick();
    t.runFrames();
    EXPECT_TRUE(stillOpen) << "a right click goes back to the menu";
    EXPECT_NE(FindButton(t, "タイトルへ"), nullptr);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Panel);
}

// The language goes from the system's to Japanese, English and the system's again: the game,
// this panel and the menu under it speak it from the next frame, and it is kept.
TEST_F(SettingsPanelTest, TheLanguageChangesAtOnceAndIsKept) {
    // The test's program folder has no language catalogue of its own, so one is put there before
    // English is chosen. The source path is relative, so the test must run from the folder that
    // holds Scenario.
    std::filesystem::create_directories(t.programDir() + "/Scenario/Master/Lang");
    std::filesystem::copy_file("Scenario/Master/Lang/en.po", t.programDir() + "/Scenario/Master/Lang/en.po");
    // The hint tells what the next click will bring, not what is set now. The pointer stays on the
    // button after a click, so the hint moves on to English without another hover.
    ASSERT_TRUE(HoverButton(t, "言語　　　　　　　/システム"));
    EXPECT_TRUE(Shows(t, "日本語で表示します。"));
    ASSERT_TRUE(ClickButton(t, "言語　　　　　　　/システム"));
    t.runFrames();
    EXPECT_EQ(stored().language, "ja");
    EXPECT_TRUE(Shows(t, "英語で表示します。"));
    ASSERT_TRUE(ClickButton(t, "言語　　　　　　　/日本語"));
    t.runFrames();
    EXPECT_EQ(stored().language, "en");
    EXPECT_EQ(t.game().texts().language(), "en");
    for (const char* english : {"Language          /English", "Battle speed      /×1", "Keys              (F1)"})
        EXPECT_NE(FindButton(t, english), nullptr) << english << " in:\n" << DescribeScreen(t);
    EXPECT_NE(FindButton(t, "言語　　　　　　　/英語"), nullptr) << "scripts still find it by its Japanese";
    EXPECT_TRUE(Shows(t, "Follows the system's language: English, else Japanese."));
    KeepScreenshot(t, "settings-panel-english");

    // The system asks for English; a headless game's asks for none, and speaks Japanese.
    t.game().setSystemLanguage("en");
    ASSERT_TRUE(ClickButton(t, "Language          /English"));
    t.runFrames();
    EXPECT_EQ(stored().language, "");
    EXPECT_NE(FindButton(t, "Language          /System"), nullptr) << DescribeScreen(t);
    t.game().setSystemLanguage("");
    ASSERT_TRUE(ClickButton(t, "Language          /System"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "言語　　　　　　　/日本語"));
    t.runFrames();
    EXPECT_EQ(stored().language, "en");
    // One save for each of the five clicks on the language button: Japanese, English, system,
    // Japanese, English. A change of the system's own language saves nothing.
    EXPECT_EQ(t.platform().runSettings().saves(), 5);
    // A failed reading or saving would have put a notice here, as the tests below show.
    EXPECT_TRUE(t.platform().questions().empty());
    t.rightClick();
    t.runFrames();
    EXPECT_NE(FindButton(t, "Title"), nullptr) << "the menu under it too:\n" << DescribeScreen(t);
}

// Without the language's catalogue the game stays in Japanese and says so; the choice is kept,
// for the catalogue may be there at the next start.
TEST_F(SettingsPanelTest, ALanguageWhoseTextsCannotBeReadIsSaid) {
    // No catalogue is copied here, unlike in the test above, so the second click, which asks for
    // English, fails to load its texts.
    ASSERT_TRUE(ClickButton(t, "言語　　　　　　　/システム"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "言語　　　　　　　/日本語"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "その言語の文を読み込めませんでした。"));
    ASSERT_TRUE(ClickButton(t, "確認"));
    t.runFrames();
    EXPECT_NE(FindButton(t, "言語　　　　　　　/英語"), nullptr);
    EXPECT_NE(FindButton(t, "戦闘の速さ　　　　/×1"), nullptr);
    EXPECT_EQ(stored().language, "en");
}

TEST_F(SettingsPanelTest, TheWindowsSizeWaitsForADesktopThatHoldsALargerOne) {
    // The fixture allowed a scale of 3. The limit is lowered while the panel is open, and a frame
    // lets the panel take it in.
    t.platform().setLargestScale(1);
    t.runFrames();
    ASSERT_TRUE(HoverButton(t, "ウィンドウの大きさ/×1"));
    EXPECT_FALSE(FindButton(t, "ウィンドウの大きさ/×1")->enabled);
    EXPECT_TRUE(Shows(t, "この画面にはこれより大きなウィンドウが入りません。"));
}

TEST_F(SettingsPanelTest, TheKeyListShowsOverTheGameAndIsNotedAsSeen) {
    ASSERT_TRUE(ClickButton(t, "キー操作の一覧　　（Ｆ１）"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "キー操作"));
    EXPECT_TRUE(Shows(t, "クリックかSpaceで止めて命令メニューを開く"));
    KeepScreenshot(t, "key-panel");
    // Showing the list is not enough to count as seen: the note is stored when the player confirms
    // it.
    EXPECT_FALSE(stored().keyPanelSeen);
    ASSERT_TRUE(ClickButton(t, "確認"));
    t.runFrames();
    EXPECT_TRUE(stored().keyPanelSeen);
    EXPECT_NE(FindButton(t, "戦闘の速さ　　　　/×1"), nullptr) << "back in the panel";
}

TEST_F(SettingsPanelTest, AChangeThatCannotBeKeptHoldsForTheRunAndIsSaidOnce) {
    // Both speed changes below fail to be stored, but only the first shows the notice. The running
    // game still takes both, from ×1 to ×2 to ×4.
    t.platform().runSettings().refuseSaves(true);
    ASSERT_TRUE(ClickButton(t, "戦闘の速さ　　　　/×1"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "設定を保存できませんでした。"));
    ASSERT_TRUE(ClickButton(t, "確認"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "戦闘の速さ　　　　/×2"));
    t.runFrames();
    EXPECT_FALSE(Shows(t, "設定を保存できませんでした。"));
    EXPECT_EQ(t.game().settings().now().speed, 4);
    // The count proves that the second failure asked nothing, even if a notice had come and gone.
    EXPECT_EQ(t.platform().questions().size(), 1u);
}

// Built without the fixture, because a fresh game starts on the title while the fixture goes on to
// the world map.
TEST(SettingsPanel, F2OpensItOverTheTitlesOwnButtonsOnly) {
    testing::TestGame t;
    t.finishTransition();
    t.runFrames();
    // A pushed key waits in the platform's queue until the next frame reads it.
    t.platform().push({InputKind::KeyF2});
    t.runFrames();
    ASSERT_NE(FindButton(t, "戦闘の速さ　　　　/×1"), nullptr);
    EXPECT_FALSE(ClickButton(t, "初めから")) << "the title's buttons wait under the panel";
    t.rightClick();
    t.runFrames();
    EXPECT_EQ(FindButton(t, "戦闘の速さ　　　　/×1"), nullptr);
    ASSERT_TRUE(ClickButton(t, "続きから"));
    // The key arrives after 続きから has been clicked, when the title's own buttons have given way to
    // the slots.
    t.platform().push({InputKind::KeyF2});
    t.runFrames();
    EXPECT_EQ(FindButton(t, "戦闘の速さ　　　　/×1"), nullptr) << "not over the slot list";
}

}  // namespace
}  // namespace zk
