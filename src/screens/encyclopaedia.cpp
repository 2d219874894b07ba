/*
 * Draws a reference book of races, items and skills, one page at a time, and moves between its
 * pages. frame() picks the drawing method by page_ before any click is handled, so a page chosen
 * in the menu appears on the next frame. The list pages lay out fixed ranges of ids through
 * itemEntry() and skillEntry(), which ask the world's discoveries whether an id is known and leave
 * the drawing to entry().
 */
#include "screens/encyclopaedia.h"

#include <string>

#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "ui/mouse_state.h"
#include "ui/territory_tiles.h"
#include "ui/toolkit.h"
#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr const char* kUnknown = "？？？？？？？？";
// The columns of the list pages start 155 or 160 pixels apart, so this width leaves at least 5
// between neighbours.
constexpr int kEntryWidth = 150;

struct MenuEntry {
    const char* label;
    Encyclopaedia::Page page;
};
constexpr MenuEntry kMenu[] = {
    {"　　種　族　　", Encyclopaedia::Page::kRaces},     {"　　武　器　　", Encyclopaedia::Page::kWeapons},
    {"　　防　具　　", Encyclopaedia::Page::kArmour},    {"　　その他　　", Encyclopaedia::Page::kOtherItems},
    {"　戦術スキル　", Encyclopaedia::Page::kTactics},   {"　魔法スキル　", Encyclopaedia::Page::kMagic},
    {"　能力スキル　", Encyclopaedia::Page::kAbilities},
};

// The first two headings belong to hp and mp, so stat i stands under heading i + 2. Stat 0 has its
// heading at x 215 and its number at 245, the same step of 30 as hp has with 135 and 165.
constexpr const char* kRaceColumns[8] = {"ＨＰ", "ＭＰ", "武力", "魔力", "知力", "魅力", "統率", "敏捷"};
// The best level-1 value of any race, per stat: those figures stand out in red.
constexpr int kBestStat[kStatCount] = {14, 14, 14, 14, 17, 12};

// An entry of a list page: the id at (x, y).
struct Placed {
    int x;
    int y;
    int id;
};

}  // namespace

bool Encyclopaedia::frame() {
    if (!open_) return false;
    Toolkit& toolkit = context_.toolkit;
    DrawHelpPanels(toolkit);
    switch (page_) {
    case Page::kMenu: drawMenu(); break;
    case Page::kRaces: drawRaces(); break;
    case Page::kWeapons: drawItemColumns(21, 41, 61); break;
    case Page::kArmour: drawItemColumns(121, 141, 161); break;
    case Page::kOtherItems: drawOtherItems(); break;
    case Page::kTactics: drawTactics(); break;
    case Page::kMagic: drawMagic(); break;
    case Page::kAbilities: drawAbilities(); break;
    }
    if (context_.mouse.takeRightClick()) {
        // Closing is possible only from the menu, so page_ is kMenu whenever open_ turns false
        // here.
        if (page_ == Page::kMenu)
            open_ = false;
        else
            page_ = Page::kMenu;
    }
    return open_;
}

void Encyclopaedia::drawMenu() {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(255, 160, 130, 160);
    int y = 170;
    for (const MenuEntry& entry : kMenu) {
        if (toolkit.button(265, y, 110, 20, entry.label, Layer::Panel, true) == ButtonResult::Clicked)
            page_ = entry.page;
        y += 20;
    }
}

void Encyclopaedia::drawRaces() {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawShadowText(20, 60, "レベル１種族ステータス（赤数字は全種族での最高値）");
    toolkit.drawPanel(45, 85, 550, 180);
    toolkit.drawShadowText(55, 95, "種族名");
    for (int i = 0; i < 8; ++i) toolkit.drawShadowText(135 + 40 * i, 95, kRaceColumns[i]);
    toolkit.drawShadowText(455, 95, "初期スキル");
    // Built once, on the first drawing of this page, and kept for later frames.
    static const TerritoryTiles tiles;
    for (int race = 0; race < kRaceCount; ++race) {
        const int y = 115 + 20 * race;
        const RaceTemplate r = RaceCatalogue::raceTemplate(race, 1, false, 0);
        // Only hovering brings up the description and the three tiles; a click on a race leads
        // nowhere.
        if (toolkit.button(55, y, 532, 20, r.name, Layer::Panel, true) == ButtonResult::Hovered) {
            const auto& lines = RaceCatalogue::description(race);
            const TextCatalogue& texts = toolkit.texts();
            toolkit.drawShadowText(20, 12, Translated(texts, lines[0]) + Translated(texts, lines[1]));
            toolkit.drawShadowText(20, 32, Translated(texts, lines[2]) + Translated(texts, lines[3]));
            for (int kind = 1; kind <= 3; ++kind) tiles.drawTile(toolkit.canvas(), 420 + 50 * kind, 12, kind, race + 1);
        }
        toolkit.drawNumber(0, 165, y, r.hp);
        toolkit.drawNumber(0, 205, y, r.mp);
        for (int stat = 0; stat < kStatCount; ++stat) {
            const int right = 245 + 40 * stat;
            const int value = r.stats[static_cast<size_t>(stat)];
            // The comparison is for equality with a fixed table, so kBestStat has to follow the
            // race data: for stat 4 a 17 comes out red, but an 18 would be drawn plain.
            if (value == kBestStat[stat])
                toolkit.drawNumberRed(0, right, y, value);
            else
                toolkit.drawNumber(0, right, y, value);
        }
        // A race's name and figures are shown from the start; only its first skill waits for
        // discovery, by the same test as on the skill pages.
        const bool known = context_.world.discoveries.isSkillKnown(r.innateSkill);
        toolkit.drawShadowText(455, y, known ? SkillCatalogue::lookup(r.innateSkill).name : kUnknown);
    }
}

