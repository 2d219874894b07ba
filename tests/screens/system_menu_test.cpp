/*
 * Plays the system menu on a headless game and checks what each of its buttons changes: sound
 * settings, display mode, autosave, save files and the scene. The fixture installs menu.frame() as
 * the screen, so drawing a frame runs the menu and leaves its result in stillOpen. The tests open
 * the menu, run a frame so that its buttons are recorded, click one by its label, and then read
 * the game's state or the recorded texts. Loads and the return to the title go through a fade, so
 * their end results are checked after finishTransition().
 */
#include "screens/system_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "panel_fixture.h"
#include "platform/display_mode.h"
#include "sound/sound_player.h"
#include "ui/app_flags.h"
#include "ui/scene_control.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;

class SystemMenuTest : public testing::PanelTest {
protected:
    // The menu is built from the screens of t, which the base class has already constructed. The
    // frame run at the end lets a test look for buttons from its first line.
    SystemMenuTest() : menu(t.game().screens()) {
        t.showScreen([this] { stillOpen = menu.frame(); });
        menu.open();
        t.runFrames();
    }
    SoundPlayer& sound() { return t.game().screens().sound; }
    // Opens the menu again if it has closed, then the save or load list and its file chooser.
    void openChooser(const char* command) {
        // A finished save, a load or a dismissed message can leave the menu closed, so a test may
        // call this several times without opening the menu itself.
        if (!stillOpen) {
            menu.open();
            t.runFrames();
        }
        // A failed ASSERT returns from this helper only: the failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(ClickButton(t, command));
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, "ファイル指定"));
        t.runFrames();
    }

    SystemMenu menu;
    // What the last menu.frame() returned. Several tests read it right after ClickButton with no
    // runFrames between, so they rely on the click itself running a frame.
    bool stillOpen = true;
};

TEST_F(SystemMenuTest, EachSoundSwitchTurnsItsSoundOffAndOnAgain) {
    // A label shows the present state, so clicking the /ON label turns the sound off and the
    // button then reads /OFF. The getters are held as member pointers so that one loop can serve
    // all three switches.
    const struct {
        const char* on;
        const char* off;
        int (SoundPlayer::*value)() const;
    } switches[] = {
        {"ＢＧＭ　　　/ON", "ＢＧＭ　　　/OFF", &SoundPlayer::musicSetting},
        {"マウス音　　/ON", "マウス音　　/OFF", &SoundPlayer::mouseSetting},
        {"効果音　　　/ON", "効果音　　　/OFF", &SoundPlayer::effectsSetting},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.on);
        ASSERT_EQ((sound().*s.value)(), 1);
        ASSERT_TRUE(ClickButton(t, s.on));
        EXPECT_EQ((sound().*s.value)(), 0);
        t.runFrames();
        ASSERT_TRUE(ClickButton(t, s.off));
        EXPECT_EQ((sound().*s.value)(), 1);
        t.runFrames();
        EXPECT_TRUE(stillOpen);
    }
}

TEST_F(SystemMenuTest, MusicTurnedOnPlaysTheStagesWorldMapPiece) {
    // The stage chooses the piece: stage 3 must put World3.mid in the audio log. Music starts
    // switched on, so it has to be turned off before it can be turned on.
    world().campaign.stage = 3;
    ASSERT_TRUE(ClickButton(t, "ＢＧＭ　　　/ON"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "ＢＧＭ　　　/OFF"));
    bool opened = false;
    for (const std::string& line : t.audio().log()) opened = opened || line.find("World3.mid") != std::string::npos;
    EXPECT_TRUE(opened) << ::testing::PrintToString(t.audio().log());
}

TEST_F(SystemMenuTest, FullScreenClosesTheMenuOrReportsAResolutionItCannotUse) {
    ASSERT_TRUE(ClickButton(t, "全画面　　　/OFF"));
    EXPECT_TRUE(t.game().screens().display.fullScreen());
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);

    // Back to a window without going through the menu, so that the button reads /OFF again and the
    // second half can click the same label, now with a platform that refuses.
    t.game().screens().display.toggle();
    t.platform().refuseFullScreen(true);
    menu.open();
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "全画面　　　/OFF"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "解像度が対応していません。"));
    EXPECT_FALSE(t.game().screens().display.fullScreen());
    // A click in the corner, away from the buttons, dismisses the message, and the menu closes
    // with it.
    t.clickAt(5, 5);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
}

