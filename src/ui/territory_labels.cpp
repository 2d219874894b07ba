/*
 * Draws the map's territory labels with their leader lines and makes the pickable ones clickable.
 * ShowLabels returns what chooseTarget gives for the clicked territory, or 0 when none was
 * clicked.
 */
#include "ui/territory_labels.h"

#include "app/game.h"

namespace zk {

namespace {
constexpr int kPickLayer = 2;
}  // namespace

int ShowLabels(Game& game, int mode) {
    Toolkit& toolkit = game.toolkit();
    Canvas& canvas = toolkit.canvas();
    TerritoryTable& territories = game.world().territories;
    canvas.setTextColour(colours::kText);
    for (const TerritoryLabel& label : territories.labels(mode)) {
        toolkit.DrawShadowText(label.text.x, label.text.y, label.name);
        // The map draws its leader lines in black, so they read on the bright map.
        const auto& line = label.underline;
        canvas.line(line[0].x, line[0].y, line[1].x, line[1].y, colours::kBlack);
        canvas.line(line[1].x, line[1].y, line[2].x, line[2].y, colours::kBlack);
        // Returning at once leaves the labels after the clicked one undrawn in this call.
        if (label.pickable &&
            toolkit.Button(label.tile.x, label.tile.y, kTileSize, kTileSize, "", kPickLayer, true) == Toolkit::kClicked)
            return territories.chooseTarget(label.territory);
    }
    return 0;
}

}  // namespace zk
