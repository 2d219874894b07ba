/*
 * Draws the panel of a general's soldiers from the world's records each frame and, in its editable
 * form, turns clicks into opening the shop or the detailed data. The menu layer decides which part
 * answers: the panel's own buttons are on Layer::Panel, opening the shop moves it to Choice, and
 * opening the data moves it to Message. The data view and the shop each set it back to Panel when
 * they close. The shop is only opened here; its frames are run by the caller.
 */
#include "screens/soldier_panel.h"

#include <algorithm>

#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "screens/soldier_shop.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

// Indexed by the value of EquipSlot, so the labels must keep that order; frame() casts the same
// index to a slot.
constexpr const char* kSlotLabels[kEquipSlotCount] = {"右手", "左手", "身体", "装飾", "乗物"};
constexpr int kBarLeft = 470;
// The length of 100 lets drawHpBar() use a percentage directly as a width in pixels.
constexpr int kBarLength = 100;
// The bar's three line pairs, outer to inner: dark to light red under, green over.
constexpr int kBarRows[3][2] = {{22, 27}, {23, 26}, {24, 25}};
constexpr Colour kBarUnder[3] = {Rgb(102, 0, 0), Rgb(136, 0, 0), Rgb(170, 0, 0)};
constexpr Colour kBarOver[3] = {Rgb(0, 102, 0), Rgb(0, 136, 0), Rgb(0, 170, 0)};

// The places of general g's row whose soldiers fight: their own mount decides, as in battle.
int FightingPlaces(const World& world, int g) {
    return ItemCatalogue::fightingSoldiers(world.soldiers.itemAt(g, kMount));
}

}  // namespace

void SoldierPanel::frame(int g, int y, bool editable) {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    toolkit.drawPanel(425, y, 200, editable ? 185 : 210);
    toolkit.drawShadowText(430, y + 15, "ＨＰ");
    drawHpBar(g, y);
    // Items can be changed only on the world map and while the general is still ready; otherwise
    // the item buttons are drawn disabled.
    const bool canShop = world.generals.at(g).ready != 0 && context_.scenes.currentScene() == Scene::WorldMap;
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const int row = y + 45 + 20 * slot;
        const int item = world.soldiers.itemAt(g, static_cast<EquipSlot>(slot));
        toolkit.drawShadowText(430, row, kSlotLabels[slot]);
        if (!editable) {
            toolkit.drawShadowText(470, row, ItemCatalogue::lookup(item).name);
        } else if (ItemButton(toolkit, 470, row, 150, item, Layer::Panel, canShop) == ButtonResult::Clicked) {
            context_.menuLayer.value = Layer::Choice;
            shop_.open(static_cast<EquipSlot>(slot));
        }
    }
    const int count = world.soldiers.count(g);
    toolkit.drawShadowText(430, y + 155, "兵数");
    toolkit.drawNumber(470, 0, y + 155, count);
    // The read-only form ends here, so it neither offers the data button nor draws the data view.
    if (!editable) return;

    // A button without a label lies over the HP bar just to notice the cursor; its clicks do
    // nothing.
    if (toolkit.button(470, y + 15, 100, 20, "", Layer::Panel, true) == ButtonResult::Hovered) {
        toolkit.drawShadowText(20, 60, "戦闘に参加する兵士（　騎）のＨＰを表示しています。");
        // The number goes into the gap left in the sentence. It is the smaller of the two counts:
        // 12 soldiers with 10 fighting places show 10, and 6 soldiers show 6.
        toolkit.drawNumber(0, 197, 60, std::min(count, FightingPlaces(world, g)));
    }
    const ButtonResult data = toolkit.button(540, y + 155, 80, 20, "兵士データ", Layer::Panel, true);
    if (data == ButtonResult::Hovered) toolkit.drawShadowText(20, 60, "兵士の詳細データを確認します。");
    if (data == ButtonResult::Clicked) {
        context_.menuLayer.value = Layer::Message;
        soldierDataOpen_ = true;
        return;  // the click that opened the data must not close it
    }
    if (soldierDataOpen_) drawSoldierData(g, y);
}

