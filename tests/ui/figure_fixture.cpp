/*
 * Paints figure sheets in which a colour is a small record: red holds the kind of part, green the
 * cell's number in its row and blue the held item. MakeFigureSheets puts the item parts at the
 * catalogue's picture positions, and PartAt takes a pixel apart again into a name such as B13. The
 * two share the tags, so a new kind of part needs both a fill and a case.
 */
#include "ui/figure_fixture.h"

#include "world/item_catalogue.h"

namespace zk::testing {

namespace {

// Starts at 1: with a tag of 0, cell 0 of item 0 would be plain black, which PartAt reads as
// nothing painted.
enum Tag { kHandTag = 1, kBodyTag, kMaleHeadTag, kFemaleHeadTag, kHorseTag, kDragonRearTag, kDragonFrontTag };

// Fills rows top..bottom of every w-wide cell of a block with its own colour.
void fillCells(Canvas& sheet, int x, int y, int cells, int w, int top, int bottom, int tag, int item) {
    // bottom is included, hence the + 1: rows 10..19 make a height of 10.
    for (int i = 0; i < cells; ++i) sheet.fillRect(x + i * w, y + top, w, bottom - top + 1, Rgb(tag, i, item));
}

}  // namespace

FigureSheets MakeFigureSheets() {
    FigureSheets s{Canvas(80, 210), Canvas(400, 360), Canvas(1280, 360)};
    const auto& sword = ItemCatalogue::lookup(kSword).picture;
    const auto& shield = ItemCatalogue::lookup(kShield).picture;
    const auto& armour = ItemCatalogue::lookup(kArmour).picture;
    const auto& horse = ItemCatalogue::lookup(kHorse).picture;
    const auto& dragon = ItemCatalogue::lookup(kDragon).picture;
    fillCells(s.hand, sword.x, sword.y, 8, 10, 0, 29, kHandTag, 'w');
    fillCells(s.hand, shield.x, shield.y, 8, 10, 0, 29, kHandTag, 's');
    fillCells(s.body, armour.x, armour.y, 20, 20, 10, 19, kBodyTag, 0);
    fillCells(s.body, 0, 300, 20, 20, 0, 4, kFemaleHeadTag, 0);
    fillCells(s.body, 0, 330, 20, 20, 0, 4, kMaleHeadTag, 0);
    fillCells(s.vehicle, horse.x, horse.y, 8, 40, 20, 39, kHorseTag, 0);
    fillCells(s.vehicle, dragon.x, dragon.y, 8, 60, 30, 59, kDragonRearTag, 0);
    fillCells(s.vehicle, dragon.x, dragon.y + 60, 8, 60, 20, 24, kDragonFrontTag, 0);
    return s;
}

std::string PartAt(const Canvas& picture, int x, int y) {
    const Colour c = picture.pixel(x, y);
    if (c == 0) return ".";
    // Undoes Rgb(tag, i, item): Rgb(2, 11, 0) is 0x020B00, so tag 2 and index 11, read as B11.
    const int tag = c >> 16, index = c >> 8 & 0xFF, item = c & 0xFF;
    const std::string n = std::to_string(index);
    switch (tag) {
    case kHandTag: return std::string("H") + char(item) + n;
    case kBodyTag: return "B" + n;
    case kMaleHeadTag: return "M" + n;
    case kFemaleHeadTag: return "W" + n;
    case kHorseTag: return "V" + n;
    case kDragonRearTag: return "D" + n + "r";
    case kDragonFrontTag: return "D" + n + "f";
    }
    return "?";
}

std::string ScanRow(const Canvas& picture, int y, const std::vector<int>& xs) {
    std::string row;
    for (int x : xs) row += (row.empty() ? "" : " ") + PartAt(picture, x, y);
    return row;
}

}  // namespace zk::testing
