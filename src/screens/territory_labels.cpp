/*
 * Chooses which territories the world map names and draws their labels with leader lines.
 * TerritoryLabels turns the campaign state and a mode into a list of label records; ShowLabels
 * builds that list anew on each call, draws it and tests the pickable tiles. A picked territory is
 * both stored in the campaign as battleTerritory and returned, so a caller needs no second write.
 */
#include "screens/territory_labels.h"

#include "screens/screen_context.h"
#include "ui/territory_tiles.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr Layer kPickLayer = Layer::Panel;
constexpr int kTile = TerritoryTiles::kTileSize;

TerritoryLabel LabelOf(const World& world, int t, bool pickable) {
    const Territory& r = world.territories.at(t);
    const std::string_view text = world.territories.name(t);
    // Eight pixels per byte of the stored name, so six bytes give 48. ShowLabels takes only the y
    // of this third point and measures the shown text for the x.
    const int width = 8 * static_cast<int>(text.size());
    return {t,
            text,
            {r.mapX, r.mapY + kTile},
            {{{r.mapX, r.mapY + kTile}, {r.mapX - 20, r.mapY + 60}, {r.mapX + width, r.mapY + 60}}},
            pickable,
            {r.mapX, r.mapY}};
}

}  // namespace

std::vector<TerritoryLabel> TerritoryLabels(const World& world, LabelMode mode) {
    const CampaignState& campaign = world.campaign;
    std::vector<TerritoryLabel> result;
    auto add = [&](int t, bool pickable) {
        // Valid territories run from 1 to kTerritoryCount - 1. A campaign field outside that
        // range, such as 0, simply adds no label.
        if (t >= 1 && t < kTerritoryCount) result.push_back(LabelOf(world, t, pickable));
    };
    switch (mode) {
    case LabelMode::Neighbours:
        for (int t = 1; t < kTerritoryCount; ++t)
            if (world.territories.borders(campaign.currentTerritory, t)) add(t, true);
        break;
    case LabelMode::Engagement:
        add(campaign.currentTerritory, false);
        add(campaign.battleTerritory, false);
        break;
    case LabelMode::BattleTerritory: add(campaign.battleTerritory, false); break;
    case LabelMode::None: break;
    }
    return result;
}

int ShowLabels(ScreenContext& context, LabelMode mode) {
    Toolkit& toolkit = context.toolkit;
    Canvas& canvas = toolkit.canvas();
    canvas.setTextColour(colours::kText);
    for (const TerritoryLabel& label : TerritoryLabels(context.world, mode)) {
        toolkit.drawShadowText(label.text.x, label.text.y, label.name);
        // The map draws its leader lines in black, so they read on the bright map; the line
        // under the name is as long as the name is in the player's language.
        const auto& line = label.underline;
        // The middle point lies 20 left of the name, so adding 20 returns to mapX: with mapX 100
        // and a shown width of 48 the line runs from 80 to 148.
        const int underlineEnd = line[1].x + 20 + TextWidth(toolkit.shown(label.name));
        canvas.line(line[0].x, line[0].y, line[1].x, line[1].y, colours::kBlack);
        canvas.line(line[1].x, line[1].y, underlineEnd, line[2].y, colours::kBlack);
        if (label.pickable &&
            toolkit.button(label.tile.x, label.tile.y, kTile, kTile, "", kPickLayer, true) == ButtonResult::Clicked) {
            context.world.campaign.battleTerritory = label.territory;
            return label.territory;
        }
    }
    return 0;
}

}  // namespace zk
