/*
 * Draws the border and status line of the world map, runs its command bar and moves the turn on.
 * In each frame runHud() first lets advanceTurn() take one step if nothing holds the turn, then
 * runs the bar, where a click can set open_ to one of the hud's own command members; runCommand()
 * drives that command until it reports its end. They share context_.menuLayer: a click that opens
 * a command raises it, and endCommand() puts it back to Layer::Screen, the layer the bar's buttons
 * are on.
 */
#include "screens/strategy_hud.h"

#include "flow/save_manager.h"
#include "resources/resources.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "strategy/turn_flow.h"
#include "ui/funds_display.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kBarY = 35;
constexpr int kCommandWidth = 45;
constexpr int kRowHeight = 20;

}  // namespace

StrategyHud::StrategyHud(ScreenContext& context, OrganisationScreen& organisation)
    : context_(context), organisation_(organisation), frames_{Canvas(0, 0), Canvas(0, 0), Canvas(0, 0), Canvas(0, 0)} {
    LoadEmbeddedPicture("Frame1", frames_[0]);
    LoadEmbeddedPicture("Frame2", frames_[1]);
    LoadEmbeddedPicture("Frame3", frames_[2]);
    LoadEmbeddedPicture("Frame4", frames_[3]);
}

void StrategyHud::drawFrame() {
    Canvas& screen = context_.screen;
    context_.scenes.drawBackground(screen);
    // The strips fit a 640 by 480 screen with a 20 pixel border: the right one starts at 620, the
    // bottom one at 460. They overlap in the corners, so the order of the copies counts there.
    screen.copyFrom(frames_[0], 0, 0, 640, 20, 0, 0);
    screen.copyFrom(frames_[1], 0, 0, 20, 480, 0, 0);
    screen.copyFrom(frames_[2], 0, 0, 20, 480, 620, 0);
    screen.copyFrom(frames_[3], 0, 0, 640, 20, 0, 460);
}

void StrategyHud::endCommand() {
    organisation_.reset();
    context_.menuLayer.value = Layer::Screen;
    // A null open_ is what stops runCommand() from running the finished command again.
    open_ = nullptr;
    status_.close();
}

void StrategyHud::closeSystemMenu() {
    // SystemMenu::close() sets the menu layer to Layer::Screen, so without this test a call with
    // the menu closed would take the layer from another open panel.
    if (!systemMenuOpen_) return;
    systemMenu_.close();
    systemMenuOpen_ = false;
}

void StrategyHud::runHud() {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    CampaignState& campaign = world.campaign;
    context_.screen.setTextColour(colours::kText);

    toolkit.drawPanel(15, 10, 120, 20);
    toolkit.drawShadowText(18, 10, world.territories.name(campaign.currentTerritory));
    toolkit.drawPanel(435, 60, 190, 20);
    toolkit.drawShadowText(485, 61, "TURN");
    toolkit.drawNumber(0, 480, 60, campaign.turn);
    toolkit.drawShadowText(535, 60, "資金");
    DrawFunds(toolkit, world.funds);

    if (toolkit.button(500, 460, 90, 20, " 　情　報　 ", Layer::Screen, true) == ButtonResult::Clicked) {
        context_.menuLayer.value = Layer::Panel;
        status_.open();
    }

    // Ahead of the bar, so that a layer set by this step already holds for the bar's buttons in
    // the same frame.
    advanceTurn();
    runCommandBar();

    war_.runEngagement();

    // Comes after runCommandBar(), which draws the bar's panel from 15 to 625 and would otherwise
    // paint over this button at 560 to 625.
    const ButtonResult next = toolkit.button(560, kBarY, 65, kRowHeight, " 次領へ ", Layer::Screen, true);
    if (barButton(410, kCommandWidth, " 取引 ", "アイテムの売買を行います。")) trade_.open();
    if (next == ButtonResult::Hovered) DrawMapHelpLine(context_.toolkit, "この領地の行動を終了します。");
    if (next == ButtonResult::Clicked) {
        EndTerritoryOrders(world);
        context_.menuLayer.value = Layer::Message;
    }

    if (trade_.isOpen()) trade_.frame();
    if (systemMenuOpen_) systemMenuOpen_ = systemMenu_.frame();
    status_.frame();
    runGameOver();
}

