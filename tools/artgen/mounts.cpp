// The "Vehicle" sheet: six horses (320 x 40 each: four gallop frames of 40 facing left, then
// facing right) and six flying dragons (480 x 120 each: four wingbeats of 60 facing left, then
// facing right; the top 60 rows hold what is behind the rider, the bottom 60 what is in front).
// Drawn facing left for the player's side; the enemy's mounts are mirrored and wear red.
#include <array>
#include <cmath>
#include <numbers>

#include "shapes.h"
#include "sheets.h"

namespace artgen {

namespace {

struct Coat {
    Rgb hide, mane;
    bool armoured;
};

const std::array<Coat, 6> kHorses{{
    {hex(0x8C5430), hex(0x3A2418), false},  // brown
    {hex(0xE4E2DC), hex(0xB0B0BC), false},  // white
    {hex(0x3E3848), hex(0x24202C), false},  // black
    {hex(0x8C5430), hex(0x3A2418), true},
    {hex(0xE4E2DC), hex(0xB0B0BC), true},
    {hex(0x3E3848), hex(0x24202C), true},
}};

const std::array<Coat, 6> kDragons{{
    {hex(0x4E9A46), hex(0xA8D058), false},  // green; mane holds the wing membrane
    {hex(0xD8A838), hex(0xE87838), false},  // gold
    {hex(0x4A4060), hex(0x9A3458), false},  // black
    {hex(0x4E9A46), hex(0xA8D058), true},
    {hex(0xD8A838), hex(0xE87838), true},
    {hex(0x4A4060), hex(0x9A3458), true},
}};

const Ramp kSteelRamp(kSteel, 5, -0.6, 0.8);

// A leg of two segments, hip to knee to hoof or claw.
void drawLimb(Image& img, Pt top, Pt knee, Pt end, Rgb upper, Rgb lower, double width) {
    drawThickLine(img, top, knee, width, upper);
    drawThickLine(img, knee, end, width * 0.75, lower);
}

// Gallop: hoof positions of near fore, far fore, near hind, far hind in each of four frames.
struct Gait {
    Pt nearFore, farFore, nearHind, farHind;
};
constexpr std::array<Gait, 4> kGallop{{
    {{7, 35}, {10, 38}, {37, 38}, {35, 36}},   // reaching
    {{12, 38}, {15, 37}, {33, 38}, {30, 39}},  // landing
    {{18, 36}, {15, 38}, {27, 38}, {29, 36}},  // gathered
    {{13, 35}, {18, 38}, {31, 39}, {37, 37}},  // pushing off
}};

Image drawHorse(const Coat& coat, int k, Side side) {
    Image img(40, 40);
    const Ramp hide(coat.hide, 5, -0.7, 0.6), mane(coat.mane, 3, -0.5, 0.4);
    const double b = k >= 2 ? 1 : 0;  // the stride lowers the horse, and its rider, by a pixel
    const Gait& g = kGallop[size_t(k)];
    const Rgb hoof = hex(0x3A2C28);
    auto leg = [&](Pt hip, Pt end, bool far, bool fore) {
        const Pt knee{(hip.x + end.x) / 2 + (fore ? 1.0 : -1.0), (hip.y + end.y) / 2};
        drawLimb(img, hip, knee, {end.x, end.y - 1}, hide[far ? 0 : 2], hide[far ? 0 : 1], 2.6);
        fillRect(img, int(end.x) - 1, int(end.y) - 1, 2, 1, hoof);
    };
    leg({17, 26 + b}, g.farFore, true, true);
    leg({29, 26 + b}, g.farHind, true, false);
    // Tail, streaming behind.
    drawCurve(img, {34, 20 + b}, {40, 22 + b}, {37, 31 + b + (k % 2)}, 2.2, mane[0]);
    Image body(40, 40);
    fillEllipse(body, 23, 24 + b, 10, 5, kInk);
    fillEllipse(body, 15, 23 + b, 4.5, 5, kInk);
    fillEllipse(body, 31, 23 + b, 5, 5, kInk);
    fillPolygon(body, {{11, 22 + b}, {18, 20 + b}, {12.5, 11 + b}, {8, 11 + b}}, kInk);
    fillPolygon(body, {{8, 9 + b}, {11.5, 10 + b}, {10, 14 + b}, {5, 19 + b}, {2, 18 + b}, {3, 15 + b}}, kInk);
    fillPolygon(body, {{9.5, 7 + b}, {11, 7 + b}, {11, 10 + b}, {9.5, 10 + b}}, kInk);  // ear
    bevel(img, body, hide);
    // Shadow under the belly.
    recolour(img, 10, int(26 + b), 28, 4, [&](int x, int y, Rgb c) { return dither(x, y, 0.6) ? hide[1] : c; });
    drawCurve(img, {11, 9 + b}, {13, 14 + b}, {17, 20 + b}, 2.2, mane[1]);  // mane
    img.set(8, int(13 + b), hex(0x201820));                                 // eye
    img.set(3, int(17 + b), hide[0]);                                       // nostril
    leg({15, 26 + b}, g.nearFore, false, true);
    leg({30, 26 + b}, g.nearHind, false, false);
    const Ramp cloth(sideColour(side));
    if (coat.armoured) {
        // Barding: a chamfron on the face, plates down the neck and a caparison in the side's colour.
        fillPolygon(img, {{8, 9 + b}, {11.5, 10 + b}, {10, 13 + b}, {5, 18 + b}, {4, 16 + b}}, kSteelRamp[3]);
        drawLine(img, {9, 10 + b}, {5, 16 + b}, kSteelRamp[4]);
        for (int i = 0; i < 3; ++i)
            drawLine(img, {11.0 + i, 13 + b + 2 * i}, {14.0 + i, 12 + b + 2 * i}, kSteelRamp[2 + i % 2]);
        fillPolygon(img, {{13, 19 + b}, {35, 19 + b}, {36, 29 + b}, {12, 29 + b}}, cloth[2]);
        for (int x = 12; x <= 36; x += 3) fillRect(img, x, int(29 + b), 2, 1, cloth[1]);
        drawLine(img, {13, 27 + b}, {36, 27 + b}, kSteelRamp[3]);
        drawLine(img, {13, 19 + b}, {35, 19 + b}, cloth[3]);
    } else {
        fillRect(img, 18, int(19 + b), 10, 5, cloth[2]);
        drawLine(img, {18, 23 + b}, {27, 23 + b}, hex(0xE2B440));
        fillRect(img, 18, int(19 + b), 1, 5, cloth[3]);
    }
    fillRect(img, 19, int(18 + b), 8, 2, hex(0x6A4028));  // saddle
    img.set(19, int(17 + b), hex(0x8A5A38));
    outline(img);
    return img;
}

// A wing of bone and membrane from a shoulder, raised by an angle (degrees, 0 = straight back).
void drawWing(Image& img, Pt root, double degrees, const Ramp& bone, const Ramp& skin, bool far) {
    const double a = degrees * std::numbers::pi / 180;
    const Pt wrist{root.x + 14 * std::cos(a), root.y - 14 * std::sin(a)};
    std::vector<Pt> membrane{root, wrist};
    const std::array<double, 3> spread{0.45, 1.05, 1.7}, length{14, 13, 10};
    std::vector<Pt> tips;
    for (size_t i = 0; i < 3; ++i) {
        const double fa = a - spread[i];
        tips.push_back({wrist.x + length[i] * std::cos(fa), wrist.y - length[i] * std::sin(fa)});
        membrane.push_back(tips.back());
    }
    membrane.push_back({root.x + 9, root.y + 3});
    fillPolygon(img, membrane, skin[far ? 0 : 1]);
    // Scalloped edge between the finger tips, then the bones over the membrane.
    for (size_t i = 0; i + 1 < tips.size(); ++i) {
        const Pt mid{(tips[i].x + tips[i + 1].x) / 2, (tips[i].y + tips[i + 1].y) / 2};
        const Pt in{mid.x + (wrist.x - mid.x) * 0.25, mid.y + (wrist.y - mid.y) * 0.25};
        fillPolygon(img, {tips[i], tips[i + 1], in}, kClear);
        drawLine(img, wrist, tips[i], bone[far ? 1 : 3]);
    }
    drawLine(img, wrist, tips.back(), bone[far ? 1 : 3]);
    drawThickLine(img, root, wrist, 2, bone[far ? 1 : 2]);
}

constexpr std::array<double, 4> kWingbeat{70, 20, -30, 40};

// The downbeat lifts the dragon, and its rider with it, by a pixel.
double dragonBob(int k) { return k >= 2 ? -1 : 0; }

// Rear part: everything behind the rider. The near wing joins it while raised. The saddle sits
// where the rider's seat falls (row 30, around x 22), over the dragon's shoulders.
Image drawDragonRear(const Coat& coat, int k, Side side) {
    Image img(60, 60);
    const Ramp hide(coat.hide, 5, -0.7, 0.6), skin(coat.mane, 3, -0.6, 0.4), belly(hex(0xE8D8A0), 3);
    const double b = dragonBob(k), tail = b + (k % 2);
    drawWing(img, {29, 31 + b}, kWingbeat[size_t(k)] + 10, hide, skin, true);
    drawLimb(img, {33, 42 + b}, {37, 45 + b}, {35, 48 + b}, hide[0], hide[0], 3);  // far hind leg
    Image body(60, 60);
    fillEllipse(body, 29, 37 + b, 12, 6, kInk);
    fillEllipse(body, 20, 36 + b, 6, 6, kInk);
    drawCurve(body, {18, 34 + b}, {12, 33 + b}, {11, 27 + b}, 5, kInk);
    drawCurve(body, {39, 38 + b}, {52, 47 + b}, {58, 38 + tail}, 3.5, kInk);
    fillPolygon(body,
                {{0, 28 + b}, {3, 25 + b}, {9, 22.5 + b}, {13.5, 24 + b}, {13.5, 28 + b}, {8, 30.5 + b}, {2, 30.5 + b}},
                kInk);
    bevel(img, body, hide);
    // Pale belly along the underside of neck and body.
    drawCurve(img, {19, 41 + b}, {13, 38 + b}, {10, 30 + b}, 1.6, belly[1]);
    drawLine(img, {22, 42.5 + b}, {38, 42.5 + b}, belly[1]);
    // Spines, horns, the tail's spade and a burning eye.
    for (int i = 0; i < 4; ++i) img.set(30 + 4 * i, int(32 + b + i / 2), hide[4]);
    drawLine(img, {11, 23 + b}, {16, 18 + b}, hex(0xE8E0C8));
    drawLine(img, {12, 24 + b}, {17, 21 + b}, hex(0xC8C0A8));
    fillPolygon(img, {{57, 35 + tail}, {59.5, 38 + tail}, {57, 41 + tail}}, hide[1]);
    img.set(7, int(25 + b), hex(0xF8D040));
    drawLine(img, {2, 29 + b}, {8, 29 + b}, hide[0]);  // jaw
    const Ramp cloth(sideColour(side));
    if (coat.armoured) {
        fillPolygon(img, {{6, 23 + b}, {13.5, 23.5 + b}, {13.5, 27 + b}, {7, 26 + b}}, kSteelRamp[3]);
        for (int i = 0; i < 3; ++i)
            drawLine(img, {12.0 + 2 * i, 29 + b + i}, {15.0 + 2 * i, 26 + b + i}, kSteelRamp[2 + i % 2]);
        // Scale armour over the flank, under a saddle cloth in the side's colour.
        fillPolygon(img, {{17, 32 + b}, {36, 32 + b}, {38, 41 + b}, {16, 41 + b}}, kSteelRamp[2]);
        for (int x = 19; x < 37; x += 4) drawLine(img, {double(x), 33 + b}, {x + 1.0, 40 + b}, kSteelRamp[1]);
        drawLine(img, {16, 40 + b}, {38, 40 + b}, kSteelRamp[4]);
        fillRect(img, 17, int(32 + b), 10, 5, cloth[2]);
        drawLine(img, {17, 36 + b}, {26, 36 + b}, hex(0xE2B440));
    } else {
        fillRect(img, 17, int(32 + b), 10, 5, cloth[2]);
        drawLine(img, {17, 36 + b}, {26, 36 + b}, hex(0xE2B440));
    }
    fillRect(img, 18, int(30 + b), 8, 2, hex(0x6A4028));  // saddle
    if (kWingbeat[size_t(k)] > 30) drawWing(img, {25, 33 + b}, kWingbeat[size_t(k)], hide, skin, false);
    outline(img);
    return img;
}

// Front part: the near foreleg, and the near wing on its downbeat, over the rider's legs.
Image drawDragonFront(const Coat& coat, int k) {
    Image img(60, 60);
    const Ramp hide(coat.hide, 5, -0.7, 0.6), skin(coat.mane, 3, -0.6, 0.4);
    const double b = dragonBob(k);
    if (kWingbeat[size_t(k)] <= 30) drawWing(img, {25, 33 + b}, kWingbeat[size_t(k)], hide, skin, false);
    drawLimb(img, {20, 41 + b}, {18, 45 + b}, {15, 47 + b}, hide[2], hide[1], 3);
    img.set(14, int(48 + b), hex(0xE8E0C8));
    img.set(16, int(48 + b), hex(0xE8E0C8));
    outline(img);
    return img;
}

}  // namespace

Image drawVehicleSheet() {
    Image sheet(1280, 360);
    for (size_t h = 0; h < kHorses.size(); ++h)
        for (int k = 0; k < 4; ++k) {
            const int y = 40 * int(h);
            sheet.paste(drawHorse(kHorses[h], k, Side::Player), 40 * k, y);
            // Facing right: mirrored, frames in the order the animation runs them.
            sheet.paste(drawHorse(kHorses[h], 3 - k, Side::Enemy).mirrored(), 160 + 40 * k, y);
        }
    for (size_t d = 0; d < kDragons.size(); ++d)
        for (int k = 0; k < 4; ++k) {
            const int x = d < 3 ? 320 : 800, y = 120 * int(d % 3);
            sheet.paste(drawDragonRear(kDragons[d], k, Side::Player), x + 60 * k, y);
            sheet.paste(drawDragonFront(kDragons[d], k), x + 60 * k, y + 60);
            sheet.paste(drawDragonRear(kDragons[d], 3 - k, Side::Enemy).mirrored(), x + 240 + 60 * k, y);
            sheet.paste(drawDragonFront(kDragons[d], 3 - k).mirrored(), x + 240 + 60 * k, y + 60);
        }
    return sheet;
}

}  // namespace artgen
