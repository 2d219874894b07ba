/*
 * Leads the player from a cleared cycle to the next in two steps: one bonus is picked from a paged
 * list and given at once, then the strength of the coming enemies is stored in the campaign and
 * the intermission scene requested. Two flags, set afresh by enter, select the step. Once both are
 * down only the background and title are drawn, so neither choice can be made twice.
 */
#include "screens/bonus_screen.h"

#include "flow/bonus.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "ui/info_line.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/item_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kPageSize = 5;

// The strengths offered below start at 2, so this screen itself never brings the level 1 label
// back.
const char* PotionSetLabel(int enemyLevel) { return enemyLevel == 1 ? "秘薬セット×５" : "秘薬セット"; }

}  // namespace

void BonusScreen::enter() {
    bonusOpen_ = true;
    strengthOpen_ = false;
    top_ = 0;
    context_.menuLayer.value = Layer::Screen;
}

void BonusScreen::frame() {
    Toolkit& ui = context_.toolkit;
    context_.scenes.drawBackground(context_.screen);
    ui.drawShadowText(140, 100, "～～～～～～　　　周目クリア　 　～～～～～～");
    // The number goes into the blank left before 周目 in the title.
    ui.drawNumber(0, 280, 100, context_.world.campaign.cycle);
    if (bonusOpen_) {
        runBonusChoice();
    } else if (strengthOpen_) {
        runStrengthChoice();
    }
}

void BonusScreen::runBonusChoice() {
    Toolkit& ui = context_.toolkit;
    World& world = context_.world;
    const auto candidates = BonusCandidates(world.campaign);
    ui.drawPanel(235, 150, 170, 180);
    ui.drawCentredText(160, "ボーナス選択");
    // The list ends at the first zero or at the limit, which is tested before the entry is read.
    // With top_ at 5, entries 5 to 9 stand at y 190 to 270.
    for (int k = top_; k < top_ + kPageSize && k < kMaxBonusCandidates && candidates[k] != 0; ++k) {
        const int candidate = candidates[k];
        const int y = 190 + 20 * (k - top_);
        // The potion set has its own label and help text; other candidates are looked up as items.
        const bool potions = candidate == kPotionSet;
        const ButtonResult result =
            ui.button(245, y, 150, 20,
                      potions ? PotionSetLabel(world.campaign.enemyLevel) : ItemCatalogue::lookup(candidate).name,
                      Layer::Screen, true);
        if (result == ButtonResult::Hovered) {
            DrawHelpPanels(ui);
            if (potions) {
                ui.drawShadowText(20, 60, "各パラメーターを上昇させる秘薬のセット。");
            } else {
                DrawInfoLine(ui, ItemInfoLine(candidate));
            }
        } else if (result == ButtonResult::Clicked) {
            GiveBonus(world, candidate);
            bonusOpen_ = false;
            strengthOpen_ = true;
            // Leaves before the paging buttons; the strength choice starts with the next frame.
            return;
        }
    }
    // Paging moves by whole pages from 0, so top_ stays a multiple of five and cannot fall below
    // zero.
    if (ui.button(265, 300, 50, 20, "　↑　", Layer::Screen, top_ > 0) == ButtonResult::Clicked) top_ -= kPageSize;
    // Looks at the first entry of the next page: with seven candidates entry 5 enables the button
    // on page one, and nothing follows page two.
    const bool more = top_ + kPageSize < kMaxBonusCandidates && candidates[top_ + kPageSize] != 0;
    if (ui.button(325, 300, 50, 20, "　↓　", Layer::Screen, more) == ButtonResult::Clicked) top_ += kPageSize;
}

void BonusScreen::runStrengthChoice() {
    Toolkit& ui = context_.toolkit;
    ui.drawCentredText(130, "次周の敵の強さを選択して下さい。");
    ui.drawCentredText(150, "クリアする度に選択可能です。");
    ui.drawPanel(235, 220, 170, 100);
    struct Strength {
        const char* label;
        const char* levels;
        int enemyLevel;
    };
    constexpr Strength kStrengths[] = {
        {"弱敵", "(Lv12 ～ Lv20)", 2},
        {"中敵", "(Lv22 ～ Lv30)", 3},
        {"強敵", "(Lv32 ～ Lv40)", 4},
        {"極敵", "(Lv42 ～ Lv50)", 5},
    };
    // Drawn in a separate loop, so all four level ranges appear even in the frame where a click
    // ends the button loop early.
    for (int i = 0; i < 4; ++i) ui.drawShadowText(290, 231 + 20 * i, kStrengths[i].levels);
    for (int i = 0; i < 4; ++i) {
        if (ui.button(245, 230 + 20 * i, 150, 20, kStrengths[i].label, Layer::Screen, true) != ButtonResult::Clicked)
            continue;
        context_.world.campaign.enemyLevel = kStrengths[i].enemyLevel;
        strengthOpen_ = false;
        context_.scenes.requestScene(Scene::Intermission);
        return;
    }
}

}  // namespace zk
