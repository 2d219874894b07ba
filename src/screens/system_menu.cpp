/*
 * Runs the world map's system menu as a state machine: frame() hands each frame to the handler of
 * state_ and returns false once that is kClosed. Saving goes from the menu to the slot list or the
 * file chooser and on to a message. Loading takes the same way but then asks for a scene change
 * and waits, reading the game only when the screen switches; success closes the menu, failure ends
 * in a message. The handlers share help_, which frame() draws after them.
 */
#include "screens/system_menu.h"

#include <string>

#include "flow/save_manager.h"
#include "platform/display_mode.h"
#include "platform/platform.h"
#include "screens/game_loading.h"
#include "screens/save_slot_line.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/app_flags.h"
#include "ui/modal_panel.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

// Two columns in the 250 wide panel at 195: the left buttons run from 205 to 285, the right ones
// from 305 to 435, ten pixels short of the panel's edge at 445.
constexpr int kLeftX = 205;
constexpr int kRightX = 305;

// The music of the world map of stage 1..5.
std::string WorldMusic(int stage) { return "World" + std::to_string(stage) + ".mid"; }

}  // namespace

void SystemMenu::open() {
    state_ = State::kMenu;
    context_.menuLayer.value = Layer::Panel;
}

void SystemMenu::close() {
    // The menu can be closed from a state in which the chooser or the settings are open, so both
    // are shut along with it.
    chooser_.cancel();
    settings_.close();
    state_ = State::kClosed;
    context_.menuLayer.value = Layer::Screen;
}

bool SystemMenu::frame() {
    // Cleared each frame, so the line goes away when no button sets it. The last setHelp() wins,
    // which lets a hovered button replace the general line of the slot list.
    help_ = nullptr;
    switch (state_) {
    case State::kClosed: return false;
    case State::kMenu: drawMenu(); break;
    case State::kChoosingSaveSlot: drawSlotList(false); break;
    case State::kChoosingLoadSlot: drawSlotList(true); break;
    case State::kLoadingSlot:
    case State::kImporting: loadInSwitchFrame(); break;
    case State::kSaveMessage:
    case State::kSaveFailedMessage:
    case State::kLoadFailedMessage:
    case State::kDisplayFailedMessage: drawMessage(); break;
    case State::kSettings:
        if (!settings_.frame()) state_ = State::kMenu;
        break;
    }
    if (help_ != nullptr) context_.toolkit.drawBackedText(145, 10, help_);
    // Read after the handlers, so the frame that closes the menu already returns false.
    return state_ != State::kClosed;
}

void SystemMenu::setHelp(const char* text) { help_ = text; }