void StrategyHud::advanceTurn() {
    World& world = context_.world;
    const CampaignState& campaign = world.campaign;
    if (campaign.givingOrders() || campaign.engagementOpen() || campaign.isGameOver() ||
        context_.scenes.transitionInProgress())
        return;
    // One step per frame: after a step with nothing to do here, the tests above let the next frame
    // take another.
    switch (AdvanceTerritory(world, context_.random)) {
    case TurnStep::kEnemyArmyActs: war_.enemyArmyActs(); break;
    case TurnStep::kPlayerCommands: context_.menuLayer.value = Layer::Screen; break;
    case TurnStep::kRebellion: context_.menuLayer.value = Layer::Panel; break;
    case TurnStep::kEnemyTerritory:
    case TurnStep::kPassedThrough: break;
    }
}

void StrategyHud::commandButton(Command command, int x, const char* label, const char* help) {
    const ButtonResult result =
        context_.toolkit.button(x, kBarY, kCommandWidth, kRowHeight, label, Layer::Screen, true);
    if (result == ButtonResult::Hovered) DrawMapHelpLine(context_.toolkit, help);
    // A click opens the command only if slot 0 of the current territory holds an army; otherwise
    // nothing changes.
    if (result == ButtonResult::Clicked &&
        context_.world.territories.armyAt(context_.world.campaign.currentTerritory, 0) != 0) {
        context_.menuLayer.value = Layer::Panel;
        open_ = &startCommand(command);
    }
}

bool StrategyHud::barButton(int x, int w, const char* label, const char* help) {
    const ButtonResult result = context_.toolkit.button(x, kBarY, w, kRowHeight, label, Layer::Screen, true);
    if (result == ButtonResult::Hovered) DrawMapHelpLine(context_.toolkit, help);
    return result == ButtonResult::Clicked;
}

void StrategyHud::runCommandBar() {
    context_.toolkit.drawPanel(15, kBarY, 610, kRowHeight);
    commandButton(Command::Develop, 15, " 開発 ", "この領地による毎ターンの収入が増加します。");
    commandButton(Command::Defend, 81, " 防衛 ", "防衛戦勝利後の回復量が増加し、侵略・反乱の確率が減少します。");
    commandButton(Command::Research, 147, " 研究 ", "侵略戦勝利後の回復量が増加し、毎ターンの回復量も増加します。");
    commandButton(Command::Conscript, 213, " 徴兵 ", "小隊の兵数を増加させます。費用は兵士の装備に影響します。");
    if (barButton(279, kCommandWidth, " 出陣 ", "部隊を他の領地へ送ります。")) war_.openSortie();
    commandButton(Command::Hire, 345, " 雇用 ", "新しい小隊を雇用します。最大100個小隊まで雇用可能です。");
    if (barButton(475, 65, "システム", "セーブ・ロードや各種設定を行います。")) {
        systemMenu_.open();
        systemMenuOpen_ = true;
    }
    // After the buttons, so a command clicked just now runs its first frame in this one.
    runCommand();
    war_.runSortie();
}

// The three level commands share level_, told apart by the TerritoryLevel it is started with. The
// reference is to a member, so open_ owns nothing and stays valid as long as the hud.
TerritoryCommand& StrategyHud::startCommand(Command command) {
    switch (command) {
    case Command::Develop: level_.start(TerritoryLevel::kDevelopment); break;
    case Command::Defend: level_.start(TerritoryLevel::kDefence); break;
    case Command::Research: level_.start(TerritoryLevel::kResearch); break;
    case Command::Conscript: conscript_.start(); return conscript_;
    case Command::Hire: hire_.start(); return hire_;
    }
    return level_;
}

void StrategyHud::runCommand() {
    if (open_ != nullptr && open_->frame()) endCommand();
}

void StrategyHud::runGameOver() {
    CampaignState& campaign = context_.world.campaign;
    if (!campaign.isGameOver()) return;
    if (!context_.toolkit.messagePanel("    GameOver    ", Layer::Screen)) return;
    context_.scenes.requestScene(Scene::Title);
    // A lost game takes its own file with it, never one it has not yet written over.
    if (campaign.autosave == 1 && context_.saves.ownsSlot(campaign.saveSlot))
        context_.saves.deleteSlot(campaign.saveSlot);
    context_.menuLayer.value = Layer::Screen;
    // Cleared only after the test above, which needs the old value to decide on deleting the file.
    campaign.autosave = 0;
    campaign.closeGameOver();
}

}  // namespace zk
