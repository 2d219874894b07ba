/*
 * Draws a general's panel and, in the editable form, turns clicks on it into changes to the
 * world's tables. The read-only parts are drawn first; unlabelled buttons are then laid over the
 * name, the face and the flag already on the canvas. A click on a picture opens its chooser, which
 * is drawn last so that it covers the panel, and menuLayer moves to Choice, the layer of the
 * chooser's buttons, until closeChooser moves it back. Renaming is handed on through a flag in the
 * context.
 */
#include "screens/general_panel.h"

#include <string>

#include "screens/equipment_panel.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "screens/shown_names.h"
#include "ui/app_flags.h"
#include "ui/mouse_state.h"
#include "ui/picture_book.h"
#include "ui/sprite_set.h"
#include "ui/toolkit.h"
#include "world/combat_figures.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

// Indexed by Figure, with the attributes after HP and MP, so the order must follow that enum.
constexpr const char* kFigureLabels[kFigureCount] = {"ＨＰ", "ＭＰ", "武力", "魔力", "知力", "魅力", "統率", "敏捷"};
constexpr const char* kSlotLabels[kEquipSlotCount] = {"右手", "左手", "身体", "装飾", "乗物"};
// The store list each equipment slot's items are kept in.
constexpr int kListOfSlot[kEquipSlotCount] = {0, 0, 1, 2, 3};
// The skill slots each "^" exchanges: each moves its skill one place up, the first to the
// bottom.
constexpr int kSwaps[kSkillSlots][2] = {{0, 2}, {0, 1}, {1, 2}};
constexpr int kFacesShown = 5;
constexpr int kFlagGrid = 10;

// A figure in the colour that tells how near its cap it is; placed as drawNumber places.
void DrawToned(Toolkit& toolkit, const GeneralTable& generals, int g, Figure figure, int left, int right, int y) {
    // The tone is judged on the same value that is drawn, which for an attribute is the figure in
    // brackets and not the effective one beside it.
    const int value = FigureValue(generals.at(g), figure);
    switch (generals.figureTone(g, figure, value)) {
    case FigureTone::kAtCap: toolkit.drawNumberRed(left, right, y, value); break;
    case FigureTone::kNearCap: toolkit.drawNumberYellow(left, right, y, value); break;
    case FigureTone::kStandard: toolkit.drawNumber(left, right, y, value); break;
    }
}

}  // namespace

// The choosers are run after editPicturesAndName, so one opened by a click is drawn in the same
// frame. In the read-only form neither the overlay buttons nor the choosers are reached.
void GeneralPanel::frame(int g, int y, bool editable) {
    context_.toolkit.drawPanel(15, y, 405, 210);
    drawPictures(g, y);
    drawHeading(g, y);
    drawFigures(g, y);
    drawEquipmentAndSkills(g, y, editable);
    if (!editable) return;
    editPicturesAndName(g, y);
    if (faceChooserOpen_) drawFaceChooser(g, y);
    if (flagChooserOpen_) drawFlagChooser(g, y);
}

void GeneralPanel::drawPictures(int g, int y) {
    Canvas& canvas = context_.toolkit.canvas();
    const PictureBook& pictures = context_.sprites.pictures();
    if (const Canvas* face = pictures.faceOf(g)) canvas.copyFrom(*face, 0, 0, 48, 48, 16, y + 1);
    // Scaled to 40 by 30, twice the size at which the flag chooser shows the same pictures.
    if (const Canvas* flag = pictures.flagOf(g)) canvas.copyScaled(*flag, 375, y + 10, 40, 30);
}

void GeneralPanel::drawHeading(int g, int y) {
    Toolkit& toolkit = context_.toolkit;
    const World& world = context_.world;
    const General& general = world.generals.at(g);
    // The brackets hold up to three digits of experience between the level and the name
    // that starts at 145.
    toolkit.drawShadowText(70, y + 16, "Lv");
    toolkit.drawShadowText(104, y + 16, "(");
    toolkit.drawShadowText(136, y + 16, ")");
    toolkit.drawNumber(0, 103, y + 16, EffectiveLevel(general));
    // Whole hundreds only, by integer division: 1250 is shown as 12 and 99 as 0.
    toolkit.drawNumber(0, 136, y + 16, general.experience / 100);
    // A general who is not ready has his name in the disabled colour. The colour belongs to the
    // canvas, so it has to be set back to kText before anything else is written.
    toolkit.canvas().setTextColour(general.ready != 0 ? colours::kText : colours::kDisabled);
    toolkit.drawShadowText(145, y + 15, GeneralName(toolkit.texts(), world, g));
    toolkit.canvas().setTextColour(colours::kText);
    // Only the template's name is used here, so the level of 1 has no bearing on what is shown.
    const std::string_view race = RaceCatalogue::raceTemplate(general.race, 1, false, 0).name;
    toolkit.drawShadowText(
        265, y + 15,
        Translated(toolkit.texts(), race) + Translated(toolkit.texts(), general.male != 0 ? "-男性" : "-女性"));
}