void SoldierPanel::drawHpBar(int g, int y) {
    const World& world = context_.world;
    const int places = FightingPlaces(world, g);
    const int maxHp = world.soldierFigures(g).maxHp;
    int soldiers = 0;
    int hp = 0;
    for (int i = 0; i < places; ++i) {
        const int h = world.soldiers.hpAt(g, i);
        // Places without HP count neither in the sum nor in the maximum, so the bar shows the
        // health of those still standing, not the losses. With a maximum of 50 and places holding
        // 50, 0 and 25, it is 75 * 100 / (2 * 50) = 75 percent.
        if (h == 0) continue;
        ++soldiers;
        hp += h;
    }
    // No soldier who fights: an empty bar.
    const int percent = soldiers > 0 && maxHp > 0 ? hp * 100 / (soldiers * maxHp) : 0;
    Canvas& canvas = context_.toolkit.canvas();
    for (int i = 0; i < 3; ++i) {
        for (const int row : kBarRows[i]) canvas.hLine(kBarLeft, kBarLeft + kBarLength, y + row, kBarUnder[i]);
    }
    // The division rounds down, so less than one percent also leaves the bar fully red.
    if (percent <= 0) return;
    for (int i = 0; i < 3; ++i) {
        for (const int row : kBarRows[i]) canvas.hLine(kBarLeft, kBarLeft + percent, y + row, kBarOver[i]);
    }
}

void SoldierPanel::drawSoldierData(int g, int y) {
    Toolkit& toolkit = context_.toolkit;
    const World& world = context_.world;
    const General& general = world.generals.at(g);
    const SoldierFigures figures = world.soldierFigures(g);
    // The soldiers grow with their general's level: their limits are a soldier's figures at
    // the highest level he can reach.
    const RaceTemplate limits = RaceCatalogue::raceTemplate(general.race, MaxLevel(general), false, 0);
    toolkit.drawPanel(225, y, 195, 210);
    toolkit.drawShadowText(270, y + 15, RaceCatalogue::raceTemplate(general.race, 1, false, 0).name);
    toolkit.drawShadowText(230, y + 16, "Lv");
    toolkit.drawNumber(0, 263, y + 16, EffectiveLevel(general));
    toolkit.drawShadowText(230, y + 45, "ＨＰ");
    toolkit.drawNumber(0, 285, y + 45, figures.maxHp);
    // Each row shows the present value with its limit in brackets. The y offsets are given one by
    // one because the rows are not evenly spaced.
    const struct {
        const char* label;
        int row;
        int value;
        int limit;
    } stats[] = {{"武力", 85, figures.might, limits.stats[kMight]},
                 {"魔力", 105, figures.magic, limits.stats[kMagic]},
                 {"敏捷", 185, figures.agility, limits.stats[kAgility]}};
    for (const auto& s : stats) {
        toolkit.drawShadowText(230, y + s.row, s.label);
        toolkit.drawNumber(0, 285, y + s.row, s.value);
        toolkit.drawShadowText(285, y + s.row, "(  )");
        toolkit.drawNumber(0, 309, y + s.row, s.limit);
    }
    // The order must match kCombatLabels, since the loop pairs figures and labels by index.
    const int combat[7] = {figures.physAttack, figures.physDefence, figures.magAttack, figures.magDefence,
                           figures.accuracy,   figures.evasion,     figures.speed};
    for (int i = 0; i < 7; ++i) {
        toolkit.drawShadowText(340, y + 45 + 20 * i, kCombatLabels[i]);
        toolkit.drawNumber(0, 395, y + 45 + 20 * i, combat[i]);
    }
    // Any click closes the view, and the layer must go back to Panel with it, or the panel's
    // buttons would stay on a layer not in force.
    if (toolkit.takeAnyClick()) {
        soldierDataOpen_ = false;
        context_.menuLayer.value = Layer::Panel;
    }
}

}  // namespace zk
