/*
 * Draws one map tile cut from the tile sheet.
 */
#include "ui/territory_tiles.h"

#include "world/stage_template.h"

namespace zk {

void TerritoryTiles::drawTile(Canvas& target, int x, int y, int kind, int column) const {
    if (kind < kCity || kind > kMilitaryFacility || column < 0 || column >= kColumns) return;
    // Kinds start at 1, so kind 2 in column 3 is read from (120, 40).
    area_.draw(target, x, y, kTileSize, kTileSize, kTileSize * column, kTileSize * (kind - 1));
}

}  // namespace zk
