// Map tiles and flags: the owner colours as the player meets them on the world map and on the
// battlefield's standards.
#include <array>
#include <cmath>

#include "art.h"
#include "manifest.h"
#include "materials.h"
#include "shapes.h"

namespace artgen {

namespace {

// Paints two sets of small pixel images: a 320 x 120 sheet of map tiles, and single flags. Tiles
// are built back to front on 40 x 40 images, with later shapes covering earlier ones; solid parts
// are first laid out as masks on their own layer and then shaded through bevel with a ramp. The
// banner table is shared: drawFlag uses a whole row, while the shield on each tile takes only the
// row's emblem. The table's first eight rows must therefore stay in the same order as
// kOwnerColours.
const Ramp kStoneRamp(kStone, 5, -0.7, 0.6);
const Ramp kWallRamp(hex(0xE8DCC0), 5, -0.6, 0.5);
const Ramp kWoodRamp(kWood);

// A pennant on a pole, blowing left.
void drawPennant(Image& img, int x, int top, int pole, const Ramp& colour) {
    drawLine(img, {double(x), double(top)}, {double(x), double(top + pole)}, hex(0x5A4030));
    // The cloth starts half a pixel off the pole. With x = 20 and top = 1 it runs from 20.5 to a
    // tip at (28, 3).
    fillPolygon(img, {{x + 0.5, double(top)}, {x + 8.0, top + 2.0}, {x + 0.5, top + 4.5}}, colour[3]);
    drawLine(img, {x + 1.0, top + 1.0}, {x + 5.0, top + 2.0}, colour[4]);
}

// A house: walls, a pitched roof in the owner's colour, a door and a window.
void drawHouse(Image& img, int x, int y, int w, int h, const Ramp& roof) {
    // The mask is tile-sized because the house is placed in tile coordinates; a house drawn into a
    // larger image would need a larger mask.
    Image walls(40, 40);
    fillRect(walls, x, y, w, h, kInk);
    bevel(img, walls, kWallRamp);
    // The roof overhangs the walls by a pixel on each side and rises 0.7 of their height, so h = 6
    // puts the ridge 4.2 above y.
    fillPolygon(img, {{x - 1.0, y + 0.5}, {x + w / 2.0, y - h * 0.7}, {x + w + 1.0, y + 0.5}}, roof[2]);
    drawLine(img, {x - 1.0, double(y)}, {x + w / 2.0, y - h * 0.7}, roof[4]);
    fillRect(img, x + w / 2 - 1, y + h - 3, 2, 3, hex(0x6A4028));
    img.set(x + 1, y + 2, hex(0x4A5A80));
}

// A dark patch of trodden ground under a place, so that it stands out from the painted map
// whatever the land around it.
void drawGround(Image& img) {
    // The lower edge reaches 34 + 5.5 = 39.5, just inside the tile. Callers draw this first, so
    // that buildings stand on it.
    fillEllipse(img, 20, 34, 19, 5.5, hex(0x24261C));
    fillEllipse(img, 20, 34, 16, 3.8, hex(0x3A3A2A));
}

Image drawCity(const Ramp& owner) {
    Image img(40, 40);
    drawGround(img);
    // Town wall and gatehouse behind the houses.
    Image wall(40, 40);
    fillEllipse(wall, 20, 29, 17, 8, kInk);
    // Cutting out the middle leaves a ring. The hole sits one pixel higher than the outer ellipse,
    // so the wall is thin at the back (21 to 22.2) and thick at the front (33.8 to 37).
    fillEllipse(wall, 20, 28, 14.5, 5.8, kClear);
    bevel(img, wall, kStoneRamp);
    Image tower(40, 40);
    fillRect(tower, 17, 8, 6, 16, kInk);
    bevel(img, tower, kStoneRamp);
    fillPolygon(img, {{16, 8.5}, {20, 2}, {24, 8.5}}, owner[2]);
    drawLine(img, {16, 8}, {20, 2}, owner[4]);
    img.set(19, 12, hex(0x30304A));
    img.set(19, 16, hex(0x30304A));
    drawHouse(img, 6, 21, 7, 6, owner);
    drawHouse(img, 26, 20, 8, 7, owner);
    drawHouse(img, 13, 27, 7, 6, owner);
    drawHouse(img, 22, 29, 7, 5, owner);
    // Outlining waits until every building is in place, since it works on the finished picture;
    // the owner's shield is added later and brings its own rim.
    outline(img);
    return img;
}

void drawTower(Image& img, int x, int y, int w, int h, const Ramp& roof) {
    Image body(40, 40);
    fillRect(body, x, y, w, h, kInk);
    bevel(img, body, kStoneRamp);
    // Unlike a house, a tower has a roof of fixed height: 7 pixels whatever h is. A castle tower
    // with h = 20 would otherwise get a roof 14 high.
    fillPolygon(img, {{x - 1.0, y + 0.5}, {x + w / 2.0, y - 7.0}, {x + w + 1.0, y + 0.5}}, roof[2]);
    drawLine(img, {x - 1.0, double(y)}, {x + w / 2.0, y - 7.0}, roof[4]);
    img.set(x + w / 2, y + 3, hex(0x30304A));
}

Image drawCastle(const Ramp& owner) {
    Image img(40, 40);
    drawGround(img);
    // Drawn before the keep, so that the middle battlement, at x 19 to 20 and y 10 to 11, covers
    // the foot of the pole at (20, 10).
    drawPennant(img, 20, 1, 9, owner);
    // Keep with battlements between two towers, a curtain wall and a gate.
    Image keep(40, 40);
    fillRect(keep, 13, 12, 14, 14, kInk);
    // Battlements go into the same mask as the keep, so both are bevelled as one shape. Two pixels
    // in every three, from 13, end at 26, flush with the keep's right edge.
    for (int x = 13; x < 27; x += 3) fillRect(keep, x, 10, 2, 2, kInk);
    bevel(img, keep, kStoneRamp);
    fillRect(img, 17, 15, 2, 3, hex(0x30304A));
    fillRect(img, 22, 15, 2, 3, hex(0x30304A));
    Image wall(40, 40);
    fillRect(wall, 4, 24, 32, 11, kInk);
    for (int x = 4; x < 36; x += 3) fillRect(wall, x, 22, 2, 2, kInk);
    bevel(img, wall, kStoneRamp);
    // Joints between the stones. The row step of 3 makes y alternate between odd and even, which
    // staggers the rows: 27 starts at x = 7, 30 at 5, 33 at 7. An even step would line them all
    // up.
    for (int y = 27; y < 35; y += 3)
        for (int x = 5 + (y % 2) * 2; x < 35; x += 5) img.set(x, y, kStoneRamp[1]);
    // The ellipse gives the gate its arch, from y = 27; the rectangle below squares it off down to
    // the foot of the wall.
    fillEllipse(img, 20, 31, 3, 4, hex(0x3A2A20));
    fillRect(img, 17, 31, 7, 4, hex(0x3A2A20));
    // The towers come after the curtain wall to cover both its ends.
    drawTower(img, 3, 15, 6, 20, owner);
    drawTower(img, 31, 15, 6, 20, owner);
    // Banners in the owner's colour hang from the wall.
    fillRect(img, 11, 25, 3, 6, owner[2]);
    fillRect(img, 27, 25, 3, 6, owner[2]);
    img.set(12, 31, owner[2]), img.set(28, 31, owner[2]);
    outline(img);
    return img;
}

Image drawFacility(const Ramp& owner) {
    Image img(40, 40);
    drawGround(img);
    // A stockade of sharpened stakes round tents and a watchtower.
    const Ramp canvas(owner.base(), 5, -0.7, 0.5);
    drawPennant(img, 29, 1, 10, owner);
    Image tower(40, 40);
    fillRect(tower, 26, 10, 7, 3, kInk);
    drawLine(tower, {27, 13}, {26, 26}, kInk);
    drawLine(tower, {32, 13}, {33, 26}, kInk);
    drawLine(tower, {27, 18}, {32, 22}, kInk);
    drawLine(tower, {32, 18}, {27, 22}, kInk);
    bevel(img, tower, kWoodRamp);
    // A tent is given by the centre and height of its base line, its width and its rise. The
    // right-hand sliver is darkened as the side away from the light: tent(12, 24, 12, 10) spans 6
    // to 18 and is shaded from 14 to 18 along the ground.
    auto tent = [&](double cx, double base, double w, double h) {
        fillPolygon(img, {{cx - w / 2, base}, {cx, base - h}, {cx + w / 2, base}}, canvas[2]);
        fillPolygon(img, {{cx, base - h}, {cx + w / 2, base}, {cx + w / 6, base}}, canvas[1]);
        drawLine(img, {cx - w / 2, base}, {cx, base - h}, canvas[4]);
        fillPolygon(img, {{cx - 1.0, base}, {cx, base - 4}, {cx + 1.0, base}}, hex(0x3A2A20));
    };
    tent(12, 24, 12, 10);
    // The nearer tent stands lower and overlaps the first between x = 16 and 18, so it must be
    // drawn second.
    tent(21, 28, 10, 8);
    for (int x = 3; x <= 37; x += 2) {
        // Half a sine wave bends the fence towards the viewer: no dip at x = 3 and 37, almost 3 at
        // the middle. Truncation turns that into stake tops from 27 at the ends to 29 in the
        // middle.
        const double dip = 3.0 * std::sin((x - 3) / 34.0 * 3.14159);
        const int top = int(27 + dip);
        // x is odd throughout, so x % 2 would not vary; halving it first makes neighbouring stakes
        // alternate between two shades.
        drawLine(img, {double(x), double(top)}, {double(x), top + 7.0}, kWoodRamp[(x / 2) % 2 ? 2 : 3]);
        img.set(x, top - 1, kWoodRamp[4]);
    }
    drawLine(img, {3, 31}, {37, 31}, kWoodRamp[0]);
    outline(img);
    return img;
}

}  // namespace

namespace {

// Each value needs its own case in drawCharge, which has no default: a value without one would
// leave the banner bare.
enum class Charge {
    Crown,
    Cross,
    Leaf,
    Hammer,
    Eye,
    Fang,
    Horns,
    Sun,
    Star,
    Moon,
    Sword,
    Tower,
    Wave,
    Flame,
    Rose,
    Chevron,
    Bolt,
    Key,
    Ring,
    Wing
};

// drawFlag reads second only for divisions 1 to 3; with 0 the field covers the whole flag. The
// shield on map tiles ignores everything but emblem.
struct Banner {
    Rgb field, second;  // second: a stripe or quarter, or the field again
    int division;       // 0 plain, 1 two horizontal halves, 2 border, 3 vertical stripe at the hoist
    Rgb charge;
    Charge emblem;
};

// Flag01 is the commander's; Flag02..Flag08 belong to the seven races in order, in their owner
// colours; the rest are for the player to choose from.
const std::array<Banner, 20> kBanners{{
    {kOwnerColours[0], hex(0x1E3C8C), 2, kGold, Charge::Crown},
    {kOwnerColours[1], kOwnerColours[1], 0, hex(0xF4F0E8), Charge::Cross},
    {kOwnerColours[2], hex(0x1E6A2A), 3, hex(0xF0E8A0), Charge::Leaf},
    {kOwnerColours[3], hex(0x8A4A1A), 1, hex(0x3A3040), Charge::Hammer},
    {kOwnerColours[4], kOwnerColours[4], 0, hex(0xF0E070), Charge::Eye},
    {kOwnerColours[5], hex(0x1A6A70), 2, hex(0xF4F0E8), Charge::Fang},
    {kOwnerColours[6], hex(0x2A2030), 0, hex(0xE03040), Charge::Horns},
    {kOwnerColours[7], hex(0xFFFFFF), 2, hex(0xE8A020), Charge::Sun},
    {hex(0x2A3A8C), hex(0x2A3A8C), 0, hex(0xF8F0C0), Charge::Star},
    {hex(0x1A2A50), hex(0x1A2A50), 0, hex(0xE8E8F0), Charge::Moon},
    {hex(0x8A1A1A), hex(0xE8C040), 1, hex(0xE8E8F0), Charge::Sword},
    {hex(0x6A6A78), hex(0x6A6A78), 0, hex(0xF0D060), Charge::Tower},
    {hex(0x1A7AB0), hex(0xE8F0F8), 1, hex(0xE8F0F8), Charge::Wave},
    {hex(0x301818), hex(0x301818), 0, hex(0xF08020), Charge::Flame},
    {hex(0xF0E8D8), hex(0x2A7A3A), 3, hex(0xC02040), Charge::Rose},
    {hex(0x3A8A3A), hex(0xF0E8D8), 0, hex(0xF0E8D8), Charge::Chevron},
    {hex(0x402070), hex(0x402070), 2, hex(0xF8E040), Charge::Bolt},
    {hex(0x704020), hex(0xD0A060), 1, hex(0xF0D060), Charge::Key},
    {hex(0x0A5A5A), hex(0x0A5A5A), 0, hex(0xF0D060), Charge::Ring},
    {hex(0xE0E0E8), hex(0x4060A0), 3, hex(0x4060A0), Charge::Wing},
}};

// Each emblem is drawn in a box centred at (cx, cy) about 9 pixels across.
void drawCharge(Image& img, Charge c, Rgb ink, double cx, double cy) {
    // Rectangles and single pixels truncate the centre to whole pixels, while polygons and
    // ellipses keep the fraction. At (10, 7.5) the cross's upright covers x 9 to 10 and y 2 to 11.
    // Some details keep fixed colours whatever ink is passed.
    switch (c) {
    case Charge::Crown:
        fillPolygon(img,
                    {{cx - 4, cy + 3},
                     {cx - 4, cy - 2},
                     {cx - 2, cy},
                     {cx, cy - 3},
                     {cx + 2, cy},
                     {cx + 4, cy - 2},
                     {cx + 4, cy + 3}},
                    ink);
        break;
    case Charge::Cross:
        fillRect(img, int(cx) - 1, int(cy) - 5, 2, 10, ink);
        fillRect(img, int(cx) - 4, int(cy) - 2, 8, 2, ink);
        break;
    case Charge::Leaf:
        fillEllipse(img, cx, cy, 2.6, 4.5, ink);
        // The vein runs half a pixel past the leaf's lower edge, which hints at a stalk.
        drawLine(img, {cx, cy - 3}, {cx, cy + 5}, scale(ink, 0.6));
        break;
    case Charge::Hammer:
        fillRect(img, int(cx) - 4, int(cy) - 4, 8, 3, ink);
        fillRect(img, int(cx) - 1, int(cy) - 1, 2, 6, ink);
        break;
    case Charge::Eye:
        fillEllipse(img, cx, cy, 4.5, 2.6, ink);
        fillEllipse(img, cx, cy, 1.6, 1.6, hex(0x301040));
        break;
    case Charge::Fang:
        fillPolygon(img, {{cx - 4, cy - 3}, {cx + 4, cy - 3}, {cx + 1, cy + 5}, {cx, cy - 1}, {cx - 1, cy + 5}}, ink);
        break;
    case Charge::Horns:
        drawCurve(img, {cx - 1, cy + 3}, {cx - 5, cy + 1}, {cx - 4, cy - 4}, 1.6, ink);
        drawCurve(img, {cx + 1, cy + 3}, {cx + 5, cy + 1}, {cx + 4, cy - 4}, 1.6, ink);
        fillEllipse(img, cx, cy + 2, 2, 1.6, ink);
        break;
    case Charge::Sun:
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159 / 4;
            drawLine(img, {cx, cy}, {cx + 5 * std::cos(a), cy + 5 * std::sin(a)}, ink);
        }
        // The disc follows the rays, to cover the point where they meet.
        fillEllipse(img, cx, cy, 2.6, 2.6, ink);
        break;
    case Charge::Star: {
        std::vector<Pt> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 5 and 2. Starting at minus a
            // quarter turn puts the first outer point straight up at (cx, cy - 5), as y grows
            // downwards.
            const double a = -3.14159 / 2 + i * 3.14159 / 5, r = i % 2 ? 2.0 : 5.0;
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        fillPolygon(img, star, ink);
        break;
    }
    case Charge::Moon: {
        // The crescent is a disc with a second disc cut out of it. That has to happen on a
        // separate layer, because clearing pixels in img would make a hole in the cloth as well.
        Image moon(img.width(), img.height());
        fillEllipse(moon, cx, cy, 4.5, 4.5, ink);
        fillEllipse(moon, cx + 2, cy - 1, 3.8, 3.8, kClear);
        img.stamp(moon, 0, 0);
        break;
    }
    case Charge::Sword:
        drawLine(img, {cx, cy - 5}, {cx, cy + 2}, ink);
        drawLine(img, {cx - 2, cy + 2}, {cx + 2, cy + 2}, kGold);
        drawLine(img, {cx, cy + 3}, {cx, cy + 4}, kGold);
        break;
    case Charge::Tower:
        fillRect(img, int(cx) - 3, int(cy) - 2, 6, 7, ink);
        // Three single pixels, at -3, -1 and 1, leave gaps between them and so form the
        // battlements.
        for (int x = -3; x < 3; x += 2) img.set(int(cx) + x, int(cy) - 3, ink);
        img.set(int(cx), int(cy) + 3, scale(ink, 0.4));
        break;
    case Charge::Wave:
        for (int row = 0; row < 2; ++row)
            for (int x = -5; x <= 5; ++x) img.set(int(cx) + x, int(cy + row * 3 + 1.5 * std::sin(x * 1.2)), ink);
        break;
    case Charge::Flame:
        fillPolygon(
            img, {{cx - 3, cy + 4}, {cx - 3, cy}, {cx - 1, cy - 2}, {cx, cy - 5}, {cx + 2, cy - 1}, {cx + 3, cy + 4}},
            ink);
        fillPolygon(img, {{cx - 1, cy + 4}, {cx, cy}, {cx + 1.5, cy + 4}}, hex(0xF8E060));
        break;
    case Charge::Rose:
        fillEllipse(img, cx, cy - 1, 3, 3, ink);
        img.set(int(cx), int(cy) - 1, scale(ink, 0.6));
        drawLine(img, {cx, cy + 2}, {cx, cy + 5}, hex(0x2A7A3A));
        break;
    case Charge::Chevron:
        // The lower edge repeats the upper one 3 pixels further down, which keeps the band equally
        // thick along both arms.
        fillPolygon(
            img, {{cx - 6, cy + 3}, {cx, cy - 3}, {cx + 6, cy + 3}, {cx + 6, cy + 6}, {cx, cy}, {cx - 6, cy + 6}}, ink);
        break;
    case Charge::Bolt:
        fillPolygon(
            img, {{cx + 1, cy - 6}, {cx - 3, cy + 1}, {cx, cy + 1}, {cx - 1, cy + 6}, {cx + 3, cy - 1}, {cx, cy - 1}},
            ink);
        break;
    case Charge::Key:
        drawRing(img, cx - 2, cy - 2, 2, 1.2, ink);
        drawLine(img, {cx - 1, cy}, {cx + 3, cy + 4}, ink);
        img.set(int(cx) + 2, int(cy) + 4, ink);
        break;
    case Charge::Ring:
        drawRing(img, cx, cy, 3.5, 1.6, ink);
        img.set(int(cx), int(cy) - 5, hex(0xE03050));
        break;
    case Charge::Wing:
        // Four feathers fan out: their roots move up by one while their tips move in by one and
        // down by two, from (cx + 4, cy - 4) to (cx + 1, cy + 2).
        for (int i = 0; i < 4; ++i) drawLine(img, {cx - 3, cy + 3 - i}, {cx + 4 - i, cy - 4 + i * 2}, ink);
        break;
    }
}

// The owner's shield in the tile's bottom-left corner, clear of the target's label above the
// tile: the owner colour under the charge of his banner, so that factions tell apart by shape
// as well as by colour.
void drawOwnerShield(Image& img, int owner) {
    // The owner, 0 to 7, is the row number itself, whereas drawFlag counts from 1: owner 2 bears
    // the emblem of flag 3.
    const Banner& b = kBanners[size_t(owner)];
    const Rgb field = kOwnerColours[owner];
    // Perceived brightness, in which green counts most, picks an ink that contrasts with the
    // field. Pure yellow gives about 226 and gets the dark ink; pure blue gives about 29 and gets
    // the light one. The banner's own charge colour is not used here.
    const double light = 0.299 * field.r + 0.587 * field.g + 0.114 * field.b;
    const Rgb ink = light > 150 ? hex(0x2A2030) : hex(0xF8F4EC);
    // The shield's point lies 14.5 below this, at 39.5, so a larger value would push it off the
    // tile.
    constexpr double top = 25;
    Image shield(img.width(), img.height());
    fillPolygon(shield, {{0, top}, {13, top}, {13, top + 8}, {6.5, top + 14.5}, {0, top + 8}}, kInk);
    // The same outline drawn about a pixel smaller leaves the ink showing as a rim.
    fillPolygon(shield, {{1, top + 1}, {12, top + 1}, {12, top + 7.6}, {6.5, top + 13}, {1, top + 7.6}}, opaque(field));
    drawLine(shield, {1, top + 1}, {12, top + 1}, opaque(scale(field, 1.3)));
    drawCharge(shield, b.emblem, ink, 6.5, top + 6.2);
    img.stamp(shield, 0, 0);
}

}  // namespace

