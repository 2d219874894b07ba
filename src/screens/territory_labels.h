#pragma once

namespace zk {

struct ScreenContext;

// The territories' name labels on the world map, for the modes of TerritoryTable::labels:
// in mode 1 each offered neighbour's tile is also a button (menu layer 2) that makes it the
// battle territory. Returns the territory picked this frame, else 0; the labels after a
// picked one are not drawn.
int ShowLabels(ScreenContext& context, int mode);

}  // namespace zk
