#pragma once
// Paints the walking frames of a battle figure from the three figure sheets, layer by layer,
// from the items a general or his soldiers carry.
#include <array>
#include <cstdint>

#include "core/canvas.h"
#include "world/general.h"

namespace zk {

// The sheets the figures are assembled from: weapons and shields, armour, robes and heads,
// and the mounts.
struct FigureSheets {
    Canvas hand{0, 0};
    Canvas body{0, 0};
    Canvas vehicle{0, 0};

    // The sheets built into the program; a sheet that cannot be read stays empty.
    static FigureSheets FromEmbedded();
};

// What the figure is made of: items by equipment slot, and for a general his head.
struct FigureOutfit {
    std::array<uint8_t, kEquipSlotCount> items{};
    bool hasHead = false;  // soldiers are drawn without one
    bool male = false;
};

// Foot, on a horse (40-pixel mount) or on a flying dragon (60-pixel mount).
enum FigureKind : int { kFootFigure = 0, kHorseFigure = 1, kDragonFigure = 2 };

// Which way the figure walks: the player's side faces left, the enemy's right.
enum class Facing { kLeft, kRight };

// One figure slot of the battle: its picture (rows 0..59 the plain figure, rows 60..119 the
// figure carrying a flag, which shows no hands or head) and where its current frame lies.
struct FigureSlot {
    static constexpr int kPictureWidth = 240;
    static constexpr int kPictureHeight = 120;
    static constexpr int kFlagRow = 60;

    Canvas picture{kPictureWidth, kPictureHeight};
    OpaqueSpans spans;  // of picture, found when it is painted
    int yOffset = 0;    // mounted figures stand higher than their place
    int kind = kFootFigure;
    int frameX = 0;
    int width = 20;
    int height = 30;
};

// The sash each side's figures wear over the body, lit and shaded; the side is told by the
// way it faces.
std::array<Colour, 2> SashColours(Facing facing);

// Left edge of the first frame of a walk: facing right, the frames run backwards.
int FirstFrameX(Facing facing, int kind);

// Repaints the slot's picture for the outfit and resets its kind, size and first frame.
void PaintFigure(const FigureSheets& sheets, const FigureOutfit& outfit, Facing facing, FigureSlot& slot);

}  // namespace zk