void SystemMenu::drawMenu() {
    Toolkit& toolkit = context_.toolkit;
    CampaignState& campaign = context_.world.campaign;
    toolkit.drawPanel(195, 180, 250, 120);
    const bool autosave = campaign.autosave != 0;

    ButtonResult r = toolkit.button(kLeftX, 190, 80, 20, " セ ー ブ ", Layer::Panel, !autosave);
    if (r != ButtonResult::None) setHelp("セーブを行います。オートセーブが ON の時は選択できません。");
    if (r == ButtonResult::Clicked) {
        context_.saves.refreshSummaries();
        state_ = State::kChoosingSaveSlot;
        return;
    }
    r = toolkit.button(kLeftX, 210, 80, 20, " ロ ー ド ", Layer::Panel, true);
    if (r != ButtonResult::None) setHelp("ロードを行います。");
    if (r == ButtonResult::Clicked) {
        // Saved first, because a load replaces the running game, and ahead of the refresh, so that
        // the list can show this save.
        if (autosave) saveRunningGame();
        context_.saves.refreshSummaries();
        state_ = State::kChoosingLoadSlot;
        return;
    }
    r = toolkit.button(kLeftX, 230, 80, 20, "　設　定　", Layer::Panel, true);
    if (r != ButtonResult::None) setHelp("ウィンドウの大きさ、戦闘の速さなどを設定します。");
    if (r == ButtonResult::Clicked) {
        settings_.open(Layer::Panel);
        state_ = State::kSettings;
        return;
    }
    r = toolkit.button(kLeftX, 250, 80, 20, "タイトルへ", Layer::Panel, true);
    if (r != ButtonResult::None) setHelp("タイトル画面に戻ります。");
    if (r == ButtonResult::Clicked) {
        if (autosave) saveRunningGame();
        context_.scenes.requestScene(Scene::Title);
        state_ = State::kClosed;
        return;
    }
    r = toolkit.button(kLeftX, 270, 80, 20, "ゲーム終了", Layer::Panel, true);
    if (r != ButtonResult::None) setHelp("ゲームを終了します。");
    if (r == ButtonResult::Clicked) {
        // Asked from the map's top level, the end is a normal one: the game is kept.
        close();
        context_.flags.quitRequested = true;
        return;
    }

    if (autosave) {
        r = toolkit.button(kRightX, 190, 130, 20, "オートセーブ/ON", Layer::Panel, true);
        if (r != ButtonResult::None) setHelp("一度、変更すると戻せません。変更した時点でセーブされます。");
        if (r == ButtonResult::Clicked) {
            // It cannot be undone, so it is asked first.
            context_.questions.ask({"オートセーブを OFF にしますか？", "一度 OFF にすると ON には戻せません。"},
                                   [this](bool yes) {
                                       // Runs with the player's answer and uses this menu through
                                       // the captured pointer, so the menu has to outlive the
                                       // question. A no changes nothing.
                                       if (!yes) return;
                                       // Set before saving, so that the save is made with autosave
                                       // already off.
                                       context_.world.campaign.autosave = 0;
                                       if (!context_.saves.save(context_.world.campaign.saveSlot))
                                           state_ = State::kSaveFailedMessage;
                                   });
        }
    } else {
        r = toolkit.button(kRightX, 190, 130, 20, "オートセーブ/OFF", Layer::Panel, false);
        if (r != ButtonResult::None) setHelp("OFF から ON には変更できません。");
    }
    drawSwitches();
    // drawSwitches() may have moved to another state in this frame; without the test a right click
    // would close the menu over its failure message.
    if (state_ == State::kMenu && context_.mouse.takeRightClick()) {
        context_.menuLayer.value = Layer::Screen;
        state_ = State::kClosed;
    }
}

void SystemMenu::drawSwitches() {
    Toolkit& toolkit = context_.toolkit;
    SoundPlayer& sound = context_.sound;
    // Each switch reads its setting before drawing, so the label shows the current state and a
    // click flips it; the new label appears in the next frame.
    const bool music = sound.musicSetting() != 0;
    ButtonResult r =
        toolkit.button(kRightX, 210, 130, 20, music ? "ＢＧＭ　　　/ON" : "ＢＧＭ　　　/OFF", Layer::Panel, true);
    if (r != ButtonResult::None)
        setHelp(music ? "ＢＧＭを OFF にします。" : "ＢＧＭを ON にします。選択時、若干動きが止まります。");
    if (r == ButtonResult::Clicked) {
        if (music) {
            sound.closeMusic();
            sound.setMusic(0);
        } else {
            sound.setMusic(1);
            // The tune depends on the stage: in stage 3 this opens "World3.mid".
            sound.openMusic(WorldMusic(context_.world.campaign.stage));
            sound.playMusic();
        }
    }
    const bool mouse = sound.mouseSetting() != 0;
    r = toolkit.button(kRightX, 230, 130, 20, mouse ? "マウス音　　/ON" : "マウス音　　/OFF", Layer::Panel, true);
    if (r != ButtonResult::None) setHelp(mouse ? "マウス音を OFF にします。" : "マウス音を ON にします。");
    if (r == ButtonResult::Clicked) sound.setMouse(mouse ? 0 : 1);

    const bool effects = sound.effectsSetting() != 0;
    r = toolkit.button(kRightX, 250, 130, 20, effects ? "効果音　　　/ON" : "効果音　　　/OFF", Layer::Panel, true);
    if (r != ButtonResult::None) setHelp(effects ? "効果音を OFF にします。" : "効果音を ON にします。");
    if (r == ButtonResult::Clicked) sound.setEffects(effects ? 0 : 1);

    const bool full = context_.display.fullScreen();
    r = toolkit.button(kRightX, 270, 130, 20, full ? "全画面　　　/ON" : "全画面　　　/OFF", Layer::Panel, true);
    if (r != ButtonResult::None)
        setHelp(full ? "全画面を OFF にします。" : "全画面を ON にします。ゲーム速度が遅くなる場合があります。");
    if (r == ButtonResult::Clicked) {
        // A successful switch closes the menu at once; a failed one keeps it open in the message
        // state, on the message layer.
        if (context_.display.toggle()) {
            context_.menuLayer.value = Layer::Screen;
            state_ = State::kClosed;
        } else {
            context_.menuLayer.value = Layer::Message;
            state_ = State::kDisplayFailedMessage;
        }
    }
}