TEST_F(SystemMenuTest, WithAutosaveOnSavingIsGreyAndAutosaveCannotComeBack) {
    world().campaign.autosave = 1;
    t.runFrames();
    // A grey button stays recorded with enabled false, and hovering over it still shows its help
    // text.
    EXPECT_FALSE(FindButton(t, "セ ー ブ")->enabled);
    ASSERT_TRUE(HoverButton(t, "セ ー ブ"));
    EXPECT_TRUE(Shows(t, "セーブを行います。オートセーブが ON の時は選択できません。"));
    // It cannot be undone, so it is asked first.
    for (const char* answer : {"いいえ", "はい"}) {
        SCOPED_TRACE(answer);
        // The order of the answers matters. No leaves the switch at /ON, so the second pass finds
        // the same label; after Yes that label is gone.
        ASSERT_TRUE(ClickButton(t, "オートセーブ/ON"));
        t.runFrames();
        EXPECT_TRUE(Shows(t, "オートセーブを OFF にしますか？"));
        EXPECT_TRUE(Shows(t, "一度 OFF にすると ON には戻せません。"));
        ASSERT_TRUE(ClickButton(t, answer));
        t.runFrames();
    }
    EXPECT_EQ(world().campaign.autosave, 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(FindButton(t, "セ ー ブ")->enabled);
    // The switch now reads /OFF but is disabled, which is what makes the change one-way.
    EXPECT_FALSE(FindButton(t, "オートセーブ/OFF")->enabled);
}

TEST_F(SystemMenuTest, NoToSwitchingAutosaveOffKeepsItOn) {
    world().campaign.autosave = 1;
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "オートセーブ/ON"));
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    EXPECT_EQ(world().campaign.autosave, 1);
    // The buttons are recorded as a frame is drawn, so one more frame is run before looking at the
    // labels that follow from the answer.
    t.runFrames();
    EXPECT_NE(FindButton(t, "オートセーブ/ON"), nullptr);
    EXPECT_FALSE(FindButton(t, "セ ー ブ")->enabled);
}

TEST_F(SystemMenuTest, SavingAndLoadingThroughTheSlotLists) {
    world().campaign.autosave = 0;
    world().campaign.stage = 3;
    world().funds.set(1234);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "セ ー ブ"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "セーブ領域を選択してください。"));
    t.clickAt(100, 200);  // the line of slot 1
    t.runFrames();
    EXPECT_TRUE(Shows(t, "セーブしました。"));
    t.clickAt(5, 5);
    EXPECT_FALSE(stillOpen);

    // Values that differ from the saved ones, so that 1234 and the music of stage 3 can only come
    // back from the file.
    world().funds.set(5);
    world().campaign.stage = 1;
    menu.open();
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "ロ ー ド"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ロード領域を選択してください。"));
    t.clickAt(100, 220);  // slot 2 holds no game: its line does not answer
    EXPECT_FALSE(t.game().scenes().transitionInProgress());
    t.clickAt(100, 200);
    EXPECT_TRUE(t.game().scenes().transitionInProgress()) << "the map goes through a fade";
    EXPECT_EQ(world().funds.get(), 5) << "the game is read behind the black screen";
    // Cleared before the fade ends, so that a World3.mid found below belongs to the load and not
    // to anything played earlier.
    t.audio().clearLog();
    t.finishTransition();
    EXPECT_EQ(world().funds.get(), 1234);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
    bool opened = false;
    for (const std::string& line : t.audio().log()) opened = opened || line.find("World3.mid") != std::string::npos;
    EXPECT_TRUE(opened) << "the map comes back with the loaded stage's music";
}

// Exports and imports go through the game's file chooser, which starts in the Save folder.
TEST_F(SystemMenuTest, ExportingAndImportingThroughTheFileChooser) {
    world().campaign.autosave = 0;
    world().funds.set(1234);
    t.runFrames();
    openChooser("セ ー ブ");
    // The chooser has keys to click for typing a name; these two spell "My".
    for (const char* key : {"M", "y"}) {
        ASSERT_TRUE(ClickButton(t, key));
        t.runFrames();
    }
    ASSERT_TRUE(ClickButton(t, "決定"));
    t.runFrames();
    EXPECT_TRUE(Shows(t, "セーブしました。"));
    EXPECT_TRUE(std::filesystem::exists(t.programDir() + "/Save/My.dat")) << "the export adds .dat";
    t.clickAt(5, 5);
    EXPECT_FALSE(stillOpen);

    // A file written with autosave on is refused, and says so.
    world().campaign.autosave = 1;
    // Any slot other than -1 will do: the -1 expected at the end then has to come from loading a
    // file, which belongs to no slot.
    world().campaign.saveSlot = 4;
    // Exported directly because the menu's save button is grey while autosave is on. The name has
    // no extension, yet the chooser below lists the file as Auto.dat.
    ASSERT_TRUE(t.game().saves().exportTo(t.programDir() + "/Save/Auto"));
    world().campaign.autosave = 0;
    world().funds.set(5);
    openChooser("ロ ー ド");
    ASSERT_TRUE(ClickButton(t, "Auto.dat"));
    // Even a refused file goes through the fade, so the message can only be looked for after it
    // and one more frame.
    t.finishTransition();
    t.runFrames();
    EXPECT_TRUE(Shows(t, "ロードに失敗しました。")) << "told once the map is back";
    EXPECT_EQ(world().funds.get(), 5);
    t.clickAt(5, 5);
    openChooser("ロ ー ド");
    ASSERT_TRUE(ClickButton(t, "My.dat"));
    EXPECT_TRUE(t.game().scenes().transitionInProgress()) << "the map comes back through a fade";
    t.finishTransition();
    EXPECT_EQ(world().funds.get(), 1234);
    EXPECT_EQ(world().campaign.saveSlot, -1);
    EXPECT_FALSE(stillOpen);
}

