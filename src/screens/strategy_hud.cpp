#include "screens/strategy_hud.h"

#include "flow/save_manager.h"
#include "resources/resources.h"
#include "screens/organisation_screen.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "strategy/general_creation.h"
#include "strategy/turn_flow.h"
#include "ui/funds_display.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kHelpX = 145;
constexpr int kHelpY = 10;
constexpr int kBarY = 35;
constexpr int kCommandWidth = 45;
constexpr int kRowHeight = 20;

struct LevelTexts {
    TerritoryLevel level;
    const char* pickHelp;
    const char* amountHelp;
    const char* label;
    const char* changeLabel;
};

constexpr LevelTexts kLevelTexts[] = {
    {TerritoryLevel::kDevelopment, "開発を実行する部隊か小隊を決定して下さい。", "開発する値を設定して下さい。", "開発",
     " 開　発 "},
    {TerritoryLevel::kDefence, "防衛を実行する部隊か小隊を決定して下さい。", "防衛する値を設定して下さい。", "防衛",
     " 防　衛 "},
    {TerritoryLevel::kResearch, "研究を実行する部隊か小隊を決定して下さい。", "研究する値を設定して下さい。", "研究",
     " 研　究 "},
};

constexpr const char* kEnemyLevelWords[] = {"初敵", "弱敵", "中敵", "強敵", "極敵"};

// The amount panel every command shows once its workers are picked.
constexpr int kAmountPanelX = 270;
constexpr int kAmountPanelY = 180;
constexpr int kAmountLabelX = 280;
constexpr int kAmountRight = 360;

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
    screen.copyFrom(frames_[0], 0, 0, 640, 20, 0, 0);
    screen.copyFrom(frames_[1], 0, 0, 20, 480, 0, 0);
    screen.copyFrom(frames_[2], 0, 0, 20, 480, 620, 0);
    screen.copyFrom(frames_[3], 0, 0, 640, 20, 0, 460);
}

void StrategyHud::helpLine(const char* text) { context_.toolkit.drawBackedText(kHelpX, kHelpY, text); }

Workers StrategyHud::workers() const {
    const int t = context_.world.campaign.currentTerritory;
    return Workers{context_.world.territories.armyAt(t, organisation_.selectedSlot()), organisation_.wholeArmy(),
                   organisation_.selectedPlatoon()};
}

void StrategyHud::resetCommand() {
    organisation_.reset();
    context_.menuLayer.value = Layer::Screen;
    command_ = Command::None;
    state_ = 0;
    statusMode_ = 0;
    commandAmount_ = 0;
}

void StrategyHud::closeSystemMenu() {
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
        statusMode_ = 1;
    }

    advanceTurn();
    runCommandBar();

    war_.runEngagement();

    const ButtonResult next = toolkit.button(560, kBarY, 65, kRowHeight, " 次領へ ", Layer::Screen, true);
    if (barButton(410, kCommandWidth, " 取引 ", "アイテムの売買を行います。")) trade_.open();
    if (next == ButtonResult::Hovered) helpLine("この領地の行動を終了します。");
    if (next == ButtonResult::Clicked) {
        EndTerritoryOrders(world);
        context_.menuLayer.value = Layer::Message;
    }

    if (trade_.isOpen()) trade_.frame();
    if (systemMenuOpen_) systemMenuOpen_ = systemMenu_.frame();
    runStatusPanel();
    runGameOver();
}

void StrategyHud::advanceTurn() {
    World& world = context_.world;
    const CampaignState& campaign = world.campaign;
    if (campaign.commandPhase != 0 || campaign.engagementPhase != 0 || campaign.gameOver != 0 ||
        context_.scenes.transitionInProgress())
        return;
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
    if (result == ButtonResult::Hovered) helpLine(help);
    if (result == ButtonResult::Clicked &&
        context_.world.territories.armyAt(context_.world.campaign.currentTerritory, 0) != 0) {
        context_.menuLayer.value = Layer::Panel;
        command_ = command;
        state_ = 1;
        commandAmount_ = 0;
    }
}