void SystemMenu::drawSlotList(bool loading) {
    Toolkit& toolkit = context_.toolkit;
    SaveManager& saves = context_.saves;
    setHelp(loading ? "ロード領域を選択してください。" : "セーブ領域を選択してください。");
    toolkit.drawPanel(20, 180, 600, 120);
    toolkit.drawPanel(250, 305, 140, 20);
    for (int slot = 0; slot < SaveManager::kSlotCount; ++slot) {
        const bool holdsGame = DrawSlotLine(toolkit, slot, saves.summary(slot));
        // Saving can use any slot, loading only one that holds a game. Rows are 20 pixels apart:
        // slot 2 lies at 190 + 40 = 230.
        if (toolkit.button(28, 190 + 20 * slot, 584, 20, "", Layer::Panel, !loading || holdsGame) !=
            ButtonResult::Clicked)
            continue;
        if (!loading) {
            state_ = saves.save(slot) ? State::kSaveMessage : State::kSaveFailedMessage;
        } else {
            loadSlot_ = slot;
            leaveToLoad(State::kLoadingSlot);
        }
        // One pick per frame: the file button and the right click below must not change the state
        // again.
        return;
    }
    const ButtonResult file = toolkit.button(250, 305, 140, 20, "　ファイル指定　", Layer::Panel, true);
    if (loading && file == ButtonResult::Hovered) setHelp("オートセーブが ON のファイルはロードできません。");
    if (file == ButtonResult::Clicked) chooser_.open(loading ? FileChooser::Purpose::Open : FileChooser::Purpose::Save);
    // While the chooser is open the right click below is not read, so it cannot lead back to the
    // menu with the chooser still open.
    if (chooser_.isOpen()) {
        runChooser(loading);
        return;
    }
    if (context_.mouse.takeRightClick()) state_ = State::kMenu;
}

void SystemMenu::runChooser(bool loading) {
    // Any other outcome leaves the state at the slot list.
    if (chooser_.frame() != FileChooser::Outcome::Chosen) return;
    const std::string& path = chooser_.chosenPath();
    if (!loading) {
        const bool exported = context_.saves.exportTo(path);
        if (exported) context_.platform.fileExported(SaveManager::exportFileName(path));
        state_ = exported ? State::kSaveMessage : State::kSaveFailedMessage;
    } else {
        // Copied, since the file is read later, when loadInSwitchFrame() sees the scene switch.
        importPath_ = path;
        leaveToLoad(State::kImporting);
    }
}

void SystemMenu::leaveToLoad(State loading) {
    context_.scenes.requestScene(Scene::WorldMap);
    state_ = loading;
}

// Read before the map comes back, so that it comes with the loaded stage's picture and
// music; a failed load says so once the screen is light again.
void SystemMenu::loadInSwitchFrame() {
    if (!context_.scenes.switchingNow()) return;
    const bool loaded =
        state_ == State::kLoadingSlot ? LoadSlot(context_, loadSlot_) : ImportFile(context_, importPath_);
    if (loaded) {
        context_.menuLayer.value = Layer::Screen;
        state_ = State::kClosed;
    } else {
        state_ = State::kLoadFailedMessage;
    }
}

void SystemMenu::drawMessage() {
    // The last text covers every remaining state, so a new message state needs a branch of its own
    // here.
    const char* text = state_ == State::kSaveMessage         ? "セーブしました。"
                       : state_ == State::kSaveFailedMessage ? "セーブに失敗しました。"
                       : state_ == State::kLoadFailedMessage ? "ロードに失敗しました。"
                                                             : "解像度が対応していません。";
    if (context_.toolkit.messagePanel(text, Layer::Screen)) state_ = State::kClosed;
}

void SystemMenu::saveRunningGame() { context_.saves.save(context_.world.campaign.saveSlot); }

}  // namespace zk