// Three columns of twenty ids each, of which the ids 10 to 14 of a column are never sold and
// stay off the page.
void Encyclopaedia::drawItemColumns(int firstOfColumn0, int firstOfColumn1, int firstOfColumn2) {
    context_.toolkit.drawPanel(80, 85, 480, 320);
    const int firsts[3] = {firstOfColumn0, firstOfColumn1, firstOfColumn2};
    for (int column = 0; column < 3; ++column) {
        const int x = 90 + 155 * column;
        for (int j = 0; j < 10; ++j) itemEntry(x, 95 + 20 * j, firsts[column] + j);
        // The offset closes the gap left by the skipped ids. The tenth entry is at y 275, and j =
        // 15 gives 295, the very next row; in the column that starts at 41 that is id 56.
        for (int j = 15; j < 20; ++j) itemEntry(x, 20 * j - 5, firsts[column] + j);
    }
}

void Encyclopaedia::drawOtherItems() {
    context_.toolkit.drawPanel(80, 85, 480, 340);
    // Each pair of loops skips ids but not rows: here 181 to 191 end at y 295 and 196 to 200 go on
    // from 315.
    for (int j = 0; j <= 10; ++j) itemEntry(90, 95 + 20 * j, 181 + j);
    for (int j = 15; j <= 19; ++j) itemEntry(90, 20 * j + 15, 181 + j);
    for (int j = 0; j <= 5; ++j) itemEntry(245, 95 + 20 * j, 201 + j);
    for (int j = 9; j <= 14; ++j) itemEntry(245, 20 * j + 35, 201 + j);
    for (int j = 0; j <= 6; ++j) itemEntry(400, 95 + 20 * j, 1 + j);
    // Ids 8 to 11 fill the foot of the middle column, from y 335 to 395, under id 215 at 315. The
    // right column then goes on from id 7 at y 215 to id 12 at 235.
    for (int j = 7; j <= 10; ++j) itemEntry(245, 20 * j + 195, 1 + j);
    for (int j = 11; j <= 19; ++j) itemEntry(400, 20 * j + 15, 1 + j);
}

void Encyclopaedia::drawTactics() {
    context_.toolkit.drawPanel(235, 85, 170, 320);
    for (int i = 0; i < 12; ++i) skillEntry(245, 95 + 20 * i, 1 + i);
    // Ids 31 to 33 follow straight below id 12, which is at y 315.
    for (int i = 0; i < 3; ++i) skillEntry(245, 335 + 20 * i, 31 + i);
}

void Encyclopaedia::drawMagic() {
    context_.toolkit.drawPanel(155, 85, 330, 320);
    for (int i = 0; i < 12; ++i) {
        skillEntry(165, 95 + 20 * i, 44 + i);
        skillEntry(325, 95 + 20 * i, 59 + i);
    }
    // The left column simply runs on to 58, but the right one puts 41 between 70 and 71, so the
    // last three rows are listed one by one.
    constexpr Placed kLast[] = {{165, 335, 56}, {325, 335, 41}, {165, 355, 57},
                                {325, 355, 71}, {165, 375, 58}, {325, 375, 72}};
    for (const Placed& p : kLast) skillEntry(p.x, p.y, p.id);
}

void Encyclopaedia::drawAbilities() {
    context_.toolkit.drawPanel(80, 85, 480, 320);
    // This single entry puts the left column one row ahead, which is why its y in the loops below
    // is 20 more than that of the other columns.
    skillEntry(90, 95, 81);
    for (int i = 0; i < 3; ++i) {
        skillEntry(245, 95 + 20 * i, 96 + i);
        skillEntry(400, 95 + 20 * i, 111 + i);
        skillEntry(90, 115 + 20 * i, 82 + i);
    }
    for (int i = 0; i < 4; ++i) {
        // The middle column passes over id 99: 98 is at y 135 and 100 follows at 155.
        skillEntry(245, 155 + 20 * i, 100 + i);
        skillEntry(400, 155 + 20 * i, 114 + i);
        skillEntry(90, 175 + 20 * i, 85 + i);
    }
    for (int i = 0; i < 7; ++i) {
        skillEntry(245, 235 + 20 * i, 104 + i);
        skillEntry(90, 255 + 20 * i, 89 + i);
    }
}

void Encyclopaedia::itemEntry(int x, int y, int item) {
    entry(x, y, context_.world.discoveries.isItemKnown(item), ItemButton, item);
}

void Encyclopaedia::skillEntry(int x, int y, int skill) {
    entry(x, y, context_.world.discoveries.isSkillKnown(skill), SkillButton, skill);
}

// An entry shows its name once it has been found, and question marks until then.
void Encyclopaedia::entry(int x, int y, bool known, NamedButton button, int id) {
    // An unknown entry gets a disabled button that is never given the id, so neither its label nor
    // a click can tell what is hidden.
    if (known)
        button(context_.toolkit, x, y, kEntryWidth, id, Layer::Panel, true);
    else
        context_.toolkit.button(x, y, kEntryWidth, 20, kUnknown, Layer::Panel, false);
}

}  // namespace zk
