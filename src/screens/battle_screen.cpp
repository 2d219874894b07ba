#include "screens/battle_screen.h"

#include <array>
#include <numeric>
#include <string_view>

#include "battle/battle.h"
#include "screens/battle_status.h"
#include "screens/formation_panel.h"
#include "screens/level_up_panel.h"
#include "screens/order_menu.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/sprite_set.h"
#include "ui/toolkit.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kRowLines = (kBottomRowY - kTopRowY) / kRowHeight + 1;
constexpr int kSoldierSlotOffset = 3;  // a side's soldiers' pictures follow its generals'

// The picture slot a figure is drawn from: its general's, or his soldiers'; -1 for a soldier
// who belongs to no platoon of the side.
int FigureSlotOf(const Battle& battle, int s, int i) {
    const int first = s * SpriteSet::kSlotsPerSide;
    if (i < kGeneralSlots) return first + i;
    const int leader = battle.unit(s, i).leader;
    for (int p = 0; p < kGeneralSlots; ++p) {
        if (battle.side(s).leaders[p] == leader) return first + kSoldierSlotOffset + p;
    }
    return -1;
}

constexpr int kEndMessageQuietFrames = 25;  // one second
constexpr int kOrdersHintFrames = 250;      // the first ten seconds of fighting
constexpr int kOrdersHintY = 458;
constexpr int kEndReasonY = 264;  // under the message's panel

std::string_view EndReasonLine(BattleEnd end) {
    switch (end) {
    case BattleEnd::kEnemyCommanderFell: return "敵将を討ち取った！";
    case BattleEnd::kEnemyCommanderWithdrew: return "敵将は戦場から退却した。";
    case BattleEnd::kOurCommanderFell: return "我らが将が討ち取られた…";
    case BattleEnd::kWeWithdrew: return "我が軍は戦場から退却した。";
    case BattleEnd::kStalemate: return "決着がつかず、兵を退いた。";
    case BattleEnd::kBothCommandersFell: return "両軍の将が相討ちとなった。";
    case BattleEnd::kNone: break;
    }
    return {};
}

}  // namespace

void StartBattle(ScreenContext& context) {
    context.battle.setupBattle();
    context.scenes.requestScene(Scene::Battle);
}

BattleScreen::BattleScreen(ScreenContext& context, Battle& battle)
    : context_(context), battle_(battle), ordersHintFrames_(kOrdersHintFrames) {
    battle_.setLevelUpShow([&levelUps = context_.levelUps](int army) { return levelUps.showArmy(army); });
}

void BattleScreen::enter() {
    endMessageFrames_ = 0;
    // Set here, in the switch frame: the map keeps running its frames while it fades out.
    context_.menuLayer.value = Layer::Screen;
    effects_.load();
    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            const int g = battle_.side(s).leaders[p];
            if (g == 0 || context_.world.generals.find(g) == nullptr) continue;
            const int first = s * SpriteSet::kSlotsPerSide;
            context_.sprites.prepareFigure(first + p, g);
            context_.sprites.prepareFigure(first + kSoldierSlotOffset + p, g);
        }
    }
}

void BattleScreen::frame() {
    context_.scenes.drawBackground(context_.screen);
    // A click on the field pauses the fighting for the order menu. Both buttons' clicks are
    // used up, so that a right click of the same frame does not confirm the menu at once.
    if (battle_.fighting()) {
        const bool left = context_.mouse.takeLeftClick();
        const bool right = context_.mouse.takeRightClick();
        if (left || right) battle_.openOrderMenu();
    }
    drawFigures();
    // This frame's acts and arrows, drawn as they are run, over every figure; under the
    // menu, the formation screen and the end message the field stands still without them.
    if (battle_.fighting()) {
        battle_.runActs();
        effects_.draw(context_.screen, battle_);
        context_.sprites.animate();
    }
    drawSkillNames();
    DrawBattleStatus(context_.toolkit, battle_, context_.world);
    // A new player learns at once that the fighting waits for orders at a click.
    if (battle_.fighting() && ordersHintFrames_ > 0) {
        --ordersHintFrames_;
        context_.toolkit.drawBackedCentredText(kOrdersHintY,
                                               "右クリック（左クリック、Spaceも）で戦闘を止めて命令を出せます。");
    }
    if (battle_.state().formationPhase) UpdateFormationPanel(context_, battle_);
    UpdateOrderMenu(context_, battle_);

    battle_.finishFrame();
    // The outcome shows in the very frame the commander fell.
    const std::string_view message = battle_.endMessage();
    if (!message.empty()) showEndMessage(message);
    playSounds();
    if (const auto layer = battle_.takeReturnToMap()) {
        context_.menuLayer.value = static_cast<Layer>(*layer);
        context_.scenes.requestScene(Scene::WorldMap);
    }
    context_.levelUps.frame();
}

