/*
 * Reads the effect pictures once and draws a battle's effects over the field, the arrows being
 * made of plain lines and pixels. Names and sprites are filled in parallel, so the index at which
 * a name is found also gives its sprite. A picture whose name is not found is left out without an
 * error.
 */
#include "screens/battle_effects.h"

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "core/canvas.h"

namespace zk {

namespace {

constexpr Colour kShaft = Rgb(102, 0, 0);
constexpr Colour kHead = Rgb(170, 170, 170);
constexpr int kShaftLength = 10;
constexpr int kRise = 5;
constexpr int kLastRisingFrame = 8;
constexpr int kLastLevelFrame = 13;

// "Recite", "Magic01" .. "Magic27", "Weapon01" .. "Weapon03", in that order.
std::string PictureName(int i) {
    auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    // Index 9 gives "Magic09", 28 gives "Weapon01" and the last one, 30, "Weapon03"; kPictureCount
    // must match these ranges.
    if (i == 0) return "Recite";
    if (i <= 27) return "Magic" + twoDigits(i);
    return "Weapon" + twoDigits(i - 27);
}

}  // namespace

void BattleEffectsView::load() {
    if (loaded_) return;
    for (int i = 0; i < kPictureCount; ++i) {
        names_[i] = PictureName(i);
        sprites_[i] = Sprite::FromEmbedded(names_[i]);
    }
    loaded_ = true;
}

const Sprite* BattleEffectsView::find(std::string_view name) const {
    for (int i = 0; i < kPictureCount; ++i) {
        if (names_[i] == name) return &sprites_[i];
    }
    return nullptr;
}

void BattleEffectsView::draw(Canvas& canvas, const Battle& battle) const {
    for (int s = 0; s < kBattleSides; ++s) {
        for (const EffectPicture& picture : battle.side(s).pictures) {
            // Skipped before find(), since the names are empty strings too until load() has run
            // and would match.
            if (picture.picture.empty()) continue;
            if (const Sprite* sprite = find(picture.picture)) {
                sprite->draw(canvas, picture.x, picture.y, picture.width, picture.height, picture.sourceX, 0);
            }
        }
    }
    // A second pass over the sides, so that arrows of either side lie above the pictures of both.
    for (int s = 0; s < kBattleSides; ++s) {
        const BattleSide& side = battle.side(s);
        for (int i = 0; i < kBattleSlots; ++i) {
            if (side.arrows[i].power > 0) DrawArrow(canvas, s, side.arrows[i]);
            if (side.landedArrows[i].power > 0) DrawArrow(canvas, s, side.landedArrows[i]);
        }
    }
}

void DrawArrow(Canvas& canvas, int s, const Arrow& arrow) {
    const int forward = ForwardStep(s);
    // Since y grows downwards, the head is 5 pixels above the tail up to frame 8, level with it
    // from 9 to 13, and 5 below from 14 on.
    const int rise = arrow.frame <= kLastRisingFrame ? -kRise : arrow.frame <= kLastLevelFrame ? 0 : kRise;
    const int headX = arrow.x + kShaftLength * forward;
    const int headY = arrow.y + rise;
    canvas.line(arrow.x, arrow.y, headX, headY, kShaft);
    // A small barb: the point and a pixel either side just behind it.
    canvas.setPixel(headX, headY, kHead);
    canvas.setPixel(headX - forward, headY - 1, kHead);
    canvas.setPixel(headX - forward, headY + 1, kHead);
}

}  // namespace zk