bool StrategyHud::barButton(int x, int w, const char* label, const char* help) {
    const ButtonResult result = context_.toolkit.button(x, kBarY, w, kRowHeight, label, Layer::Screen, true);
    if (result == ButtonResult::Hovered) helpLine(help);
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
    runCommand();
    war_.runSortie();
}

void StrategyHud::runCommand() {
    switch (command_) {
    case Command::Develop:
    case Command::Defend:
    case Command::Research: runLevelCommand(); break;
    case Command::Conscript: runConscript(); break;
    case Command::Hire: runHire(); break;
    case Command::None: break;
    }
}

bool StrategyHud::awardExperience(int base, const Shares& shares, int count) {
    World& world = context_.world;
    const Workers w = workers();
    auto row = [&](int i) {
        const int g = WorkingLeader(world, w, i);
        return ChangeRow{world.generals.name(g), world.generals.at(g).experience / 100,
                         ExperienceIncrease(world, g, base * shares[static_cast<size_t>(i)]), true};
    };
    Toolkit& toolkit = context_.toolkit;
    if (count == 1) {
        const ChangeRow only = row(0);
        return toolkit.changePanel(Typed(only.label), "経 験 値", only.before, only.change);
    }
    if (count == 2) return toolkit.changeListPanel("経 験 値", {row(0), row(1)});
    return toolkit.changeListPanel("経 験 値", {row(0), row(1), row(2)});
}

void StrategyHud::runLevelCommand() {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    const int t = world.campaign.currentTerritory;
    const LevelTexts& texts = kLevelTexts[static_cast<int>(command_) - static_cast<int>(Command::Develop)];
    const Workers w = workers();
    switch (state_) {
    case 1: pickWorkers(texts.pickHelp, PickForm::kIntellect); break;
    case 2: {
        const int cost = LevelCommandCost(WorkerIntellect(world, w), commandAmount_);
        drawAmountPanel(texts.amountHelp, texts.label, world.territories.level(t, texts.level), cost);
        toolkit.drawShadowText(kAmountLabelX, 240, "上昇");
        toolkit.digitSpinner(320, 240, commandAmount_, 0, LevelRoom(world, t, texts.level), Layer::Panel);
        if (answerAmountPanel(commandAmount_ > 0 && world.funds.get() >= cost) == AmountAnswer::Confirmed) {
            context_.sound.playSound(SoundEffect::Power);
            world.funds.add(-cost);
            context_.menuLayer.value = Layer::Message;
            state_ = 3;
        }
        break;
    }
    case 3:
        if (toolkit.changePanel(world.territories.name(t), texts.changeLabel, world.territories.level(t, texts.level),
                                commandAmount_)) {
            context_.sound.playSound(SoundEffect::Power);
            state_ = 4;
        }
        break;
    case 4: {
        Shares shares{};
        shares.fill(commandAmount_);
        if (awardExperience(100, shares, WorkingPlatoons(world, w))) {
            RaiseLevel(world, context_.random, t, texts.level, w, commandAmount_);
            state_ = 5;
        }
        break;
    }
    default:
        if (world.armies.showLevelUps(w.army) == 1) resetCommand();
        break;
    }
}

void StrategyHud::pickWorkers(const char* help, PickForm form) {
    helpLine(help);
    if (organisation_.pickArmy(context_.world.campaign.currentTerritory, form)) {
        context_.menuLayer.value = Layer::Panel;
        state_ = 2;
    } else if (context_.mouse.takeRightClick()) {
        resetCommand();
    }
}

void StrategyHud::drawAmountPanel(const char* help, const char* label, int value, int cost) {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(kAmountPanelX, kAmountPanelY, 100, 120);
    helpLine(help);
    toolkit.drawShadowText(kAmountLabelX, 190, label);
    toolkit.drawNumber(0, kAmountRight, 190, value);
    toolkit.drawShadowText(kAmountLabelX, 210, "費用");
    toolkit.drawNumber(0, kAmountRight, 210, cost);
}