bool BattleScreen::spaceGoesBack() const {
    const BattleState& state = battle_.state();
    return state.menuOpen && !state.formationPhase && !state.victory && !state.defeat;
}

// Row line by row line from the top, so that figures further down stand in front; within a
// line the two sides alternate slot by slot. The living figures are sorted into their lines in
// two passes over the slots instead of a pass for each line.
void BattleScreen::drawFigures() {
    const auto lineOf = [this](int s, int i) {
        const BattleUnit& u = battle_.unit(s, i);
        const int above = u.y - kTopRowY;
        const bool onLine = u.alive() && above >= 0 && above % kRowHeight == 0 && above / kRowHeight < kRowLines;
        return onLine ? above / kRowHeight : -1;
    };
    std::array<int, kRowLines + 1> next{};  // where each line's figures start in the order
    for (int i = 0; i < kBattleSlots; ++i)
        for (int s = 0; s < kBattleSides; ++s)
            if (const int line = lineOf(s, i); line >= 0) ++next[line + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    std::array<int, static_cast<size_t>(kBattleSides) * kBattleSlots> order{};
    for (int i = 0; i < kBattleSlots; ++i)
        for (int s = 0; s < kBattleSides; ++s)
            if (const int line = lineOf(s, i); line >= 0) order[next[line]++] = s * kBattleSlots + i;
    for (int k = 0; k < next.back(); ++k) {
        const int s = order[k] / kBattleSlots, i = order[k] % kBattleSlots;
        const BattleUnit& u = battle_.unit(s, i);
        const int slot = FigureSlotOf(battle_, s, i);
        if (slot >= 0) context_.sprites.drawFigure(slot, u.x, u.y, u.flagBearer ? u.leader : 0);
    }
}

// Over every general busy with a tactic, a weapon or a spell, its name; hidden under the menu.
void BattleScreen::drawSkillNames() {
    if (battle_.state().menuOpen) return;
    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            const BattleUnit& g = battle_.unit(s, p);
            if (!g.alive() || g.action <= 0) continue;
            const std::string_view name = SkillCatalogue::lookup(g.action).name;
            const int n = static_cast<int>(context_.toolkit.shown(name).size());
            // Outlined: thin white letters are lost on bright grass and sand.
            context_.toolkit.drawOutlinedMarker(g.x + 10 * g.size - 4 * n, g.y + 5, name);
        }
    }
}

// 勝利！ or 敗北… with the reason under it. A click in its first second was meant for the
// fighting, to pause it, and must not dismiss the outcome before it can be read.
void BattleScreen::showEndMessage(std::string_view message) {
    if (endMessageFrames_ < kEndMessageQuietFrames) {
        ++endMessageFrames_;
        context_.mouse.dropClicks();
    }
    if (context_.toolkit.messagePanel(message, Layer::Message)) battle_.acknowledgeEndMessage();
    const std::string_view reason = EndReasonLine(battle_.endReason());
    const int width = TextWidth(context_.toolkit.shown(reason));
    context_.toolkit.drawBackedText((Canvas::kScreenWidth - width) / 2 - 1, kEndReasonY, reason);
}

void BattleScreen::playSounds() {
    for (const SoundEffect sound : battle_.takeSounds()) context_.sound.playSound(sound);
}

}  // namespace zk