TEST_F(SystemMenuTest, AnExportNamedWithALongerDatExtensionLoadsBack) {
    world().campaign.autosave = 0;
    world().funds.set(4321);
    // Queued before the chooser is opened, so the queued path answers it and no file button needs
    // clicking. The path is relative to the program folder.
    t.platform().queueFile("Save/Game.data");
    t.runFrames();
    openChooser("セ ー ブ");
    EXPECT_TRUE(Shows(t, "セーブしました。"));
    EXPECT_TRUE(std::filesystem::exists(t.programDir() + "/Save/Game.data")) << "kept as it was named";
    t.clickAt(5, 5);
    world().funds.set(5);
    openChooser("ロ ー ド");
    ASSERT_TRUE(ClickButton(t, "Game.data"));
    t.finishTransition();
    EXPECT_EQ(world().funds.get(), 4321);
}

// A browser hands an exported game to the player as a download of the file written, and a
// file the player picked is imported: here the download itself.
TEST_F(SystemMenuTest, TheSystemsChooserTakesAnExportAndGivesAnImport) {
    world().campaign.autosave = 0;
    world().funds.set(2468);
    const std::string exported = t.programDir() + "/export/zarukmoa.dat";
    std::filesystem::create_directories(t.programDir() + "/export");
    // As the page does: an export goes where it is handed over from, a load waits for the
    // file picker.
    t.platform().offerFileDialog([&](bool saving, const std::string&, std::string& path) {
        // Pending keeps the load waiting with no path. A save is answered at once with the path to
        // write, whose folder was created above.
        if (!saving) return SystemFileChoice::Pending;
        path = exported;
        return SystemFileChoice::Chosen;
    });
    t.runFrames();
    openChooser("セ ー ブ");
    EXPECT_TRUE(Shows(t, "セーブしました。"));
    EXPECT_EQ(t.platform().exportedFiles(), std::vector<std::string>{exported});
    t.clickAt(5, 5);

    world().funds.set(5);
    openChooser("ロ ー ド");
    // Here the file is queued after the chooser was opened: it answers the load that is still
    // pending, and the next frame picks it up.
    t.platform().queueFile(exported);
    t.runFrames();
    t.finishTransition();
    EXPECT_EQ(world().funds.get(), 2468);
    EXPECT_EQ(t.platform().exportedFiles().size(), 1u) << "a load hands nothing over";
}

TEST_F(SystemMenuTest, AnExportThatCannotBeWrittenSaysSo) {
    world().campaign.autosave = 0;
    // The folder does not exist, so the write fails and the menu has to report it.
    t.platform().queueFile("NoSuchFolder/Game");
    t.runFrames();
    openChooser("セ ー ブ");
    EXPECT_TRUE(Shows(t, "セーブに失敗しました。"));
}

TEST_F(SystemMenuTest, TitleQuitAndARightClick) {
    ASSERT_TRUE(ClickButton(t, "ゲーム終了"));
    EXPECT_EQ(t.platform().questions().size(), 1u) << "the game asks before it ends";
    EXPECT_FALSE(stillOpen) << "from the map's top level";
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "いいえ"));
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);

    menu.open();
    t.runFrames();
    t.rightClick();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(t.game().screens().menuLayer.value, Layer::Screen);

    menu.open();
    t.runFrames();
    ASSERT_TRUE(ClickButton(t, "タイトルへ"));
    EXPECT_FALSE(stillOpen);
    // Takes menu.frame() off the screen before the fade ends, so that the menu is no longer run
    // while the title takes over.
    t.showScreen(nullptr);
    t.finishTransition();
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Title);
}

}  // namespace
}  // namespace zk
