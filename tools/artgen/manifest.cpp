/*
 * Lists the assets by name, pixel size and the cells that must hold visible pixels. Small helpers
 * lay equal cells side by side, the three sheet functions stack such strips into one picture, and
 * the public functions collect the results into lists. Nothing is cached or shared, so each call
 * builds a fresh list with the same contents. Order is part of the result: flags are drawn by
 * their position, and the embedded pictures and sounds are numbered or tabled by theirs.
 */
#include "manifest.h"

namespace artgen {

namespace {

// Pads to at least two digits and never cuts: 7 gives "07" and 26 gives "26". Expects n to be zero
// or more.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// count cells of w x h side by side from (x, y).
void addStrip(std::vector<Cell>& cells, int x, int y, int w, int h, int count, const std::string& what) {
    // Cells touch without gaps and their labels count from 0, so the third 10-pixel sword pose
    // starts at x 20 and is named "sword pose 2".
    for (int i = 0; i < count; ++i) cells.push_back({x + i * w, y, w, h, what + " " + std::to_string(i)});
}

// The width follows from the cells but the height is passed separately, because a sheet may be
// taller than its strip. Weapon02 is 300 x 200 with three 100 x 100 cells, so its lower 100 rows
// carry no required cell.
PictureSpec animation(const std::string& name, int cellW, int cellH, int count, int height) {
    PictureSpec spec{name, cellW * count, height, {}};
    addStrip(spec.cells, 0, 0, cellW, cellH, count, "cell");
    return spec;
}

// Hand items: eight 10 x 30 poses per row (far A, far B, near A, near B facing left; mirrored facing right).
PictureSpec handSheet() {
    // Strips start at y 30, 60, 90 and 120. The rows above 30 and from 150 down belong to the
    // sheet's size but have no required cell.
    PictureSpec spec{"Hand", 80, 210, {}};
    const char* rows[] = {"sword", "spear", "staff", "shield"};
    for (int r = 0; r < 4; ++r) addStrip(spec.cells, 0, 30 + 30 * r, 10, 30, 8, std::string(rows[r]) + " pose");
    return spec;
}

// Body items and heads: per 30-pixel row, foot strips (6 frames each way) then rider strips (4 each way).
PictureSpec bodySheet() {
    // The width is 6 + 6 + 4 + 4 frames of 20 pixels, hence the strips at x 0, 120, 240 and 320;
    // twelve rows of 30 make the height.
    PictureSpec spec{"Body", 400, 360, {}};
    for (int row = 0; row < 12; ++row) {
        const int y = row * 30;
        // Labels carry the pixel row, so row 7 reads "robe y210" and can be found on the sheet
        // directly.
        const std::string what = row < 5     ? "armour y" + std::to_string(y)
                                 : row < 10  ? "robe y" + std::to_string(y)
                                 : row == 10 ? "female head"
                                             : "male head";
        addStrip(spec.cells, 0, y, 20, 30, 6, what + " foot left");
        addStrip(spec.cells, 120, y, 20, 30, 6, what + " foot right");
        addStrip(spec.cells, 240, y, 20, 30, 4, what + " rider left");
        addStrip(spec.cells, 320, y, 20, 30, 4, what + " rider right");
    }
    return spec;
}

// Horses: 320 x 40 per horse (four 40-pixel frames each way). Dragons: 480 x 120 blocks at
// x 320 (flying) and 800 (armoured), rear part in the top 60 rows and front part below.
PictureSpec vehicleSheet() {
    // Horses fill the left 320 columns down to y 240; the two 480-pixel dragon blocks beside them
    // bring the width to 1280.
    PictureSpec spec{"Vehicle", 1280, 360, {}};
    for (int h = 0; h < 6; ++h) addStrip(spec.cells, 0, 40 * h, 40, 40, 8, "horse " + std::to_string(201 + h));
    for (int d = 0; d < 6; ++d) {
        // Three dragons per column: d = 4 is number 214, at x 800 and y 120.
        const int x = d < 3 ? 320 : 800, y = 120 * (d % 3);
        const std::string what = "dragon " + std::to_string(210 + d);
        addStrip(spec.cells, x, y, 60, 60, 8, what + " rear");
        addStrip(spec.cells, x, y + 60, 60, 60, 8, what + " front");
    }
    return spec;
}

}  // namespace

std::vector<PictureSpec> resourcePictures() {
    std::vector<PictureSpec> list;
    list.push_back({"Icon", 32, 32, {{0, 0, 32, 32, "icon"}}});
    list.push_back({"Title", 640, 240, {{0, 0, 640, 240, "title"}}});
    PictureSpec area{"Area", 320, 120, {}};
    const char* kinds[] = {"city", "castle", "facility"};
    for (int k = 0; k < 3; ++k) addStrip(area.cells, 0, 40 * k, 40, 40, 8, std::string(kinds[k]) + " owner");
    list.push_back(area);
    list.push_back({"Frame1", 640, 20, {{0, 0, 640, 20, "top border"}}});
    list.push_back({"Frame2", 20, 480, {{0, 0, 20, 480, "left border"}}});
    list.push_back({"Frame3", 20, 480, {{0, 0, 20, 480, "right border"}}});
    list.push_back({"Frame4", 640, 20, {{0, 0, 640, 20, "bottom border"}}});
    list.push_back(handSheet());
    list.push_back(bodySheet());
    list.push_back(vehicleSheet());
    list.push_back({"Magic01", 640, 48, {{0, 0, 640, 48, "beam"}}});
    list.push_back({"Magic02", 48, 48, {{0, 0, 48, 48, "spark"}}});
    list.push_back({"Magic03", 48, 48, {{0, 0, 48, 48, "spark"}}});
    for (int m = 4; m <= 26; ++m) {
        // The one smaller sheet in this run is added here and skips the general case, which keeps
        // the list in number order.
        if (m == 25) {
            list.push_back(animation("Magic25", 96, 96, 3, 96));
            continue;
        }
        // The frame count sets the sheet's width: 4 frames give 768 pixels, 5 give 960 and 6 give
        // 1152.
        const int cells = (m == 4 || m == 6 || m == 13 || m == 26)                                     ? 4
                          : (m == 9 || m == 11 || m == 12 || m == 14 || m == 15 || m == 23 || m == 24) ? 6
                                                                                                       : 5;
        list.push_back(animation("Magic" + twoDigits(m), 192, 192, cells, 192));
    }
    list.push_back(animation("Magic27", 60, 60, 4, 60));
    list.push_back(animation("Recite", 96, 96, 12, 96));
    list.push_back(animation("Weapon01", 100, 30, 2, 30));
    list.push_back(animation("Weapon02", 100, 100, 3, 200));
    list.push_back(animation("Weapon03", 100, 100, 3, 200));
    return list;
}

std::vector<PictureSpec> backgroundPictures() {
    std::vector<std::string> names{"Opening.img", "Ending.img"};
    for (int i = 1; i <= 5; ++i) names.push_back("World" + twoDigits(i) + ".img");
    for (int i = 1; i <= 5; ++i) names.push_back("Field" + twoDigits(i) + ".img");
    std::vector<PictureSpec> list;
    for (const std::string& n : names) list.push_back({n, 640, 480, {{0, 0, 640, 480, "background"}}});
    return list;
}

// Runs by race, then male before female, then variant, from HumanM1.bmp to DivineF3.bmp. The
// longest base names have 8 characters, within kMaxBaseName; a longer race name has to respect
// that limit.
std::vector<FaceSpec> faceFiles() {
    std::vector<FaceSpec> list;
    for (int race = 0; race < kRaceCount; ++race)
        for (int male = 1; male >= 0; --male)
            for (int v = 1; v <= kFaceVariants; ++v)
                list.push_back({std::string(kRaceNames[race]) + (male ? "M" : "F") + std::to_string(v) + ".bmp", race,
                                male == 1, v});
    return list;
}

// The generator draws flag i + 1 for entry i, so numbers must start at 1 and have no gaps.
std::vector<std::string> flagFiles() {
    std::vector<std::string> list;
    for (int i = 1; i <= kFlagCount; ++i) list.push_back("Flag" + twoDigits(i) + ".bmp");
    return list;
}

// Numbers are not padded here: World1.mid goes with the picture World01.img.
std::vector<std::string> musicFiles() {
    std::vector<std::string> list{"Opening.mid"};
    for (int i = 1; i <= 5; ++i) list.push_back("World" + std::to_string(i) + ".mid");
    for (int i = 1; i <= 5; ++i) list.push_back("Field" + std::to_string(i) + ".mid");
    list.push_back("Select.mid");
    list.push_back("Ending.mid");
    return list;
}

// Position is the effect number, so a name inserted early shifts all later ones. The nine named
// effects come first, which puts Magic01 at index 9.
std::vector<std::string> soundFiles() {
    std::vector<std::string> list{"Lclick", "Rclick",   "Power", "Trade", "Equip",
                                  "Attack", "Critical", "Death", "Break"};
    for (int i = 1; i <= 27; ++i) list.push_back("Magic" + twoDigits(i));
    for (int i = 1; i <= 4; ++i) list.push_back("Weapon" + twoDigits(i));
    for (std::string& s : list) s += ".wav";
    return list;
}

}  // namespace artgen
