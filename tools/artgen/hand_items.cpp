// The "Hand" sheet: what a figure holds. Each 30-pixel row is one kind of item in eight 10 x 30
// poses: far hand A and B, near hand A and B facing left, then the same four mirrored for
// figures facing right (near B, near A, far B, far A). A far hand brings its own fist and
// forearm, since it is painted behind the body; a near hand's fist belongs to the body, which
// is painted over the grip so the weapon sits in the hand.
#include <algorithm>
#include <array>

#include "shapes.h"
#include "sheets.h"

namespace artgen {

namespace {

enum class Item { Sword, Spear, Staff, Shield };

const Ramp& steel() {
    static const Ramp r(kSteel, 5, -0.6, 0.8);
    return r;
}
const Ramp& gold() {
    static const Ramp r(kGold);
    return r;
}
const Ramp& wood() {
    static const Ramp r(kWood);
    return r;
}

void drawFist(Image& img, HandSpot h) {
    static const Ramp skin(kSkin);
    fillRect(img, h.x, h.y, 2, 2, skin[2]);
    img.set(h.x, h.y, skin[3]);
    // The far forearm disappears behind the chest.
    drawThickLine(img, {h.x + 2.0, h.y + 1.0}, {9.5, h.y + 2.5}, 2, hex(0x4A4050));
}

// A blade of one-pixel steel with a darker back edge, from the hilt towards the tip.
void drawBlade(Image& img, Pt hilt, Pt tip) {
    drawLine(img, {hilt.x + 1, hilt.y}, {tip.x + 1, tip.y + 1}, steel()[1]);
    drawLine(img, hilt, tip, steel()[4]);
    img.set(int(tip.x), int(tip.y), steel()[3]);
}

void drawSword(Image& img, HandSpot h, bool poseB) {
    const Pt grip{h.x + 0.5, h.y - 1.0};
    const Pt tip = poseB ? Pt{0, 5} : Pt{2, 2};
    drawLine(img, {grip.x, grip.y}, {grip.x, h.y + 3.0}, hex(0x5A3424));
    img.set(h.x, h.y + 3, gold()[3]);
    drawLine(img, {h.x - 1.0, grip.y - 1}, {h.x + 2.0, grip.y - 1}, gold()[2]);
    img.set(h.x - 1, int(grip.y) - 1, gold()[4]);
    drawBlade(img, {grip.x - (poseB ? 1 : 0), grip.y - 2}, tip);
}

// A pole held in the fist: it passes through the hand, leaning forward at the top (more in
// pose B), from its butt on the ground to its top near the head of the pose.
struct Pole {
    Pt butt, top;
};
Pole poleThrough(HandSpot h, bool poseB, double topY) {
    const Pt grip{h.x + 0.5, h.y + 1.0};
    // Lean no further than keeps the top inside the pose.
    const double lean = std::min(poseB ? 0.35 : 0.12, (grip.x - 2) / (grip.y - topY));
    return {{grip.x + lean * (28 - grip.y), 28}, {grip.x - lean * (grip.y - topY), topY}};
}

void drawSpear(Image& img, HandSpot h, bool poseB) {
    const auto [butt, top] = poleThrough(h, poseB, 5);
    drawLine(img, butt, top, wood()[2]);
    drawLine(img, {butt.x + 1, butt.y}, {top.x + 1, top.y + 2}, wood()[1]);
    // A leaf-shaped head and a tassel of colour under it.
    const double lean = (top.x - butt.x) / (butt.y - top.y);
    fillPolygon(img,
                {{top.x + 0.5 + lean * 5, top.y - 5},
                 {top.x + 2, top.y - 1},
                 {top.x + 0.5, top.y + 0.5},
                 {top.x - 1, top.y - 1}},
                steel()[3]);
    drawLine(img, {top.x + 0.5 + lean * 4, top.y - 4}, {top.x + 0.5, top.y}, steel()[4]);
    img.set(int(top.x) + 1, int(top.y) + 1, hex(0xC83030));
}

void drawStaff(Image& img, HandSpot h, bool poseB) {
    const auto [foot, top] = poleThrough(h, poseB, 4);
    drawThickLine(img, foot, top, 1.6, wood()[1]);
    drawLine(img, foot, top, wood()[3]);
    // A curled head holding a glowing gem.
    drawCurve(img, {top.x, top.y}, {top.x - 2, top.y - 3}, {top.x + 1.5, top.y - 3.5}, 1, wood()[2]);
    static const Ramp gem(hex(0x50D8F0), 4, -0.4, 0.9);
    fillEllipse(img, top.x + 1.5, top.y - 1.5, 1.6, 1.6, gem[1]);
    img.set(int(top.x) + 1, int(top.y) - 2, gem[3]);
    img.set(int(top.x) + 2, int(top.y) - 1, gem[2]);
}

void drawShield(Image& img, Side side, bool far, bool poseB) {
    const int x = far ? 1 : 3, y = (far ? 10 : 12) + (poseB ? 1 : 0);
    const Ramp face(sideColour(side));
    fillPolygon(img,
                {{x + 0.0, y + 0.0}, {x + 6.0, y + 0.0}, {x + 6.0, y + 6.0}, {x + 3.0, y + 10.5}, {x + 0.0, y + 6.0}},
                steel()[1]);
    fillPolygon(img,
                {{x + 1.0, y + 1.0}, {x + 5.0, y + 1.0}, {x + 5.0, y + 6.0}, {x + 3.0, y + 9.0}, {x + 1.0, y + 6.0}},
                face[2]);
    fillRect(img, x + 1, y + 1, 2, 5, face[3]);
    // A gold cross on the face: the same on every shield of a side.
    drawLine(img, {x + 3.0, y + 2.0}, {x + 3.0, y + 7.0}, gold()[3]);
    drawLine(img, {x + 2.0, y + 4.0}, {x + 4.0, y + 4.0}, gold()[3]);
    drawLine(img, {x + 0.0, y + 0.0}, {x + 6.0, y + 0.0}, steel()[4]);
}

// One pose facing left in a 10 x 30 image.
Image drawPose(Item item, Side side, bool far, bool poseB) {
    Image img(10, kFigureH);
    const HandSpot h = far ? (poseB ? kFarHandB : kFarHandA) : kNearHand;
    switch (item) {
    case Item::Sword: drawSword(img, h, poseB); break;
    case Item::Spear: drawSpear(img, h, poseB); break;
    case Item::Staff: drawStaff(img, h, poseB); break;
    case Item::Shield: drawShield(img, side, far, poseB); break;
    }
    if (far && item != Item::Shield) drawFist(img, h);
    outline(img);
    return img;
}

}  // namespace

Image drawHandSheet() {
    Image sheet(80, 210);
    const std::array<Item, 4> rows{Item::Sword, Item::Spear, Item::Staff, Item::Shield};
    for (int r = 0; r < 4; ++r) {
        const int y = 30 + 30 * r;
        struct Column {
            bool far, poseB;
        };
        // Facing left: far A, far B, near A, near B. Facing right mirrors them in reverse order.
        const std::array<Column, 4> columns{{{true, false}, {true, true}, {false, false}, {false, true}}};
        for (int c = 0; c < 4; ++c) {
            sheet.paste(drawPose(rows[r], Side::Player, columns[c].far, columns[c].poseB), 10 * c, y);
            sheet.paste(drawPose(rows[r], Side::Enemy, columns[c].far, columns[c].poseB).mirrored(), 70 - 10 * c, y);
        }
    }
    return sheet;
}

}  // namespace artgen
