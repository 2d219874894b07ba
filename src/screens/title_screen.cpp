/*
 * Runs the title scene: the title is drawn first in each frame, then at most one of the settings,
 * the new-game list and the continue list over it. Opening a list moves the shared menu layer from
 * Screen to Panel and leaving it moves the layer back, so the list flags and the layer have to
 * change together. Starting or loading a game ends in a scene request. enter() clears the flags
 * that the last visit may have left set.
 */
#include "screens/title_screen.h"

#include <string>

#include "core/text_catalogue.h"
#include "flow/save_manager.h"
#include "resources/resources.h"
#include "screens/game_loading.h"
#include "screens/save_slot_line.h"
#include "screens/screen_context.h"
#include "ui/app_flags.h"
#include "ui/modal_panel.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kSlotLineX = 28;
constexpr int kSlotLineWidth = 584;

// Slots count from 0, so slot 0 lies at y 190 and slot 2 at y 230. Both lists use this for the
// line and its button, which keeps the two aligned.
int SlotLineY(int slot) { return 190 + 20 * slot; }

}  // namespace

TitleScreen::TitleScreen(ScreenContext& context)
    : context_(context), picture_(0, 0), chooser_(context), settings_(context) {
    LoadEmbeddedPicture("Title", picture_);
}

void TitleScreen::enter() {
    settings_.close();
    // The title's buttons work on Layer::Screen, so whatever layer the last scene left is replaced
    // here.
    context_.menuLayer.value = Layer::Screen;
    CampaignState& campaign = context_.world.campaign;
    campaign.resumeOrders();
    campaign.autosave = 0;
    newGameListShown_ = false;
    continueListShown_ = false;
    loadFailed_ = false;
}

void TitleScreen::frame() {
    drawTitle();
    if (settings_.isOpen())
        settings_.frame();
    else if (newGameListShown_)
        newGameList();
    else if (continueListShown_)
        continueList();
}

// Offered on the title's own buttons, not over a list or while the scene changes.
void TitleScreen::openSettings() {
    // An open list has set the layer to Panel, so the layer test alone keeps the settings from
    // opening over it.
    if (context_.menuLayer.value != Layer::Screen || context_.scenes.transitionInProgress()) return;
    settings_.open(Layer::Panel);
}

void TitleScreen::drawTitle() {
    Canvas& screen = context_.screen;
    Toolkit& ui = context_.toolkit;
    // The picture is only 240 rows high, so this fill is what clears the last frame from the rows
    // outside it, among them those behind the buttons.
    screen.fill(colours::kBlack);
    screen.copyFrom(picture_, 0, 0, 640, 240, 0, 100);
    // "ver 2.56", drawn as its pieces so the digits take the number colour.
    ui.drawShadowText(290, 280, "ver");
    ui.drawNumber(315, 0, 280, 2);
    ui.drawShadowText(323, 280, ".");
    ui.drawNumber(330, 0, 280, 5);
    ui.drawNumber(338, 0, 280, 6);

    ui.drawPanel(280, 380, 80, 80);
    if (ui.button(288, 390, 64, 20, "初めから", Layer::Screen, true) == ButtonResult::Clicked) {
        // The summaries are refreshed once on the click, because the lists only read summary(slot)
        // while they are drawn. frame() tests the list flags after drawTitle, so the list already
        // appears in this same frame.
        context_.saves.refreshSummaries();
        newGameListShown_ = true;
        context_.menuLayer.value = Layer::Panel;
    }
    if (ui.button(288, 410, 64, 20, "続きから", Layer::Screen, true) == ButtonResult::Clicked) {
        context_.saves.refreshSummaries();
        continueListShown_ = true;
        context_.menuLayer.value = Layer::Panel;
    }
    if (ui.button(288, 430, 64, 20, "　終了　", Layer::Screen, true) == ButtonResult::Clicked)
        context_.flags.quitRequested = true;
}

