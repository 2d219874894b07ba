/*
 * Builds a test scene by dressing figures from the item catalogue, painting each one with the
 * game's figure painter, and copying one walking frame of it onto a copy of the battlefield. Items
 * are found by kind and rank rather than by fixed number, so the tables of units hold small
 * ordinals. Each unit is painted into a slot of its own, and the frame is then cut from that slot.
 * The strips of whole pictures are drawn last, over whatever lies at the top.
 */
#include "preview.h"

#include <vector>

#include "ui/figure_painter.h"
#include "world/item_catalogue.h"

namespace artgen {

namespace {

using zk::ItemKind;

// The n-th item (from 0) of the kind, 0 if there are fewer; for mounts, the n-th of those
// whose picture is mountWidth wide (40 a horse, 60 a dragon).
int nthItem(ItemKind kind, int n, int mountWidth = 0) {
    // Number 0 is left out because it serves as the empty slot in an outfit. The upper bound keeps
    // each result within the byte that paint stores it in.
    for (int id = 1; id < 256; ++id) {
        const zk::ItemRecord& item = zk::ItemCatalogue::lookup(id);
        if (item.kind != kind || (mountWidth != 0 && item.picture.width != mountWidth)) continue;
        // Only matching items lower the count: with n = 2 two matches are passed over and the
        // third is returned.
        if (n-- == 0) return id;
    }
    return 0;
}

enum Head { kSoldier, kWoman, kMan };

// The tables fill this by position: right hand, left hand, body, mount, head.
struct Outfit {
    int right, left, body, mount;
    Head head;
};

int sword(int n) { return nthItem(ItemKind::kSword, n); }
int spear(int n) { return nthItem(ItemKind::kSpear, n); }
int staff(int n) { return nthItem(ItemKind::kStaff, n); }
int shield(int n) { return nthItem(ItemKind::kShield, n); }
int armour(int n) { return nthItem(ItemKind::kArmour, n); }
int clothes(int n) { return nthItem(ItemKind::kClothes, n); }
int horse(int n) { return nthItem(ItemKind::kMount, n, 40); }
int dragon(int n) { return nthItem(ItemKind::kMount, n, 60); }

zk::FigureSlot paint(const zk::FigureSheets& sheets, const Outfit& o, zk::Facing facing) {
    zk::FigureOutfit outfit;
    outfit.items[zk::kRightHand] = static_cast<uint8_t>(o.right);
    outfit.items[zk::kLeftHand] = static_cast<uint8_t>(o.left);
    outfit.items[zk::kBody] = static_cast<uint8_t>(o.body);
    outfit.items[zk::kMount] = static_cast<uint8_t>(o.mount);
    // A soldier is drawn without a head item of its own, and male is then false and carries no
    // choice.
    outfit.hasHead = o.head != kSoldier;
    outfit.male = o.head == kMan;
    zk::FigureSlot slot;
    zk::PaintFigure(sheets, outfit, facing, slot);
    return slot;
}

// One frame of the walk, chosen from the place so that neighbours do not march in step.
void drawFrame(zk::Canvas& scene, const zk::FigureSlot& slot, zk::Facing facing, int x, int y) {
    // A figure on foot has six frames and the others four. On foot at 400, 150 the sum 550 gives
    // 55, and 55 % 6 picks step 1, while at 380, 120 it gives 50 and step 2.
    const int frames = slot.kind == zk::kFootFigure ? 6 : 4;
    const int step = (x + y) / 10 % frames;
    // The frames of a figure facing left run rightwards from frameX, and those of one facing right
    // run leftwards, so the step changes sign.
    const int frameX = facing == zk::Facing::kLeft ? slot.frameX + step * slot.width : slot.frameX - step * slot.width;
    scene.copyTransparent(slot.picture, frameX, 0, slot.width, slot.height, x, y + slot.yOffset);
}

}  // namespace

zk::Canvas DrawFigurePreview(const zk::Canvas& battlefield) {
    const zk::FigureSheets sheets = zk::FigureSheets::FromEmbedded();
    // Draws on a copy, so the caller's battlefield stays as it was.
    zk::Canvas scene = battlefield;
    struct Unit {
        Outfit outfit;
        int x, y;
    };
    // The player's side on the right, facing left; the enemy's on the left, facing right.
    const std::vector<Unit> player{
        {{sword(0), shield(0), armour(1), 0, kSoldier}, 380, 120},
        {{sword(0), shield(0), armour(1), 0, kSoldier}, 400, 150},
        {{spear(0), 0, armour(0), 0, kSoldier}, 380, 180},
        {{spear(0), 0, armour(0), 0, kSoldier}, 400, 210},
        {{staff(0), 0, clothes(1), 0, kSoldier}, 520, 150},
        {{staff(1), 0, clothes(3), 0, kSoldier}, 540, 180},
        {{sword(1), shield(1), armour(2), 0, kMan}, 450, 150},
        {{staff(2), 0, clothes(2), 0, kWoman}, 560, 230},
        {{spear(1), shield(0), armour(1), horse(3), kSoldier}, 440, 270},
        {{sword(2), 0, armour(0), horse(0), kMan}, 490, 300},
        {{spear(2), 0, armour(3), dragon(3), kSoldier}, 450, 380},
        {{staff(3), 0, clothes(4), dragon(1), kWoman}, 540, 400},
    };
    const std::vector<Unit> enemy{
        {{sword(0), shield(0), armour(0), 0, kSoldier}, 220, 120},
        {{sword(0), shield(0), armour(0), 0, kSoldier}, 200, 150},
        {{spear(0), 0, clothes(0), 0, kSoldier}, 220, 180},
        {{spear(0), 0, clothes(0), 0, kSoldier}, 200, 210},
        {{staff(0), 0, clothes(0), 0, kSoldier}, 90, 150},
        {{staff(1), 0, clothes(4), 0, kSoldier}, 70, 180},
        {{sword(1), shield(1), armour(3), 0, kWoman}, 150, 150},
        {{staff(2), 0, clothes(1), 0, kMan}, 60, 230},
        {{spear(1), shield(0), armour(1), horse(5), kSoldier}, 140, 270},
        {{sword(2), 0, armour(2), horse(1), kWoman}, 100, 300},
        {{sword(3), shield(2), armour(1), dragon(5), kMan}, 130, 380},
        {{staff(3), 0, clothes(3), dragon(2), kSoldier}, 40, 400},
    };
    // Units are drawn in list order, the player's side first, so a later one covers an earlier one
    // where they overlap.
    for (const Unit& u : player)
        drawFrame(scene, paint(sheets, u.outfit, zk::Facing::kLeft), zk::Facing::kLeft, u.x, u.y);
    for (const Unit& u : enemy)
        drawFrame(scene, paint(sheets, u.outfit, zk::Facing::kRight), zk::Facing::kRight, u.x, u.y);

    // Along the top, whole walking pictures of a few figures: the plain half on the left, the
    // flag half on the right.
    const zk::FigureSlot strips[] = {
        paint(sheets, {sword(1), shield(0), armour(1), 0, kMan}, zk::Facing::kLeft),
        paint(sheets, {sword(1), shield(0), armour(1), horse(4), kWoman}, zk::Facing::kLeft),
        paint(sheets, {spear(2), 0, armour(2), dragon(4), kMan}, zk::Facing::kRight),
    };
    int y = 0;
    for (const zk::FigureSlot& s : strips) {
        scene.copyFrom(s.picture, 0, 0, zk::FigureSlot::kPictureWidth, s.height, 0, y);
        // The flag half begins at row kFlagRow of the same picture and is placed level with the
        // plain half.
        scene.copyFrom(s.picture, 0, zk::FigureSlot::kFlagRow, zk::FigureSlot::kPictureWidth, s.height, 260, y);
        // Mounts differ in height, so the next strip starts below this one's own height, with a
        // gap of two pixels.
        y += s.height + 2;
    }
    return scene;
}

}  // namespace artgen
