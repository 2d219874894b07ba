// The "Body" sheet: armour and robes, each as a walking strip of six frames and a riding strip
// of four, facing left (the player's side, in blue) and facing right (the enemy's, in red), and
// the generals' heads laid out the same way. A body carries a soldier's own head (helmet or
// hood), since soldiers get no head layer; a general's head is painted over it.
#include <array>
#include <cmath>

#include "shapes.h"
#include "sheets.h"

namespace artgen {

namespace {

enum class Gear { LeatherCap, NasalHelm, GreatHelm, WingedHelm, HornedHelm, Hood };

struct Outfit {
    bool robe;
    Rgb main;  // armour plate or leather, or the robe's cloth
    Rgb trim;
    Rgb legs;  // leggings under armour
    Gear gear;
    bool mail;   // ring texture
    bool cape;   // a cloak in the side's colour
    bool runes;  // glowing marks
};

// One outfit per 30-pixel row of the sheet, in the order of the item pictures.
const std::array<Outfit, 10> kOutfits{{
    {false, hex(0x9A6A40), hex(0xC8A060), hex(0x6A5038), Gear::LeatherCap, false, false, false},  // leather
    {false, hex(0x98A0AC), hex(0xC8CCD4), hex(0x707888), Gear::NasalHelm, true, false, false},    // mail
    {false, hex(0xB4C0D2), hex(0xE2B440), hex(0x8A96A8), Gear::GreatHelm, false, true, false},    // plate
    {false, hex(0xE4D8B8), hex(0xE2B440), hex(0xB4A480), Gear::WingedHelm, false, true, false},   // golden plate
    {false, hex(0x4C5674), hex(0x6AE0F0), hex(0x3A4258), Gear::HornedHelm, false, true, true},    // rune plate
    {true, hex(0x9A7A52), hex(0xD8C090), {}, Gear::Hood, false, false, false},                    // plain robe
    {true, hex(0x7A3C9C), hex(0xE2B440), {}, Gear::Hood, false, false, false},                    // silk robe
    {true, hex(0x8A98B0), hex(0xE0E8F4), {}, Gear::Hood, false, false, false},                    // silver robe
    {true, hex(0xEEEAE0), hex(0xE2B440), {}, Gear::Hood, false, false, false},                    // white robe
    {true, hex(0x3A3050), hex(0xD04050), {}, Gear::Hood, false, false, true},                     // dark robe
}};

const Ramp kSkinRamp(kSkin);
const Ramp kBootRamp(kBoot);

// Where the parts of a figure are in one frame.
struct Frame {
    int bob;                   // -1 when the body is lifted mid-stride
    bool rider;                // sitting on a mount
    int k;                     // frame number
    double nearFoot, farFoot;  // foot x offsets from the hip, forward negative
    int nearLift, farLift;
    HandSpot nearHand;
};

// Six walking frames: strides at 0 and 3, legs passing (and the body one pixel up) between.
Frame walkFrame(int k) {
    static constexpr double kStride[6] = {-3, -1.5, 1.5, 3, 1.5, -1.5};
    const int bob = (k == 0 || k == 3) ? 0 : -1;
    return {bob,
            false,
            k,
            kStride[k],
            -kStride[k],
            (k == 4 || k == 5) ? 1 : 0,
            (k == 1 || k == 2) ? 1 : 0,
            {kNearHand.x, kNearHand.y + bob}};
}

// Four riding frames; the mount lifts the whole rider, and the legs swing a little.
Frame rideFrame(int k) {
    static constexpr double kSwing[4] = {0, 0.6, 1.0, 0.6};
    return {0, true, k, kSwing[k], 0, 0, 0, kNearHand};
}

void drawLeg(Image& img, Pt hip, Pt foot, const Ramp& legs, bool far) {
    drawThickLine(img, hip, {foot.x + 0.3, foot.y - 1.5}, 2.2, legs[far ? 1 : 2]);
    // Boot, toe forward.
    fillRect(img, int(std::round(foot.x)) - 1, int(foot.y) - 1, 3, 2, kBootRamp[far ? 1 : 2]);
    img.set(int(std::round(foot.x)) - 1, int(foot.y) - 1, kBootRamp[far ? 2 : 3]);
}

void drawLegs(Image& img, const Outfit& o, const Frame& f) {
    const Ramp legs(o.robe ? kBoot : o.legs);
    if (f.rider) {
        // Only the near leg shows; the far one is behind the mount.
        const Pt knee{6.8, 20.5}, foot{7.2 + f.nearFoot, 26.0};
        drawThickLine(img, {10.5, 18.5}, knee, 2.6, legs[2]);
        drawLeg(img, knee, foot, legs, false);
        return;
    }
    const double hipY = 18.5 + f.bob;
    drawLeg(img, {10.5, hipY}, {10.0 + f.farFoot, 28.0 - f.farLift}, legs, true);
    drawLeg(img, {9.8, hipY}, {10.0 + f.nearFoot, 28.0 - f.nearLift}, legs, false);
}

void drawCape(Image& img, const Outfit& o, const Frame& f, Side side) {
    if (!o.cape) return;
    const Ramp cloth(sideColour(side));
    const double sway = (f.k % 2) * 0.8;
    const double y = 10.0 + f.bob;
    if (f.rider)
        fillPolygon(img, {{11, y}, {13.5, y}, {17.5 + sway, y + 7}, {16 + sway, y + 9}, {12, y + 8}}, cloth[1]);
    else
        fillPolygon(img, {{11, y}, {13.5, y}, {15 + sway, y + 12}, {12.5, y + 12.5}, {11.5, y + 8}}, cloth[1]);
}

void drawArmourTorso(Image& img, const Outfit& o, const Frame& f, Side side) {
    const Ramp metal(o.main, 5, -0.7, 0.7), trim(o.trim), cloth(sideColour(side));
    const int y = 10 + f.bob;
    Image mask(kFigureW, kFigureH);
    fillPolygon(mask, {{7.5, y + 0.0}, {12.5, y + 0.0}, {13, y + 4.0}, {12.5, y + 8.5}, {8, y + 8.5}, {7, y + 4.0}},
                kInk);
    bevel(img, mask, metal);
    if (o.mail)
        recolour(img, 7, y + 1, 7, 8,
                 [&](int x, int yy, Rgb c) { return (x + yy) % 2 == 0 && c == metal[2] ? metal[1] : c; });
    if (o.runes) {
        img.set(9, y + 3, trim[3]);
        img.set(10, y + 5, trim[3]);
        img.set(9, y + 7, trim[2]);
    }
    // The side's colour on a tabard down the front and over the hips.
    fillRect(img, 8, y + 2, 3, 8, cloth[2]);
    fillRect(img, 8, y + 2, 1, 8, cloth[3]);
    drawLine(img, {8, double(y + 7)}, {12, double(y + 7)}, hex(0x5A3A24));  // belt
    img.set(10, y + 7, trim[3]);
    // Shoulder guard.
    shadeEllipse(img, 11.0, y + 1.8, 2.2, 1.8, metal);
    img.set(10, y, trim[3]);
}

void drawRobeTorso(Image& img, const Outfit& o, const Frame& f, Side side) {
    const Ramp cloth(o.main, 5, -0.7, 0.6), trim(o.trim), sash(sideColour(side));
    const int y = 10 + f.bob;
    Image mask(kFigureW, kFigureH);
    if (f.rider) {
        // Skirts fall over the mount's flank.
        fillPolygon(mask,
                    {{7.5, y + 0.0}, {12.5, y + 0.0}, {13.5, y + 8.0}, {14.5, y + 13.0}, {5.5, y + 13.0}, {7, y + 8.0}},
                    kInk);
    } else {
        const double sway = f.nearFoot * 0.35;
        fillPolygon(mask, {{7.5, y + 0.0}, {12.5, y + 0.0}, {14.5 + sway, 27.5}, {5.0 + sway, 27.5}}, kInk);
    }
    bevel(img, mask, cloth);
    // Folds of cloth and a hem in the robe's trim.
    const int bottom = f.rider ? y + 12 : 27;
    for (int x = 5; x < 16; ++x)
        if (mask.visible(x, bottom)) img.set(x, bottom, trim[2]);
    drawLine(img, {10.5, y + 9.0}, {f.rider ? 9.0 : 9.5 + f.nearFoot * 0.4, double(bottom - 1)}, cloth[1]);
    if (o.runes) img.set(9, y + 4, trim[3]), img.set(11, y + 11, trim[3]);
    // A sash in the side's colour, with its end hanging at the front.
    drawLine(img, {7, y + 6.0}, {13, y + 6.0}, sash[2]);
    drawLine(img, {8, y + 7.0}, {7.5, y + 10.0}, sash[3]);
    drawLine(img, {8, double(y)}, {9, y + 5.0}, trim[3]);  // collar and front trim
}

void drawNearArm(Image& img, const Outfit& o, const Frame& f) {
    const Ramp sleeve(o.main, 5, -0.7, 0.7);
    const int y = 10 + f.bob;
    const Pt shoulder{10.5, y + 2.0}, elbow{10.0, y + 5.5}, wrist{f.nearHand.x + 2.0, f.nearHand.y + 1.0};
    const double width = o.robe ? 2.6 : 2.0;
    drawThickLine(img, shoulder, elbow, width, sleeve[2]);
    drawThickLine(img, elbow, wrist, width, sleeve[3]);
    fillRect(img, f.nearHand.x, f.nearHand.y, 2, 2, kSkinRamp[2]);
    img.set(f.nearHand.x, f.nearHand.y, kSkinRamp[3]);
}

// The soldier's head in profile, facing left, under its helmet or hood.
void drawSoldierHead(Image& img, const Outfit& o, const Frame& f, Side side) {
    const double cy = 6.0 + f.bob;
    shadeEllipse(img, 10.0, cy, 2.6, 3.0, kSkinRamp);
    img.set(7, int(cy) + 1, kSkinRamp[2]);  // nose
    img.set(8, int(cy), hex(0x2A2030));     // eye
    const Ramp metal(o.main, 5, -0.6, 0.8), trim(o.trim), plume(sideColour(side));
    const int top = 2 + f.bob;
    Image mask(kFigureW, kFigureH);
    switch (o.gear) {
    case Gear::LeatherCap:
        fillEllipse(mask, 10.5, top + 2.5, 3.0, 2.0, kInk);
        fillRect(mask, 11, top + 2, 3, 4, kInk);
        bevel(img, mask, metal);
        break;
    case Gear::NasalHelm:
        fillEllipse(mask, 10.5, top + 2.8, 3.2, 2.6, kInk);
        fillRect(mask, 12, top + 3, 2, 4, kInk);
        bevel(img, mask, metal);
        drawLine(img, {8, top + 3.0}, {8, top + 5.0}, metal[3]);  // nasal
        break;
    case Gear::GreatHelm:
        fillRect(mask, 7, top + 0, 7, 8, kInk);
        bevel(img, mask, metal);
        drawLine(img, {7, top + 4.0}, {9, top + 4.0}, hex(0x20202C));  // visor slit
        fillRect(img, 12, top, 2, 2, plume[2]);
        img.set(13, top + 2, plume[1]);
        break;
    case Gear::WingedHelm:
        fillEllipse(mask, 10.5, top + 2.8, 3.2, 2.6, kInk);
        fillRect(mask, 12, top + 3, 2, 4, kInk);
        bevel(img, mask, metal);
        drawLine(img, {8, top + 2.0}, {13, top + 2.0}, trim[3]);
        fillPolygon(img, {{12, top + 1.0}, {14.5, top + 0.0}, {14.5, top + 2.5}, {13, top + 3.0}}, hex(0xF4F4F8));
        break;
    case Gear::HornedHelm:
        fillEllipse(mask, 10.5, top + 2.8, 3.2, 2.6, kInk);
        fillRect(mask, 12, top + 3, 2, 4, kInk);
        bevel(img, mask, metal);
        drawLine(img, {9, top + 1.0}, {8, top - 1.0}, hex(0xE8E0C8));
        img.set(9, top + 4, trim[3]);
        break;
    case Gear::Hood: {
        const Ramp cloth(o.main, 5, -0.7, 0.6);
        fillEllipse(mask, 10.8, top + 3.5, 3.4, 3.6, kInk);
        fillPolygon(mask, {{12, top + 2.0}, {14.5, top + 5.0}, {13.5, top + 8.5}, {11, top + 8.5}}, kInk);
        // The face looks out of the hood's opening.
        for (int yy = top + 3; yy <= top + 7; ++yy)
            for (int x = 7; x <= 9; ++x) mask.set(x, yy, kClear);
        bevel(img, mask, cloth);
        drawLine(img, {9, top + 2.0}, {9, top + 7.0}, cloth[1]);
        break;
    }
    }
}

// A general's head: face, and short dark hair for a man or long fair hair for a woman. Drawn
// without its outline here, so that it can also serve as the room a soldier's headgear fits in.
Image paintHead(bool male, const Frame& f) {
    Image img(kFigureW, kFigureH);
    const double cy = 6.0 + f.bob;
    const int top = 2 + f.bob;
    const Ramp hair(male ? hex(0x5A3A2A) : hex(0xE8B848), 5, -0.7, 0.6);
    Image mask(kFigureW, kFigureH);
    if (!male) {
        // Long hair down the back, swinging with the step, and a ribbon.
        const double swing = f.rider ? 1.0 : (f.k % 3) * 0.4;
        fillPolygon(
            mask,
            {{11, top + 3.0}, {14, top + 3.0}, {15 + swing, top + 13.0}, {13 + swing, top + 14.0}, {11.5, top + 8.0}},
            kInk);
    }
    fillEllipse(mask, 10.6, top + 2.6, 3.6, 2.7, kInk);
    fillRect(mask, 11, top + 2, 3, male ? 5 : 6, kInk);
    bevel(img, mask, hair);
    // Face.
    Image face(kFigureW, kFigureH);
    shadeEllipse(face, 9.6, cy + 0.6, 2.2, 2.6, kSkinRamp);
    for (int y = 0; y < kFigureH; ++y)
        for (int x = 0; x < 11; ++x)
            if (face.visible(x, y) && y >= top + 3) img.set(x, y, face.at(x, y));
    img.set(7, int(cy) + 1, kSkinRamp[2]);
    img.set(8, int(cy), hex(0x2A2030));
    if (male) {
        img.set(8, top + 2, hair[2]);  // fringe
    } else {
        fillRect(img, 8, top + 2, 2, 1, hair[3]);  // fringe
        img.set(8, int(cy) + 3, hex(0xD86070));    // lips
        img.set(13, top + 2, hex(0xF06090));       // ribbon
        img.set(14, top + 3, hex(0xF06090));
    }
    return img;
}

Image drawHead(bool male, const Frame& f) {
    Image img = paintHead(male, f);
    outline(img);
    return img;
}

Image drawBody(const Outfit& o, const Frame& f, Side side) {
    Image img(kFigureW, kFigureH);
    drawCape(img, o, f, side);
    drawLegs(img, o, f);
    if (o.robe)
        drawRobeTorso(img, o, f, side);
    else
        drawArmourTorso(img, o, f, side);
    // The soldier's head and headgear keep within a man's head, the smaller of a general's
    // two heads, so that a general's head painted over it hides every helmet and hood.
    Image head(kFigureW, kFigureH);
    drawSoldierHead(head, o, f, side);
    const Image room = paintHead(true, f);
    for (int y = 0; y < kFigureH; ++y)
        for (int x = 0; x < kFigureW; ++x)
            if (head.visible(x, y) && (room.visible(x, y) || y >= 10 + f.bob)) img.set(x, y, head.at(x, y));
    drawNearArm(img, o, f);
    outline(img);
    return img;
}

template <typename Draw>
void drawStrips(Image& sheet, int y, Draw draw) {
    for (int k = 0; k < 6; ++k) {
        sheet.paste(draw(walkFrame(k), Side::Player), 20 * k, y);
        // Facing right is the mirror image, with the frames in the order the animation runs them.
        sheet.paste(draw(walkFrame(5 - k), Side::Enemy).mirrored(), 120 + 20 * k, y);
    }
    for (int k = 0; k < 4; ++k) {
        sheet.paste(draw(rideFrame(k), Side::Player), 240 + 20 * k, y);
        sheet.paste(draw(rideFrame(3 - k), Side::Enemy).mirrored(), 320 + 20 * k, y);
    }
}

}  // namespace

Image drawBodySheet() {
    Image sheet(400, 360);
    for (size_t row = 0; row < kOutfits.size(); ++row)
        drawStrips(sheet, int(row) * 30, [&](const Frame& f, Side side) { return drawBody(kOutfits[row], f, side); });
    drawStrips(sheet, 300, [](const Frame& f, Side) { return drawHead(false, f); });
    drawStrips(sheet, 330, [](const Frame& f, Side) { return drawHead(true, f); });
    return sheet;
}

}  // namespace artgen
