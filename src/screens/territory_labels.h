#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace zk {

class World;
struct ScreenContext;

// Which territories the world map names: the current territory's neighbours while the
// sortie picks its target, the two sides of an engagement, or the battle territory alone.
enum class LabelMode {
    None = 0,
    Neighbours = 1,  // pickable
    Engagement = 3,  // the current and the battle territory
    BattleTerritory = 4,
};

struct MapPoint {
    int x;
    int y;
    bool operator==(const MapPoint&) const = default;
};

// A name label on the world map: the name in shadowed text at `text`, underlined by the two
// line segments through `underline`. A pickable label also has an invisible button over the
// territory's tile that makes it the battle territory.
struct TerritoryLabel {
    int territory;
    std::string_view name;
    MapPoint text;
    std::array<MapPoint, 3> underline;
    bool pickable;
    MapPoint tile;
};

std::vector<TerritoryLabel> TerritoryLabels(const World& world, LabelMode mode);

// Draws the labels of the mode; a pickable tile (on menu layer 2) clicked makes its territory
// the battle territory. Returns the territory picked this frame, else 0; the labels after a
// picked one are not drawn.
int ShowLabels(ScreenContext& context, LabelMode mode);

}  // namespace zk
