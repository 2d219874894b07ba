#include "preview.h"

#include <array>
#include <vector>

namespace artgen {

namespace {

enum Kind { kNone = 0, kSword = 2, kSpear = 3, kStaff = 4, kShield = 7 };

struct Place {
    int x, dy;
    bool poseB;
};

// The layer placements of one kind of figure in one facing.
struct Layout {
    std::vector<Place> far, near, shield;
    std::array<int, 4> riderDy;
};

const Layout& layoutFor(int kind, bool left) {
    static const Layout kLayouts[2][3] = {
        {// facing left
         {{{0, 0, 0}, {20, -1, 0}, {40, -1, 0}, {60, 0, 0}, {80, -1, 1}, {100, -1, 1}},
          {{0, 0, 0}, {60, 0, 0}, {80, -1, 0}, {100, -1, 0}, {20, -1, 1}, {40, -1, 1}},
          {{0, 0, 0}, {20, -1, 0}, {40, -1, 0}, {60, 0, 0}, {80, -1, 0}, {100, -1, 0}},
          {}},
         {{{12, -1, 0}, {52, -1, 0}, {132, 0, 0}, {92, 0, 1}},
          {{52, -1, 0}, {92, 0, 0}, {132, 0, 0}, {12, -1, 1}},
          {{12, -1, 0}, {52, -1, 0}, {92, 0, 0}, {132, 0, 0}},
          {0, 0, 1, 1}},
         {{{12, 12, 0}, {72, 12, 0}, {192, 11, 0}, {132, 11, 1}},
          {{72, 12, 0}, {132, 11, 0}, {192, 11, 0}, {12, 12, 1}},
          {{12, 12, 0}, {72, 12, 0}, {132, 11, 0}, {192, 11, 0}},
          {12, 12, 11, 11}}},
        {// facing right
         {{{110, 0, 0}, {90, -1, 0}, {70, -1, 0}, {50, 0, 0}, {30, -1, 1}, {10, -1, 1}},
          {{110, 0, 0}, {90, -1, 0}, {30, -1, 0}, {10, -1, 0}, {70, -1, 1}, {50, 0, 1}},
          {{110, 0, 0}, {90, -1, 0}, {70, -1, 0}, {50, 0, 0}, {30, -1, 0}, {10, -1, 0}},
          {}},
         {{{18, 0, 0}, {98, -1, 0}, {138, -1, 0}, {58, 0, 1}},
          {{18, 0, 0}, {58, 0, 0}, {98, -1, 0}, {138, -1, 1}},
          {{18, 0, 0}, {58, 0, 0}, {98, -1, 0}, {138, -1, 0}},
          {1, 1, 0, 0}},
         {{{38, 11, 0}, {158, 12, 0}, {218, 12, 0}, {98, 11, 1}},
          {{38, 11, 0}, {98, 11, 0}, {158, 12, 0}, {218, 12, 1}},
          {{38, 11, 0}, {98, 11, 0}, {158, 12, 0}, {218, 12, 0}},
          {12, 12, 13, 13}}},
    };
    return kLayouts[left ? 0 : 1][kind];
}

int handRow(int kind) { return kind == kSword ? 30 : kind == kSpear ? 60 : kind == kStaff ? 90 : 120; }

// Columns of the hand sheet: facing left far A, far B, near A, near B; facing right mirrored.
int handColumn(bool left, bool far, bool poseB) {
    const int c = (far ? 0 : 2) + (poseB ? 1 : 0);
    return left ? 10 * c : 70 - 10 * c;
}

void placeHand(Image& pic, const Image& hand, int item, bool left, bool far, const Place& p) {
    pic.stampRegion(hand, handColumn(left, far, p.poseB), handRow(item), 10, 30, p.x, p.dy);
}

struct Figure {
    Image picture;  // 240 x 120
    int kind, width, height, yOffset;
};

Figure compose(const Sheets& s, const Loadout& l, bool left) {
    Figure f{Image(240, 120), 0, 20, 30, 0};
    const bool dragon = l.mount > 6;
    if (l.mount) f.kind = dragon ? 2 : 1, f.width = f.height = dragon ? 60 : 40, f.yOffset = dragon ? -30 : -10;
    const Layout& lay = layoutFor(f.kind, left);
    const int farItem = left ? l.right : l.left, nearItem = left ? l.left : l.right;
    const int facingX = left ? 0 : 1;
    auto body = [&](int row, int halfY) {
        if (f.kind == 0) {
            f.picture.stampRegion(s.body, 120 * facingX, row, 120, 30, 0, halfY);
            return;
        }
        for (int k = 0; k < 4; ++k) {
            const int x = left ? f.width * k + 12 : f.width * k + (f.kind == 1 ? 8 : 28);
            f.picture.stampRegion(s.body, 240 + 80 * facingX + 20 * k, row, 20, 30, x, halfY + lay.riderDy[size_t(k)]);
        }
    };
    auto mount = [&](int part, int halfY) {
        const int m = l.mount - 1;
        if (!dragon) {
            if (part == 0) f.picture.stampRegion(s.vehicle, 160 * facingX, 40 * m, 160, 40, 0, halfY);
            return;
        }
        const int d = m - 6, x = (d < 3 ? 320 : 800) + 240 * facingX, y = 120 * (d % 3) + 60 * part;
        f.picture.stampRegion(s.vehicle, x, y, 240, 60, 0, halfY);
    };
    for (const int half : {0, 60}) {
        const bool top = half == 0;
        if (top && farItem)
            for (const Place& p : lay.far) placeHand(f.picture, s.hand, farItem, left, true, p);
        if (f.kind) mount(0, half);
        if (top && nearItem && nearItem != kShield)
            for (const Place& p : lay.near) placeHand(f.picture, s.hand, nearItem, left, false, p);
        body(l.bodyRow, half);
        if (top && nearItem == kShield)
            for (const Place& p : lay.shield) placeHand(f.picture, s.hand, kShield, left, false, p);
        if (top && l.head) body(l.head == 1 ? 300 : 330, 0);
        if (f.kind == 2) mount(1, half);
    }
    return f;
}

void drawFigure(Image& scene, const Figure& f, bool left, int frame, int x, int y) {
    const int frames = f.kind == 0 ? 6 : 4;
    const int k = left ? frame % frames : frames - 1 - frame % frames;
    scene.stampRegion(f.picture, k * f.width, 0, f.width, f.height, x, y + f.yOffset);
}

}  // namespace

Image composeFigure(const Sheets& sheets, const Loadout& loadout, bool facingLeft) {
    return compose(sheets, loadout, facingLeft).picture;
}

Image drawFigurePreview(const Sheets& s, const Image& battlefield) {
    Image scene = battlefield;
    struct Unit {
        Loadout l;
        int x, y;
    };
    // Player (right, facing left) and enemy (left, facing right) in mixed troops.
    const std::vector<Unit> player{
        {{kSword, kShield, 60, 0, 0}, 380, 120},  {{kSword, kShield, 60, 0, 0}, 400, 150},
        {{kSpear, kNone, 30, 0, 0}, 380, 180},    {{kSpear, kNone, 30, 0, 0}, 400, 210},
        {{kStaff, kNone, 180, 0, 0}, 520, 150},   {{kStaff, kNone, 240, 0, 0}, 540, 180},
        {{kSword, kShield, 90, 0, 2}, 450, 150},  {{kStaff, kNone, 210, 0, 1}, 560, 230},
        {{kSpear, kShield, 60, 4, 0}, 440, 270},  {{kSword, kNone, 0, 1, 2}, 490, 300},
        {{kSpear, kNone, 120, 10, 0}, 450, 380},  {{kStaff, kNone, 270, 8, 1}, 540, 400},
    };
    const std::vector<Unit> enemy{
        {{kSword, kShield, 30, 0, 0}, 220, 120},   {{kSword, kShield, 30, 0, 0}, 200, 150},
        {{kSpear, kNone, 0, 0, 0}, 220, 180},      {{kSpear, kNone, 0, 0, 0}, 200, 210},
        {{kStaff, kNone, 150, 0, 0}, 90, 150},     {{kStaff, kNone, 270, 0, 0}, 70, 180},
        {{kSword, kShield, 120, 0, 1}, 150, 150},  {{kStaff, kNone, 180, 0, 2}, 60, 230},
        {{kSpear, kShield, 60, 6, 0}, 140, 270},   {{kSword, kNone, 90, 2, 1}, 100, 300},
        {{kSword, kShield, 60, 12, 2}, 130, 380},  {{kStaff, kNone, 240, 9, 0}, 40, 400},
    };
    for (const Unit& u : player) drawFigure(scene, compose(s, u.l, true), true, (u.x + u.y) / 10, u.x, u.y);
    for (const Unit& u : enemy) drawFigure(scene, compose(s, u.l, false), false, (u.x + u.y) / 10, u.x, u.y);
    // Along the bottom, whole composed pictures: every frame of a few figures, top and flag halves.
    const Figure strip[] = {compose(s, {kSword, kShield, 60, 0, 2}, true), compose(s, {kSword, kShield, 60, 5, 1}, true),
                            compose(s, {kSpear, kNone, 90, 11, 2}, false)};
    int y = 0;
    for (const Figure& f : strip) {
        scene.paste(f.picture.crop(0, 0, 240, f.height), 0, y);
        scene.paste(f.picture.crop(0, 60, 240, f.height), 260, y);
        y += f.height + 2;
    }
    return scene;
}

}  // namespace artgen
