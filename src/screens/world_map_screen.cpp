#include "screens/world_map_screen.h"

#include <algorithm>
#include <string>

#include "screens/level_up_panel.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr Colour kBlinkFrame[3] = {Rgb(255, 255, 255), Rgb(200, 200, 200), Rgb(150, 150, 150)};
constexpr Colour kCurrentRim = Rgb(20, 16, 28);
constexpr Colour kBlinkTarget[3] = {Rgb(0, 170, 170), Rgb(0, 153, 153), Rgb(0, 136, 136)};
constexpr const char* kKindLabels[] = {"都市", "城", "軍施設"};
constexpr const char* kTerrainLabels[] = {"-草原", "-森", "-荒野", "-砂漠", "-湖"};
// Below this the information panel hangs under its tile, from it on above.
constexpr int kLowestPanelBelow = 260;
// The "Target" label's rows above a tile.
constexpr int kMarkerRoom = 16;

// The outline of the square from (x, y) to (x + size, y + size).
void DrawBox(Canvas& canvas, int x, int y, int size, Colour pen) {
    canvas.hLine(x, x + size, y, pen);
    canvas.hLine(x, x + size, y + size, pen);
    canvas.vLine(x, y, y + size, pen);
    canvas.vLine(x + size, y, y + size, pen);
}

Phrase KindLine(const TextCatalogue& texts, const Territory& territory) {
    Phrase line;
    if (territory.kind >= 1 && territory.kind <= 3) line = Translated(texts, kKindLabels[territory.kind - 1]);
    if (territory.terrain <= 4) line = line + Translated(texts, kTerrainLabels[territory.terrain]);
    return line;
}

}  // namespace

WorldMapScreen::WorldMapScreen(ScreenContext& context)
    : context_(context),
      panels_(context),
      organisation_(context, panels_),
      hud_(context, organisation_),
      armyPanel_(context, organisation_, panels_),
      hireWizard_(context) {
    hud_.setHiringStep([this](int army, int level) { return runHiring(army, level); });
}

HiringAnswer WorldMapScreen::runHiring(int army, int level) {
    // A half-shaped general waits for the player's next hire from here.
    hireWizard_.open(GeneralCreationWizard::Mode::Hire, army, level);
    if (hireWizard_.frame()) return HiringAnswer::Hired;
    // The wizard steps back through its own choices; with no name typed the click is left
    // to the hire, which goes back to its level.
    return context_.mouse.takeRightClick() ? HiringAnswer::SteppedBack : HiringAnswer::Shaping;
}

void WorldMapScreen::enter() {
    if (!context_.world.campaign.engagementOpen()) hud_.war().forget();
}

void WorldMapScreen::frame() {
    hud_.drawFrame();
    drawMap();
    hud_.runHud();
    armyPanel_.update();
    context_.levelUps.frame();
}

void WorldMapScreen::drawMap() {
    Toolkit& toolkit = context_.toolkit;
    Canvas& canvas = context_.screen;
    World& world = context_.world;
    int hovered = 0;
    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        const Territory& territory = world.territories.at(t);
        const int x = territory.mapX;
        const int y = territory.mapY;
        tiles_.drawTile(canvas, x, y, territory.kind, territory.owner);
        if (t == world.campaign.currentTerritory) {
            // A shimmering frame two pixels wide on a dark rim, plain on any ground.
            const Colour pen = kBlinkFrame[blink_];
            blink_ = (blink_ + 1) % 3;
            DrawBox(canvas, x + 1, y + 1, 38, kCurrentRim);
            DrawBox(canvas, x + 2, y + 2, 36, pen);
            DrawBox(canvas, x + 3, y + 3, 34, pen);
        }
        const ButtonResult result =
            toolkit.button(x, y, TerritoryTiles::kTileSize, TerritoryTiles::kTileSize, "", Layer::Screen, true);
        if (result == ButtonResult::Hovered) hovered = t;
        if (result == ButtonResult::Clicked && territory.armies[0] != 0 && territory.owner == 0) {
            context_.menuLayer.value = Layer::Panel;
            armyPanel_.open(t);
        }
        if (territory.isTarget == 1) {
            canvas.setTextColour(kBlinkTarget[blink_]);
            toolkit.drawMarker(x - 3, y - 10, "Target");
            canvas.setTextColour(colours::kText);
        }
    }
    if (hovered != 0) drawInformation(hovered);
}

void WorldMapScreen::drawInformation(int t) {
    Toolkit& toolkit = context_.toolkit;
    Canvas& canvas = context_.screen;
    const World& world = context_.world;
    const Territory& territory = world.territories.at(t);
    DrawMapHelpLine(toolkit, "自軍領地をクリックすると部隊情報を参照できます。");
    const int armies =
        static_cast<int>(std::count_if(territory.armies.begin(), territory.armies.end(), [](int a) { return a != 0; }));
    const Phrase kindLine = KindLine(toolkit.texts(), territory);
    const std::string_view name = world.territories.name(t);
    const int w = std::max({60, TextWidth(toolkit.shown(name)), TextWidth(kindLine.shown)});
    const int x = territory.mapX;
    const int y = territory.mapY;
    const bool above = y > kLowestPanelBelow;
    // Rows from the name down: name, the three levels, armies, kind. Above the tile they stay
    // clear of its "Target" label.
    const int top = above ? y - 120 - kMarkerRoom : y + 60;
    const int nameY = above ? y - 20 - kMarkerRoom : y + 40;
    // One translucent backing behind the name and the rows, so they read over any tile.
    const int blockTop = std::min(nameY, top);
    canvas.darkenRect(x - 1, blockTop, w + 5, std::max(nameY, top + 80) + 20 - blockTop);
    toolkit.drawShadowText(x, nameY, name);
    static constexpr const char* kLevelLabels[] = {"開発", "防衛", "研究"};
    const int levels[] = {territory.development, territory.defence, territory.research};
    for (int i = 0; i < 3; ++i) {
        toolkit.drawShadowText(x, top + 20 * i, kLevelLabels[i]);
        toolkit.drawNumber(0, x + 60, top + 20 * i, levels[i]);
    }
    toolkit.drawShadowText(x + 10, top + 60, "部隊");
    toolkit.drawNumber(x, 0, top + 60, armies);
    toolkit.drawShadowText(x, top + 80, kindLine);
    if (above) {
        canvas.line(x - 1, y - 1, x - 20, nameY, colours::kBlack);
        canvas.line(x - 20, nameY, x + w, nameY, colours::kBlack);
    } else {
        canvas.line(x, y + 40, x - 20, y + 60, colours::kBlack);
        canvas.line(x - 20, y + 60, x + w, y + 60, colours::kBlack);
    }
}

}  // namespace zk