void TitleScreen::newGameList() {
    Toolkit& ui = context_.toolkit;
    ui.drawCentredText(60, "使用するセーブ領域を決定します。");
    ui.drawCentredText(80, "データのあるセーブ領域を選択すると上書きされます。");
    ui.drawPanel(20, 180, 600, 120);
    for (int slot = 0; slot < SaveManager::kSlotCount; ++slot) {
        // The click is kept until the slot's line has been drawn, then acted on below.
        const bool clicked =
            ui.button(kSlotLineX, SlotLineY(slot), kSlotLineWidth, 20, "", Layer::Panel, true) == ButtonResult::Clicked;
        DrawSlotLine(ui, slot, context_.saves.summary(slot));
        if (!clicked) continue;
        // A summary with stage 0 stands for a slot without a game, which needs no question before
        // it is used.
        if (context_.saves.summary(slot).stage == 0) {
            startNewGame(slot);
        } else {
            // The game in the slot is the player's: it is not given up by a slip of the mouse.
            const TextCatalogue& texts = context_.toolkit.texts();
            // The player sees slots counted from 1, so slot 0 is named as 1.
            const Phrase where = Filled(texts, "SaveFile%s にはゲームがあります。", {Typed(std::to_string(slot + 1))});
            context_.questions.askFilled({where, Translated(texts, "上書きして新しいゲームを始めますか？")},
                                         [this, slot](bool yes) {
                                             // The answer arrives through this callback, so the
                                             // slot is captured by value. A "no" changes nothing
                                             // here: the list flag is still set and another slot
                                             // can be chosen.
                                             if (yes) startNewGame(slot);
                                         });
        }
        return;
    }
    if (context_.mouse.takeRightClick()) leaveList();
}

void TitleScreen::startNewGame(int slot) {
    newGameListShown_ = false;
    // The slot's old file stays until the new game is first saved over it; an unorderly end
    // before that leaves it alone.
    context_.saves.startRunningGame();
    context_.world.startNewGame(slot);
    context_.scenes.requestScene(Scene::Prologue);
    context_.menuLayer.value = Layer::Message;
    ReloadPictures(context_);
}

void TitleScreen::continueList() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(20, 180, 600, 120);
    ui.drawPanel(250, 305, 140, 20);
    // Success lasts only for this frame, while loadFailed_ is a member and stays set until its
    // message has been answered.
    bool loaded = false;
    for (int slot = 0; slot < SaveManager::kSlotCount; ++slot) {
        // The result of drawing the line enables the button, so a slot that holds no game cannot
        // be loaded.
        const bool holdsGame = DrawSlotLine(ui, slot, context_.saves.summary(slot));
        if (ui.button(kSlotLineX, SlotLineY(slot), kSlotLineWidth, 20, "", Layer::Panel, holdsGame) ==
            ButtonResult::Clicked)
            noteLoad(LoadSlot(context_, slot), loaded);
    }
    const ButtonResult file = ui.button(250, 305, 140, 20, "　ファイル指定　", Layer::Panel, true);
    if (file == ButtonResult::Hovered) ui.drawCentredText(60, "オートセーブが ON のファイルはロードできません。");
    if (file == ButtonResult::Clicked) chooser_.open(FileChooser::Purpose::Open);
    if (chooser_.isOpen()) {
        if (chooser_.frame() == FileChooser::Outcome::Chosen)
            noteLoad(ImportFile(context_, chooser_.chosenPath()), loaded);
        // With the chooser open, the frame goes on only if a load has just succeeded. The failure
        // message and the right click that leaves the list wait for a frame in which the chooser
        // is closed.
        if (!loaded) return;
    }
    // A slot or file that cannot be loaded is said so; the list stays for another choice.
    if (loadFailed_) {
        if (ui.messagePanel("ロードに失敗しました。", Layer::Panel)) loadFailed_ = false;
        return;
    }
    if (loaded) {
        continueListShown_ = false;
        context_.scenes.requestScene(Scene::WorldMap);
        // The tiles of the world map take their clicks on Layer::Screen, so the layer must leave
        // Panel together with the list.
        context_.menuLayer.value = Layer::Screen;
        return;
    }
    if (context_.mouse.takeRightClick()) leaveList();
}

void TitleScreen::noteLoad(bool succeeded, bool& loaded) {
    if (succeeded)
        loaded = true;
    else
        loadFailed_ = true;
}

// Clears both flags, so either list can call it without saying which one is open.
void TitleScreen::leaveList() {
    newGameListShown_ = false;
    continueListShown_ = false;
    context_.menuLayer.value = Layer::Screen;
}

}  // namespace zk