void GeneralPanel::drawFigures(int g, int y) {
    Toolkit& toolkit = context_.toolkit;
    const GeneralTable& generals = context_.world.generals;
    const General& general = generals.at(g);
    // Eight rows of 20 starting at y + 45 put the last at y + 185, inside the panel's height of
    // 210.
    for (int f = 0; f < kFigureCount; ++f) {
        const int row = y + 45 + 20 * f;
        const Figure figure = static_cast<Figure>(f);
        toolkit.drawShadowText(20, row, kFigureLabels[f]);
        // HP and MP read as current / maximum, with the maximum toned; an attribute reads as its
        // effective value followed by the toned figure in brackets.
        if (f <= kFigureMaxMp) {
            toolkit.drawNumber(0, 75, row, f == kFigureMaxHp ? general.hp : general.mp);
            toolkit.drawShadowText(75, row, "/");
            DrawToned(toolkit, generals, g, figure, 83, 0, row);
        } else {
            // Counting from kFigureMight turns a figure into a Stat, so the attributes must stand
            // in the same order in both enums.
            toolkit.drawNumber(0, 75, row, EffStat(general, static_cast<Stat>(f - kFigureMight)));
            toolkit.drawShadowText(75, row, "(   )");
            DrawToned(toolkit, generals, g, figure, 0, 107, row);
        }
    }
    // The order must match kCombatLabels, since both are read with the same index.
    const int combat[7] = {PhysAttackOf(general), PhysDefenceOf(general), MagAttackOf(general), MagDefenceOf(general),
                           AccuracyOf(general),   EvasionOf(general),     SpeedOf(general)};
    for (int i = 0; i < 7; ++i) {
        toolkit.drawShadowText(140, y + 45 + 20 * i, kCombatLabels[i]);
        toolkit.drawNumber(0, 195, y + 45 + 20 * i, combat[i]);
    }
}

void GeneralPanel::drawEquipmentAndSkills(int g, int y, bool editable) {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    const General& general = world.generals.at(g);
    const bool ready = general.ready != 0;
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const int row = y + 45 + 20 * slot;
        // A copy and not a reference: the item's number is still needed after the slot has been
        // emptied.
        const int item = general.equipment[static_cast<size_t>(slot)];
        toolkit.drawShadowText(225, row, kSlotLabels[slot]);
        if (!editable) {
            toolkit.drawShadowText(265, row, ItemCatalogue::lookup(item).name);
        } else if (ItemButton(toolkit, 265, row, 150, item, Layer::Panel, ready) == ButtonResult::Clicked &&
                   item != 0) {
            // Taking an item off moves it: its stock goes up by one, the slot is set to 0, and the
            // list it went back to is shown. Both steps belong together, or the item would be
            // doubled or lost. A click on an empty slot is stopped by the test for 0, so item 0 is
            // never stocked.
            world.items.adjust(item, +1);
            world.generals.equip(g, static_cast<EquipSlot>(slot), 0);
            equipment_.showList(kListOfSlot[slot]);
        }
    }
    for (int s = 0; s < kSkillSlots; ++s) {
        // The five equipment rows end at y + 125, so the skills carry on the same column from y +
        // 145.
        const int row = y + 145 + 20 * s;
        const int skill = general.skills[static_cast<size_t>(s)];
        toolkit.drawShadowText(225, row, "ｽｷﾙ");
        if (!editable) {
            toolkit.drawShadowText(265, row, SkillCatalogue::lookup(skill).name);
            continue;
        }
        toolkit.drawShadowText(255, row + 3, "^");
        if (toolkit.button(255, row, 8, 20, "", Layer::Panel, true) == ButtonResult::Clicked) {
            const int a = kSwaps[s][0], b = kSwaps[s][1];
            // Both skills are read before either is written, or the second write would copy the
            // first. With skills 7, 8, 9 the top row's button gives 9, 8, 7 and the middle one's
            // gives 8, 7, 9.
            const int skillA = general.skills[static_cast<size_t>(a)], skillB = general.skills[static_cast<size_t>(b)];
            world.generals.setSkill(g, a, skillB);
            world.generals.setSkill(g, b, skillA);
        }
        // Uses the skill read before the exchange, so this row shows its new skill from the next
        // frame.
        SkillButton(toolkit, 265, row, 150, skill, Layer::Panel, skill != 0 && ready);
    }
}

