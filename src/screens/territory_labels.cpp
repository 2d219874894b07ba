#include "screens/territory_labels.h"

#include "screens/screen_context.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {
constexpr Layer kPickLayer = Layer::Panel;
}  // namespace

int ShowLabels(ScreenContext& context, int mode) {
    Toolkit& toolkit = context.toolkit;
    Canvas& canvas = toolkit.canvas();
    TerritoryTable& territories = context.world.territories;
    canvas.setTextColour(colours::kText);
    for (const TerritoryLabel& label : territories.labels(mode)) {
        toolkit.drawShadowText(label.text.x, label.text.y, label.name);
        // The map draws its leader lines in black, so they read on the bright map.
        const auto& line = label.underline;
        canvas.line(line[0].x, line[0].y, line[1].x, line[1].y, colours::kBlack);
        canvas.line(line[1].x, line[1].y, line[2].x, line[2].y, colours::kBlack);
        if (label.pickable &&
            toolkit.button(label.tile.x, label.tile.y, kTileSize, kTileSize, "", kPickLayer, true) == ButtonResult::Clicked)
            return territories.chooseTarget(label.territory);
    }
    return 0;
}

}  // namespace zk