StrategyHud::AmountAnswer StrategyHud::answerAmountPanel(bool enabled) {
    if (context_.toolkit.button(280, 270, 80, 20, "　 決定 　", Layer::Panel, enabled) == ButtonResult::Clicked)
        return AmountAnswer::Confirmed;
    if (context_.mouse.takeRightClick()) {
        // Back to the picker, to choose other workers.
        organisation_.reset();
        state_ = 1;
        return AmountAnswer::SteppedBack;
    }
    return AmountAnswer::Waiting;
}

void StrategyHud::runConscript() {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    const Workers w = workers();
    switch (state_) {
    case 1: pickWorkers("徴兵を実行する部隊か小隊を決定して下さい。", PickForm::kRoom); break;
    case 2: {
        const int room = ConscriptRoom(world, w);
        const int cost = ConscriptCost(world, w, commandAmount_);
        drawAmountPanel("徴兵する値を設定して下さい。", "最大", room, cost);
        toolkit.drawShadowText(kAmountLabelX, 240, "徴兵");
        toolkit.digitSpinner(320, 240, commandAmount_, 0, room, Layer::Panel);
        if (answerAmountPanel(commandAmount_ > 0 && world.funds.get() >= cost) == AmountAnswer::Confirmed) {
            context_.sound.playSound(SoundEffect::Power);
            world.funds.add(-cost);
            context_.menuLayer.value = Layer::Message;
            state_ = 3;
        }
        break;
    }
    case 3: {
        const Shares shares = ConscriptShares(world, w, commandAmount_);
        bool clicked = false;
        auto row = [&](int i) {
            const int g = WorkingLeader(world, w, i);
            return ChangeRow{world.generals.name(g), world.soldiers.count(g), shares[static_cast<size_t>(i)], true};
        };
        const int count = WorkingPlatoons(world, w);
        if (count == 1)
            clicked = toolkit.changePanel(Typed(world.generals.name(WorkingLeader(world, w, 0))), " 兵　数 ",
                                          world.soldiers.count(WorkingLeader(world, w, 0)), commandAmount_);
        else if (count == 2)
            clicked = toolkit.changeListPanel(" 兵　数 ", {row(0), row(1)});
        else
            clicked = toolkit.changeListPanel(" 兵　数 ", {row(0), row(1), row(2)});
        if (clicked) {
            context_.sound.playSound(SoundEffect::Power);
            state_ = 4;
        }
        break;
    }
    case 4:
        if (awardExperience(100, ConscriptShares(world, w, commandAmount_), WorkingPlatoons(world, w))) {
            Conscript(world, context_.random, w, commandAmount_);
            state_ = 5;
        }
        break;
    default:
        if (world.armies.showLevelUps(w.army) == 1) resetCommand();
        break;
    }
}

