#include "ui/sprite_set.h"

#include "world/world.h"

namespace zk {

namespace {

constexpr Colour kPoleColour = 0;
constexpr int kPoleLength = 45;

// How far one frame is from the next, and every how many steps the walk moves on, by kind.
constexpr int kFrameStep[] = {20, 40, 60};
constexpr int kStepsPerFrame[] = {4, 6, 6};

// Where a bearer holds the pole, by side and kind: its x from the figure's left edge, the
// foot of the pole below the figure's top in the frames where the figure is down and in the
// rest, and how far up the flag's lower tie sits from the foot of the pole in each.
struct PoleGrip {
    int x;
    std::array<int, 2> downFrames;
    int footDown;
    int footUp;
    int tieDown;
    int tieUp;
};
constexpr PoleGrip kPoleGrips[2][3] = {
    {{5, {0, 60}, 30, 29, 32, 32}, {16, {80, 120}, 20, 19, 32, 32}, {16, {0, 60}, 10, 9, 41, 32}},
    {{15, {100, 40}, 30, 29, 32, 32}, {24, {0, 40}, 20, 19, 32, 32}, {44, {180, 120}, 10, 9, 41, 32}},
};

}  // namespace

SpriteSet::SpriteSet(World& world, Canvas& target, FigureSheets sheets, TerritoryTiles tiles)
    : world_(world), target_(target), sheets_(std::move(sheets)), tiles_(std::move(tiles)), pictures_(world.generals) {
    for (int i = 0; i < kSlotCount; ++i) slots_[i].frameX = FirstFrameX(facingOf(i), kFootFigure);
}

void SpriteSet::prepareFigure(int slot, int g) {
    if (slot < 0 || slot >= kSlotCount) return;
    FigureOutfit outfit;
    if (slot % kSlotsPerSide < 3) {
        const General& general = world_.generals.at(g);
        outfit.items = general.equipment;
        outfit.hasHead = true;
        outfit.male = general.male != 0;
    } else {
        outfit.items = world_.soldiers.row(g).soldierEquipment;
    }
    PaintFigure(sheets_, outfit, facingOf(slot), slots_[slot]);
}

void SpriteSet::onEquipmentChanged(int g) {
    if (g == 0) return;
    prepareFigure(IsEnemyGeneral(g) ? kSlotsPerSide : 0, g);
}

void SpriteSet::animate() {
    if (counter_ != kAnimationCycle) {
        if (counter_ != 0) {
            for (int i = 0; i < kSlotCount; ++i) {
                FigureSlot& s = slots_[i];
                if (counter_ % kStepsPerFrame[s.kind] != 0) continue;
                s.frameX += facingOf(i) == Facing::kLeft ? kFrameStep[s.kind] : -kFrameStep[s.kind];
            }
        }
        ++counter_;
    }
    if (counter_ == kAnimationCycle) {
        for (int i = 0; i < kSlotCount; ++i) slots_[i].frameX = FirstFrameX(facingOf(i), slots_[i].kind);
        counter_ = 0;
    }
}

void SpriteSet::drawFigure(int slot, int x, int y, int general) {
    if (slot < 0 || slot >= kSlotCount) return;
    const FigureSlot& s = slots_[slot];
    int row = 0;
    if (general != 0) {
        drawFlag(slot, x, y, general);
        row = FigureSlot::kFlagRow;
    }
    target_.copySpans(s.picture, s.spans, s.frameX, row, s.width, s.height, x, y + s.yOffset);
}

// The pole stands behind the figure, and the flag flies on the side away from the enemy.
void SpriteSet::drawFlag(int slot, int x, int y, int general) {
    const FigureSlot& s = slots_[slot];
    const bool left = facingOf(slot) == Facing::kLeft;
    const PoleGrip& grip = kPoleGrips[left ? 0 : 1][s.kind];
    const bool down = s.frameX == grip.downFrames[0] || s.frameX == grip.downFrames[1];
    const int px = x + grip.x;
    const int foot = y + (down ? grip.footDown : grip.footUp);
    const int tie = foot - (down ? grip.tieDown : grip.tieUp);
    const int away = left ? 1 : -1;
    target_.vLine(px, foot - (kPoleLength - 1), foot, kPoleColour);
    target_.setPixel(px + away, foot - 43, kPoleColour);
    target_.setPixel(px + away, tie, kPoleColour);
    if (const Canvas* flag = pictures_.flagOf(general))
        target_.copyFrom(*flag, 0, 0, flag->width(), flag->height(), left ? px + 2 : px - 21, foot - kPoleLength);
}

}  // namespace zk
