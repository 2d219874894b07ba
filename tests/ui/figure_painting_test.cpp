/*
 * Paints the figures of generals and soldiers into sprite slots and reads the finished pictures
 * back pixel by pixel. One group of tests uses the fixture's sheets, where a pixel tells which
 * part and frame painted it, so a row of pixels shows poses and overlaps. Another uses the game's
 * own artwork and checks that it shows something and that the two sides wear different colours. In
 * both, the equipment goes into the world first and is painted afterwards, since a slot keeps its
 * old picture until it is painted again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "ui/figure_fixture.h"
#include "ui/sprite_set.h"
#include "world/item_catalogue.h"
#include "world/world.h"

namespace zk::testing {
namespace {

// General 5 is painted into slots of both sides, because the slot decides which way a figure
// faces. General 150 matters only where a change of equipment has to find the enemy's slot by
// itself.
constexpr int kPlayerGeneral = 5;
constexpr int kEnemyGeneral = 150;

struct Outfit {
    int rightHand, leftHand, body, mount;
};

class FigurePainting : public ::testing::Test {
protected:
    // The general carries the outfit; his soldiers carry their own.
    void dress(int g, Outfit o, bool male = true) {
        General& r = *world.generals.find(g);
        r.maxHp = 50;
        r.male = male ? 1 : 0;
        // Written straight into the record and not through generals.equip(), so that a test
        // decides itself when a slot is painted. The fourth place has no counterpart in Outfit and
        // stays 0.
        r.equipment = {uint8_t(o.rightHand), uint8_t(o.leftHand), uint8_t(o.body), 0, uint8_t(o.mount)};
    }
    void dressSoldiers(int g, Outfit o) {
        world.soldiers.setItem(g, kRightHand, o.rightHand);
        world.soldiers.setItem(g, kLeftHand, o.leftHand);
        world.soldiers.setItem(g, kBody, o.body);
        world.soldiers.setItem(g, kMount, o.mount);
    }
    // Dresses first, then paints, because the painter takes the outfit from the world. The result
    // refers to the slot inside sprites, so painting the same slot again changes what an earlier
    // reference shows.
    const FigureSlot& paint(int slot, Outfit o, bool male = true) {
        dress(kPlayerGeneral, o, male);
        sprites.prepareFigure(slot, kPlayerGeneral);
        return sprites.slot(slot);
    }

    // Members are initialised in the order of declaration: world refers into test, and sprites
    // takes both, so this order must stay.
    TestGame test;
    World& world = test.game().world();
    // Painted from the fixture sheets, in the game's world.
    SpriteSet sprites{world, test.game().backBuffer(), MakeFigureSheets(), TerritoryTiles(Sprite())};
};

// Columns to probe, one for each frame, a figure's width apart: 20 on foot, 40 on a horse, 60 on a
// dragon. Four horse frames fill columns 0 to 159, so the fifth entry of kMountFrames, 165, must
// find nothing.
const std::vector<int> kFootLeftHands{2, 22, 42, 62, 82, 102};
const std::vector<int> kFootRightHands{12, 32, 52, 72, 92, 112};
const std::vector<int> kHorseHands{14, 54, 94, 134};
const std::vector<int> kHorseRiders{25, 65, 105, 145};
const std::vector<int> kMountFrames{5, 45, 85, 125, 165};
const std::vector<int> kDragonHands{14, 74, 134, 194};
const std::vector<int> kDragonFrames{5, 65, 125, 185};
const std::vector<int> kDragonLeftRiders{25, 85, 145, 205};
const std::vector<int> kDragonRightRiders{35, 95, 155, 215};

// One probe: paint the outfit into the slot, read the row at the columns xs and compare with
// parts, one word for each column. Hw is a weapon, Hs a shield, B a body, M a man's head, V a
// horse and D a dragon, with r for its rear and f for its front. The digits give the frame or
// pose, and a dot means that nothing was painted.
struct Scan {
    const char* what;
    int slot;
    Outfit outfit;
    int row;
    std::vector<int> xs;
    const char* parts;
};

// Rows of painted figures read back part by part: which pose, frame and layer is on top.
TEST_F(FigurePainting, LayersLieWhereTheWalkPutsThemAndInTheirOrder) {
    const Outfit swordRight{kSword, 0, kArmour, 0}, swordLeft{0, kSword, kArmour, 0};
    const Outfit shieldLeft{0, kShield, kArmour, 0}, shieldRight{kShield, 0, kArmour, 0};
    // Row 29 is the bottom row of a hand picture 30 pixels high. A hand lifted by one pixel leaves
    // it bare, so "Hw0 . . Hw0 . ." means that frames 0 and 3 stand low and the other four are
    // raised. Overlaps show in the same way: one column gives Hw0 in row 25 but B0 in row 15,
    // where the body covers the far hand.
    const Scan scans[] = {
        // On foot, facing left: the right hand is the far hand.
        {"far hand poses", 0, swordRight, 25, kFootLeftHands, "Hw0 Hw0 Hw0 Hw0 Hw1 Hw1"},
        {"far hand one pixel up in the raised frames", 0, swordRight, 29, kFootLeftHands, "Hw0 . . Hw0 . ."},
        {"body over the far hand", 0, swordRight, 15, kFootLeftHands, "B0 B1 B2 B3 B4 B5"},
        {"head over everything", 0, swordRight, 2, kFootLeftHands, "M0 M1 M2 M3 M4 M5"},
        {"near weapon poses", 0, swordLeft, 25, kFootLeftHands, "Hw2 Hw3 Hw3 Hw2 Hw2 Hw2"},
        {"body over a near weapon", 0, swordLeft, 15, kFootLeftHands, "B0 B1 B2 B3 B4 B5"},
        {"near shield over the body", 0, shieldLeft, 15, kFootLeftHands, "Hs2 Hs2 Hs2 Hs2 Hs2 Hs2"},
        {"near shield raised", 0, shieldLeft, 29, kFootLeftHands, "Hs2 . . Hs2 . ."},
        {"a shield in the far hand stays behind the body", 0, shieldRight, 15, kFootLeftHands, "B0 B1 B2 B3 B4 B5"},
        {"far shield poses", 0, shieldRight, 25, kFootLeftHands, "Hs0 Hs0 Hs0 Hs0 Hs1 Hs1"},
        // On foot, facing right: the right hand is the near hand, frames run backwards.
        {"near weapon poses facing right", 6, swordRight, 25, kFootRightHands, "Hw5 Hw5 Hw4 Hw4 Hw5 Hw5"},
        {"near weapon raised facing right", 6, swordRight, 29, kFootRightHands, ". . Hw4 . . Hw5"},
        {"far shield poses facing right", 6, shieldLeft, 25, kFootRightHands, "Hs6 Hs6 Hs7 Hs7 Hs7 Hs7"},
        {"body facing right over the far hand", 6, shieldLeft, 15, kFootRightHands, "B6 B7 B8 B9 B10 B11"},
        {"near shield facing right over the body", 6, shieldRight, 15, kFootRightHands, "Hs5 Hs5 Hs5 Hs5 Hs5 Hs5"},
        {"head facing right", 6, swordRight, 2, kFootRightHands, "M6 M7 M8 M9 M10 M11"},
        // On a horse.
        {"horse strip facing left", 0, {kSword, 0, kArmour, kHorse}, 35, kMountFrames, "V0 V1 V2 V3 ."},
        {"far hand behind the horse", 0, {kSword, 0, kArmour, kHorse}, 25, kHorseHands, "V0 V1 V2 V3"},
        {"far hand poses on a horse", 0, {kSword, 0, kArmour, kHorse}, 7, kHorseHands, "Hw0 Hw0 Hw1 Hw0"},
        {"near weapon over the horse", 0, {0, kSword, kArmour, kHorse}, 25, kHorseHands, "Hw3 Hw2 Hw2 Hw2"},
        {"rider frames, last two lower", 0, {0, 0, kArmour, kHorse}, 10, kHorseRiders, "B12 B13 . ."},
        {"rider over the horse", 0, {0, 0, kArmour, kHorse}, 20, kHorseRiders, "V0 V1 B14 B15"},
        {"horse strip facing right", 6, {0, 0, kArmour, kHorse}, 35, kMountFrames, "V4 V5 V6 V7 ."},
        {"rider facing right, first two lower", 6, {0, 0, kArmour, kHorse}, 10, {21, 61, 101, 141}, ". . B18 B19"},
        {"rider facing right over the horse", 6, {0, 0, kArmour, kHorse}, 20, {21, 61, 101, 141}, "B16 B17 V6 V7"},
        // On a dragon: its rear part behind the rider, its front part over him.
        {"dragon rear facing left", 0, {0, 0, kArmour, kDragon}, 45, kDragonFrames, "D0r D1r D2r D3r"},
        {"dragon front over everything",
         0,
         {kSword, kSword, kArmour, kDragon},
         23,
         {17, 77, 137, 197},
         "D0f D1f D2f D3f"},
        {"far hand behind the rear part", 0, {kSword, 0, kArmour, kDragon}, 35, kDragonHands, "D0r D1r D2r D3r"},
        {"near weapon over the rear part", 0, {0, kSword, kArmour, kDragon}, 35, kDragonHands, "Hw3 Hw2 Hw2 Hw2"},
        {"dragon rider, last two higher", 0, {0, 0, kArmour, kDragon}, 31, kDragonLeftRiders, "B12 B13 D2r D3r"},
        {"dragon rider's head", 0, {0, 0, kArmour, kDragon}, 14, kDragonLeftRiders, "M12 M13 M14 M15"},
        {"dragon facing right", 6, {0, 0, kArmour, kDragon}, 45, kDragonFrames, "D4r D5r D6r D7r"},
        {"dragon front facing right", 6, {0, 0, kArmour, kDragon}, 23, kDragonFrames, "D4f D5f D6f D7f"},
        {"dragon rider facing right, last two lower",
         6,
         {0, 0, kArmour, kDragon},
         32,
         kDragonRightRiders,
         "D4r D5r B18 B19"},
    };
    for (const Scan& s : scans) {
        const FigureSlot& slot = paint(s.slot, s.outfit);
        EXPECT_EQ(ScanRow(slot.picture, s.row, s.xs), s.parts) << s.what;
    }
}

TEST_F(FigurePainting, WomenWearTheirOwnHeads) {
    const FigureSlot& slot = paint(0, {0, 0, kArmour, 0}, false);
    EXPECT_EQ(ScanRow(slot.picture, 2, kFootLeftHands), "W0 W1 W2 W3 W4 W5");
}

// Every part of the picture whose name starts with one of the letters.
std::string partsStartingWith(const Canvas& picture, int top, int bottom, const std::string& letters) {
    // Lists names in the order they first appear, row by row from the top, each followed by a
    // space; the row bottom is included. A letter is compared with the first character only, so H
    // finds both weapons (Hw) and shields (Hs).
    std::string found;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::string part = PartAt(picture, x, y);
            if (letters.find(part[0]) != std::string::npos && found.find(part) == std::string::npos)
                found += part + " ";
        }
    return found;
}

TEST_F(FigurePainting, TheFlagHalfShowsBodyAndMountWithoutHandsOrHead) {
    const Outfit outfits[] = {
        {kSword, kShield, kArmour, 0}, {kSword, kShield, kArmour, kHorse}, {kSword, kShield, kArmour, kDragon}};
    for (int slot : {0, 6})
        for (const Outfit& o : outfits) {
            const Canvas& picture = paint(slot, o).picture;
            EXPECT_EQ(partsStartingWith(picture, 60, 119, "HMW"), "") << "slot " << slot << " mount " << o.mount;
            // The bottom half repeats the top half's body and mount exactly.
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 240; ++x) {
                    const std::string top = PartAt(picture, x, y), bottom = PartAt(picture, x, y + 60);
                    // Compared only where the top half shows body or mount. A hand or head hides
                    // what lies beneath it there, while the bottom half shows it, so a difference
                    // at such a pixel is right.
                    if (top[0] == 'B' || top[0] == 'V' || top[0] == 'D') {
                        ASSERT_EQ(bottom, top) << x << "," << y;
                    }
                }
        }
    EXPECT_EQ(ScanRow(paint(0, {0, 0, kArmour, 0}).picture, 75, kFootLeftHands), "B0 B1 B2 B3 B4 B5");
}

TEST_F(FigurePainting, SoldiersCarryTheirOwnItemsAndShowNoHead) {
    // The general walks with a sword while his soldiers ride with shields, so mixing up the two
    // would show in the figure's kind as well as in its hands.
    dress(kPlayerGeneral, {kSword, 0, kArmour, 0});
    dressSoldiers(kPlayerGeneral, {0, kShield, kArmour, kHorse});
    for (int slot : {3, 4, 5, 9, 10, 11}) {
        sprites.prepareFigure(slot, kPlayerGeneral);
        const FigureSlot& s = sprites.slot(slot);
        EXPECT_EQ(s.kind, kHorseFigure) << slot;
        EXPECT_EQ(partsStartingWith(s.picture, 0, 119, "MW"), "") << slot;
        // Hands appear in the top half only, so the search ends at row 59. The shield check backs
        // up the weapon check, which would also pass if no hands were painted at all.
        EXPECT_EQ(partsStartingWith(s.picture, 0, 59, "H").find("Hw"), std::string::npos) << slot;
        EXPECT_NE(partsStartingWith(s.picture, 0, 59, "H").find("Hs"), std::string::npos) << slot;
    }
}

TEST_F(FigurePainting, TheMountDecidesKindSizeRaiseAndFirstFrame) {
    struct Case {
        int mount, slot, kind, width, height, yOffset, frameX;
    };
    // yOffset keeps the bottom of a tall figure level with that of a walker 30 pixels high: 30 -
    // 40 = -10 for a horse, 30 - 60 = -30 for a dragon. Facing right, the walk begins at the last
    // frame of the strip: 5 * 20 = 100 on foot, 3 * 40 = 120 on a horse and 3 * 60 = 180 on a
    // dragon.
    const Case cases[] = {
        {0, 0, kFootFigure, 20, 30, 0, 0},
        {0, 6, kFootFigure, 20, 30, 0, 100},
        {kHorse, 1, kHorseFigure, 40, 40, -10, 0},
        {kHorse, 7, kHorseFigure, 40, 40, -10, 120},
        {kDragon, 2, kDragonFigure, 60, 60, -30, 0},
        {kDragon, 8, kDragonFigure, 60, 60, -30, 180},
        // A damaged save may put any item in the mount slot: it is no mount.
        {kSword, 0, kFootFigure, 20, 30, 0, 0},
    };
    for (const Case& c : cases) {
        const FigureSlot& s = paint(c.slot, {0, 0, kArmour, c.mount});
        EXPECT_EQ(s.kind, c.kind) << c.mount << " in slot " << c.slot;
        EXPECT_EQ(s.width, c.width) << c.mount;
        EXPECT_EQ(s.height, c.height) << c.mount;
        EXPECT_EQ(s.yOffset, c.yOffset) << c.mount;
        EXPECT_EQ(s.frameX, c.frameX) << c.mount << " in slot " << c.slot;
    }
}

TEST_F(FigurePainting, RepaintingClearsThePreviousFigure) {
    paint(0, {kSword, kShield, kArmour, kDragon});
    // A general without gear still has his head, in six walking frames. Any part left over from
    // the dragon would add its name to the list, and the search covers the full height because the
    // flag half must be wiped too.
    const FigureSlot& s = paint(0, {0, 0, 0, 0});
    EXPECT_EQ(partsStartingWith(s.picture, 0, 119, "HBVDMW"), "M0 M1 M2 M3 M4 M5 ");
}

// The game's own sheets and tiles are built in: a dressed general shows in both halves of his
// picture, and every territory tile has something to show.
TEST_F(FigurePainting, TheGamesBuiltInPicturesAreFound) {
    SpriteSet& gameSprites = test.game().sprites();
    dress(kPlayerGeneral, {kSword, kShield, kArmour, kDragon});
    gameSprites.prepareFigure(0, kPlayerGeneral);
    const Canvas& picture = gameSprites.slot(0).picture;
    int top = 0, bottom = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) (y < 60 ? top : bottom) += picture.pixel(x, y) != 0;
    // Both halves show body and mount, but hands and head come on top of them in the upper one, so
    // it must have more painted pixels.
    EXPECT_GT(top, bottom);
    EXPECT_GT(bottom, 0);

    Canvas map(40, 40);
    for (int kind = kCity; kind <= kMilitaryFacility; ++kind)
        for (int column = 0; column < TerritoryTiles::kColumns; ++column) {
            map.fill(0);
            gameSprites.tiles().drawTile(map, 0, 0, kind, column);
            int shown = 0;
            for (int i = 0; i < 40 * 40; ++i) shown += map.pixels()[i] != 0;
            EXPECT_GT(shown, 0) << "kind " << kind << " column " << column;
        }
}

// Every cell the painter reads for an item must hold something to show in the built-in sheets:
// the eight hand poses, the twenty walking and riding frames of a body item (and of the two
// heads), and the eight mount frames, both parts of a dragon's.
TEST(ItemPictures, EveryItemsPictureShowsInEveryCellThePainterReads) {
    const FigureSheets sheets = FigureSheets::FromEmbedded();
    struct Cell {
        int x, y, w, h;
    };
    auto shows = [](const Canvas& sheet, const Cell& c) {
        // A cell that sticks out of the sheet counts as a failure and is not read. Inside the
        // sheet one pixel other than 0 is enough.
        if (c.x < 0 || c.y < 0 || c.x + c.w > sheet.width() || c.y + c.h > sheet.height()) return false;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x)
                if (sheet.pixel(x, y) != 0) return true;
        return false;
    };
    // Body items and heads: six frames each way on foot, then four each way riding.
    auto bodyCells = [](int x, int y) {
        std::vector<Cell> cells;
        // The cells follow the frame numbers of the scans above: the first loop gives B0 to B11,
        // and the riding frames begin 12 * 20 = 240 pixels further right, so B14 lies at x + 280.
        for (int k = 0; k < 12; ++k) cells.push_back({x + 20 * k, y, 20, 30});
        for (int k = 0; k < 8; ++k) cells.push_back({x + 240 + 20 * k, y, 20, 30});
        return cells;
    };
    std::map<ItemKind, int> checked;
    for (int id = 0; id < 256; ++id) {
        const ItemRecord& item = ItemCatalogue::lookup(id);
        const ItemPicture& p = item.picture;
        const Canvas* sheet = nullptr;
        std::vector<Cell> cells;
        if (item.kind >= ItemKind::kSword && item.kind <= ItemKind::kShield) {
            sheet = &sheets.hand;
            for (int c = 0; c < 8; ++c) cells.push_back({p.x + 10 * c, p.y, 10, 30});
        } else if (item.kind == ItemKind::kArmour || item.kind == ItemKind::kClothes) {
            sheet = &sheets.body;
            cells = bodyCells(p.x, p.y);
        } else if (item.kind == ItemKind::kMount) {
            sheet = &sheets.vehicle;
            // The width sets the grid of cells and the number of parts, so a wrong size ends the
            // test at once. A picture 60 wide has two rows of eight cells, the second p.height
            // below the first.
            ASSERT_TRUE(p.width == 40 || p.width == 60) << "item " << id;
            ASSERT_EQ(p.height, p.width) << "item " << id;
            for (int part = 0; part < (p.width == 60 ? 2 : 1); ++part)
                for (int k = 0; k < 8; ++k)
                    cells.push_back({p.x + p.width * k, p.y + p.height * part, p.width, p.height});
        } else {
            EXPECT_EQ(p.x | p.y | p.width | p.height, 0) << "item " << id << " has no picture to show";
            continue;
        }
        ++checked[item.kind];
        for (const Cell& c : cells)
            EXPECT_TRUE(shows(*sheet, c))
                << "item " << id << ": cell " << c.w << " x " << c.h << " at (" << c.x << ", " << c.y << ")";
    }
    // Without this a kind missing from the catalogue would go unnoticed, since there would be no
    // cell of it to fail.
    EXPECT_EQ(checked.size(), 7u);  // swords, spears, staves, shields, armour, clothes, mounts
    for (const int head : {300, 330})
        for (const Cell& c : bodyCells(0, head))
            EXPECT_TRUE(shows(sheets.body, c)) << "head row " << head << " x " << c.x;
}

// A colour as eyes without green cones see it: Machado, Oliveira and Fernandes' matrix for
// full deuteranopia, on linear RGB.
std::array<double, 3> LinearRgb(Colour c) {
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
        // Red lies highest: i = 0 shifts by 16, i = 1 by 8 and i = 2 by 0. The next line undoes
        // the sRGB curve, which is straight up to a byte value of 10 and a power above it; 128
        // becomes about 0.216.
        const double v = ((c >> (16 - 8 * i)) & 0xFF) / 255.0;
        out[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return out;
}

std::array<double, 3> AsDeuteranope(const std::array<double, 3>& rgb) {
    constexpr double m[3][3] = {
        {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
    std::array<double, 3> out{};
    // The matrix can lead out of the range 0 to 1: pure blue gives -0.228 for red, and full yellow
    // (1, 1, 0) gives 1.228. Clamping turns these into 0 and 1, so the result is a colour again.
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

// CIE76: the distance in CIELAB under daylight (D65).
double DeltaE(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    const auto lab = [](const std::array<double, 3>& c) {
        const double xyz[3] = {(0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047,
                               0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2],
                               (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883};
        double f[3];
        // The cube root is replaced by a straight line near black. For 0 it gives 16 / 116, which
        // makes the lightness 0; white gives about 1 and so a lightness of 100.
        for (int i = 0; i < 3; ++i) f[i] = xyz[i] > 0.008856 ? std::cbrt(xyz[i]) : 7.787 * xyz[i] + 16.0 / 116;
        return std::array<double, 3>{116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
    };
    const auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// The two sides' sashes stay far apart for everyone, shade against shade.
TEST_F(FigurePainting, TheSidesColoursDifferAlsoToADeuteranope) {
    const auto ours = SashColours(Facing::kLeft);
    const auto theirs = SashColours(Facing::kRight);
    for (Colour a : ours)
        for (Colour b : theirs) {
            SCOPED_TRACE(::testing::Message() << std::hex << a << " " << b);
            // Both distances are needed, as two colours may be far apart for one kind of eye and
            // close for the other. For scale, black and white are 100 apart.
            EXPECT_GE(DeltaE(LinearRgb(a), LinearRgb(b)), 30);
            EXPECT_GE(DeltaE(AsDeuteranope(LinearRgb(a)), AsDeuteranope(LinearRgb(b))), 30);
        }
}

// The same general in the same gear, once on each side, in the game's own artwork: each
// figure wears its side's colour and none of the other's, on foot, on a horse and on a dragon,
// with and without the flag.
TEST_F(FigurePainting, APlayersAndAnEnemysFigureInTheSameGearDiffer) {
    SpriteSet& gameSprites = test.game().sprites();
    const auto count = [](const Canvas& picture, int top, Colour colour) {
        int n = 0;
        for (int y = top; y < top + FigureSlot::kFlagRow; ++y)
            for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) == colour;
        return n;
    };
    for (int mount : {0, kHorse, kDragon}) {
        dress(kPlayerGeneral, {kSword, kShield, kArmour, mount});
        // The same general is painted on both sides, so nothing but the slot can account for a
        // different colour.
        for (int slot : {0, SpriteSet::kSlotsPerSide}) {
            SCOPED_TRACE(::testing::Message() << "mount " << mount << " slot " << slot);
            gameSprites.prepareFigure(slot, kPlayerGeneral);
            const Canvas& picture = gameSprites.slot(slot).picture;
            const Facing own = slot == 0 ? Facing::kLeft : Facing::kRight;
            const Facing other = slot == 0 ? Facing::kRight : Facing::kLeft;
            for (int top : {0, FigureSlot::kFlagRow}) {
                EXPECT_GE(count(picture, top, SashColours(own)[0]), 8) << "half from row " << top;
                for (Colour c : SashColours(other)) EXPECT_EQ(count(picture, top, c), 0);
            }
        }
    }
}

TEST_F(FigurePainting, AnEquipmentChangeRepaintsTheFirstGeneralSlotOfTheGeneralsSide) {
    SpriteSet& gameSprites = test.game().sprites();
    dress(kPlayerGeneral, {0, 0, kArmour, 0});
    dress(kEnemyGeneral, {0, 0, kArmour, 0});
    // Fills all slots with walking figures first, those of the enemy's side too, so that a slot
    // repainted later stands out by its kind.
    for (int slot = 0; slot < SpriteSet::kSlotCount; ++slot) gameSprites.prepareFigure(slot, kPlayerGeneral);

    // equip() has to bring about the repainting by itself; no prepareFigure follows.
    world.generals.equip(kPlayerGeneral, kMount, kHorse);
    world.generals.equip(kEnemyGeneral, kMount, kDragon);

    for (int slot = 0; slot < SpriteSet::kSlotCount; ++slot) {
        // Slots 1 and 2 show the player's general as well but stay on foot, because only the first
        // slot of his side follows the change. Slot 6 becomes a dragon rider although it was last
        // painted from general 5.
        const int expected = slot == 0 ? kHorseFigure : slot == 6 ? kDragonFigure : kFootFigure;
        EXPECT_EQ(gameSprites.slot(slot).kind, expected) << slot;
    }
}

}  // namespace
}  // namespace zk::testing