void StrategyHud::runHire() {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    const Workers w = workers();
    switch (state_) {
    case 1: pickWorkers("雇用を実行する部隊か小隊を決定して下さい。", PickForm::kCharm); break;
    case 2: {
        const int highest = HireMaxLevel(world, w);
        hireCost_ = HireCost(commandAmount_, WorkerCharm(world, w));
        drawAmountPanel("雇用する小隊のレベルを設定して下さい。", "最大", highest, hireCost_);
        toolkit.drawShadowText(kAmountLabelX, 241, "Ｌｖ");
        toolkit.digitSpinner(320, 240, commandAmount_, 1, highest, Layer::Panel);
        // A hire needs one of the player's general records free as well as the money.
        const AmountAnswer answer =
            answerAmountPanel(commandAmount_ > 0 && world.funds.get() >= hireCost_ && HasRoomForGeneral(world));
        if (answer == AmountAnswer::Confirmed) {
            hirePlatoons_ = world.armies.platoonCount(w.army);
            state_ = 3;
        } else if (answer == AmountAnswer::SteppedBack) {
            context_.menuLayer.value = Layer::Panel;
            commandAmount_ = 0;
        }
        break;
    }
    case 3: {
        // The creation screen's hiring form plugs in here; without it the hire steps back.
        const int step = hiringStep_ ? hiringStep_(w.army, commandAmount_) : -1;
        if (step == 1) {
            context_.sound.playSound(SoundEffect::Power);
            world.funds.add(-hireCost_);
            context_.menuLayer.value = Layer::Message;
            state_ = 4;
        } else if (step == -1) {
            state_ = 2;
        }
        break;
    }
    case 4:
        if (toolkit.messagePanel("雇用しました", Layer::Message)) {
            context_.sound.playSound(SoundEffect::Power);
            state_ = 5;
        }
        break;
    case 5: {
        // The platoons the army had when the hire was decided: the new one is not paid.
        const int paid = w.wholeArmy ? hirePlatoons_ : 1;
        Shares shares{};
        const int k = (commandAmount_ + 2) / 3;
        for (int i = 0; i < paid; ++i) shares[static_cast<size_t>(i)] = k;
        if (awardExperience(500, shares, paid)) {
            RewardHire(world, context_.random, w, hirePlatoons_, commandAmount_);
            state_ = 6;
        }
        break;
    }
    default:
        if (world.armies.showLevelUps(w.army) == 1) resetCommand();
        break;
    }
}

void StrategyHud::runStatusPanel() {
    Toolkit& toolkit = context_.toolkit;
    const CampaignState& campaign = context_.world.campaign;
    if (statusMode_ == 1) {
        toolkit.drawPanel(235, 160, 170, 160);
        toolkit.drawShadowText(245, 170, "敵の強さ");
        if (campaign.enemyLevel >= 1 && campaign.enemyLevel <= 5)
            toolkit.drawShadowText(347, 170, kEnemyLevelWords[campaign.enemyLevel - 1]);
        toolkit.drawShadowText(245, 190, "過去開発収入");
        toolkit.drawNumber(0, 380, 190, campaign.pastDevelopmentIncome / 5);
        toolkit.drawShadowText(245, 210, "反乱勃発確率");
        toolkit.drawNumber(0, 380, 210, campaign.rebellionChance / 100);
        toolkit.drawShadowText(380, 211, "%");
        toolkit.drawShadowText(245, 230, "総ターン数");
        toolkit.drawNumber(0, 380, 230, campaign.totalTurns);
        toolkit.drawShadowText(245, 250, "クリア回数");
        toolkit.drawNumber(0, 380, 250, campaign.cycle);
        if (toolkit.button(245, 290, 150, 20, "　　 ＺＭ図鑑 　　", Layer::Panel, true) == ButtonResult::Clicked) {
            encyclopaedia_.open();
            statusMode_ = 2;
        } else if (context_.mouse.takeRightClick()) {
            statusMode_ = 0;
            context_.menuLayer.value = Layer::Screen;
        }
    } else if (statusMode_ == 2) {
        // A right click on the encyclopaedia's menu leads back to the status panel.
        if (!encyclopaedia_.frame()) statusMode_ = 1;
    }
}

void StrategyHud::runGameOver() {
    CampaignState& campaign = context_.world.campaign;
    if (campaign.gameOver != 1) return;
    if (!context_.toolkit.messagePanel("    GameOver    ", Layer::Screen)) return;
    context_.scenes.requestScene(Scene::Title);
    if (campaign.autosave == 1) context_.saves.deleteSlot(campaign.saveSlot);
    context_.menuLayer.value = Layer::Screen;
    campaign.commandPhase = 1;
    campaign.engagementPhase = 0;
    campaign.autosave = 0;
    campaign.gameOver = 0;
}

}  // namespace zk