void GeneralPanel::editPicturesAndName(int g, int y) {
    Toolkit& toolkit = context_.toolkit;
    // Only notes which general is to be renamed; the typing is not handled in this class.
    if (toolkit.button(145, y + 15, 115, 20, "", Layer::Panel, true) == ButtonResult::Clicked)
        context_.flags.renamingGeneral = g;
    if (toolkit.button(16, y + 1, 48, 48, "", Layer::Panel, true) == ButtonResult::Clicked) {
        faceChooserOpen_ = true;
        context_.menuLayer.value = Layer::Choice;
    }
    if (toolkit.button(375, y + 10, 40, 30, "", Layer::Panel, true) == ButtonResult::Clicked) {
        flagChooserOpen_ = true;
        context_.menuLayer.value = Layer::Choice;
    }
}

// The one way out of either chooser, for a choice, for 未選択 and for a right click. faceListTop_ is
// kept, so the face chooser opens next time on the page it was left at, even for another general.
void GeneralPanel::closeChooser() {
    faceChooserOpen_ = false;
    flagChooserOpen_ = false;
    context_.menuLayer.value = Layer::Panel;
}

void GeneralPanel::drawFaceChooser(int g, int y) {
    Toolkit& toolkit = context_.toolkit;
    const PictureBook& pictures = context_.sprites.pictures();
    const auto& files = pictures.faceFiles();
    // The bounds are tested before the entry is read, so the arrows can ask about a page before or
    // beyond the list. An entry whose name starts with a zero character is unused.
    const auto present = [&](int p) {
        return p >= 0 && p < PictureBook::kPictureFileEntries && files[static_cast<size_t>(p)][0] != 0;
    };
    // g must be a general that find knows, as the result is dereferenced at once.
    General& general = *context_.world.generals.find(g);
    toolkit.drawPanel(80, y, 250, 80);
    for (int i = 0; i < kFacesShown; ++i) {
        const int p = faceListTop_ + i;
        if (!present(p)) continue;
        const int x = 81 + 50 * i;
        // A listed file without a picture draws nothing but still gets its button, so it can be
        // chosen.
        if (const Canvas* face = pictures.faceAt(p)) toolkit.canvas().copyFrom(*face, 0, 0, 48, 48, x, y + 1);
        if (toolkit.button(x, y + 1, 48, 48, "", Layer::Choice, true) == ButtonResult::Clicked) {
            general.face = files[static_cast<size_t>(p)];
            closeChooser();
        }
    }
    // The top moves in fives and stays a multiple of five: from 5 the arrow leads to 0, and at 0
    // it is disabled.
    if (toolkit.button(160, y + 60, 40, 20, "　←　", Layer::Choice,
                       faceListTop_ > 4 && present(faceListTop_ - kFacesShown)) == ButtonResult::Clicked)
        faceListTop_ -= kFacesShown;
    if (toolkit.button(210, y + 60, 40, 20, "　→　", Layer::Choice,
                       faceListTop_ <= 95 && present(faceListTop_ + kFacesShown)) == ButtonResult::Clicked)
        faceListTop_ += kFacesShown;
    if (toolkit.button(280, y + 60, 48, 20, "未選択", Layer::Choice, true) == ButtonResult::Clicked) {
        general.face = {};
        closeChooser();
    }
    // The flag is tested again because a choice in this frame may have closed the chooser; the
    // right click is then left untaken.
    if (faceChooserOpen_ && context_.mouse.takeRightClick()) closeChooser();
}

void GeneralPanel::drawFlagChooser(int g, int y) {
    Toolkit& toolkit = context_.toolkit;
    const PictureBook& pictures = context_.sprites.pictures();
    const auto& files = pictures.flagFiles();
    General& general = *context_.world.generals.find(g);
    toolkit.drawPanel(80, y, 250, 200);
    for (int p = 0; p < PictureBook::kPictureFileEntries; ++p) {
        if (files[static_cast<size_t>(p)][0] == 0) continue;
        // Entries fill rows of ten by their index: entry 37 stands in column 7 of row 3, at x = 82
        // + 25 * 7 = 257 and top = y + 5 + 17 * 3 = y + 56. Unused entries leave their cell empty,
        // so the others do not move up.
        const int x = 82 + 25 * (p % kFlagGrid);
        const int top = y + 5 + 17 * (p / kFlagGrid);
        if (const Canvas* flag = pictures.flagAt(p)) toolkit.canvas().copyFrom(*flag, 0, 0, 20, 15, x, top);
        if (toolkit.button(x, top, 20, 15, "", Layer::Choice, true) == ButtonResult::Clicked) {
            general.flag = files[static_cast<size_t>(p)];
            closeChooser();
        }
    }
    if (toolkit.button(280, y + 180, 48, 20, "未選択", Layer::Choice, true) == ButtonResult::Clicked) {
        // An empty name stands for no flag, as an empty face name does in the face chooser.
        general.flag = {};
        closeChooser();
    }
    if (flagChooserOpen_ && context_.mouse.takeRightClick()) closeChooser();
}

}  // namespace zk