Image drawAreaTiles() {
    // One column per owner and one row per kind of place: city, castle, facility. The castle of
    // owner 3 lies at (120, 40).
    Image sheet(320, 120);
    for (int owner = 0; owner < 8; ++owner) {
        const Ramp colour(kOwnerColours[owner]);
        Image tiles[3] = {drawCity(colour), drawCastle(colour), drawFacility(colour)};
        for (int kind = 0; kind < 3; ++kind) {
            drawOwnerShield(tiles[kind], owner);
            sheet.paste(tiles[kind], 40 * owner, 40 * kind);
        }
    }
    return sheet;
}

Image drawFlag(int number) {
    // number must be 1 to 20, as the array access is unchecked.
    const Banner& b = kBanners[size_t(number - 1)];
    Image img(kFlagWidth, kFlagHeight, opaque(b.field));
    switch (b.division) {
    // The rectangle is taller than the space left below the middle and relies on being clipped at
    // the flag's bottom edge.
    case 1: fillRect(img, 0, kFlagHeight / 2 + 1, kFlagWidth, kFlagHeight, b.second); break;
    case 2:
        // Filling everything and then all but the outermost pixels leaves a border one pixel wide.
        fillRect(img, 0, 0, kFlagWidth, kFlagHeight, b.second);
        fillRect(img, 1, 1, kFlagWidth - 2, kFlagHeight - 2, b.field);
        break;
    case 3: fillRect(img, 0, 0, 5, kFlagHeight, b.second); break;
    default: break;
    }
    // With a stripe at the hoist the emblem moves two pixels right, to sit nearer the middle of
    // the remaining field. It is drawn before the folds so that they shade it together with the
    // cloth.
    drawCharge(img, b.emblem, opaque(b.charge), b.division == 3 ? 12 : 10, 7.5);
    // Cloth: a light fold and a shaded fold across the flag.
    recolour(img, 0, 0, kFlagWidth, kFlagHeight,
             [](int x, int, Rgb c) { return opaque(scale(c, 1.0 + 0.12 * std::sin(x * 0.55))); });
    return img;
}

}  // namespace artgen
