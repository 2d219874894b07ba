#pragma once
#include "ui/sprite.h"

namespace zk {

// The world map's territory tiles: the picture "Area", a grid of 40 x 40 tiles with a row per
// territory kind (city, castle, military facility) and a column per owner colour.
class TerritoryTiles {
public:
    static constexpr int kTileSize = 40;
    static constexpr int kColumns = 8;

    explicit TerritoryTiles(Sprite area = Sprite::FromEmbedded("Area")) : area_(std::move(area)) {}

    // Draws the tile of a territory kind (1..3) from the column at (x, y), black transparent.
    // A kind or column outside the grid (a damaged save) draws nothing.
    void drawTile(Canvas& target, int x, int y, int kind, int column) const;

private:
    Sprite area_;
};

}  // namespace zk
