/*
 * Checks which territories are named on the world map in each label mode, where the name and its
 * underline are drawn, and when a click on a tile chooses the battle territory. The fixture tests
 * run ShowLabels as the screen of a small map made by hand and read back the recorded texts, the
 * recorded buttons and the pixels. The last test calls TerritoryLabels directly on a World filled
 * from the template of stage 1, with no game or screen.
 */
#include "screens/territory_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/test_game.h"
#include "support/ui_driver.h"
#include "world/record_text.h"
#include "world/stage_template.h"
#include "world/world.h"

namespace zk {
namespace {

using testing::TestGame;
using testing::TextAt;

// A colour other than the underline's black, so a pixel test can tell drawn from untouched.
constexpr Colour kGround = Rgb(40, 120, 40);

// x and y are the top left corner of the territory's 40 by 40 tile; its name is drawn 40 pixels
// below that corner.
struct Place {
    int territory;
    const char* name;
    int x;
    int y;
};
// Territory 1 borders 2, 4 and 5; the tiles of 2 and 4 overlap at (320..339, 220..239).
constexpr Place kPlaces[] = {{1, "王都", 100, 100},
                             {2, "北の砦", 300, 200},
                             {3, "湖畔", 400, 300},
                             {4, "東の町", 320, 220},
                             {5, "西の村", 500, 50}};

// A map of five territories, the current one 1 and the battle territory 3, with ShowLabels
// of the chosen mode as the screen.
class TerritoryLabelsTest : public ::testing::Test {
protected:
    TerritoryLabelsTest() {
        World& world = t.game().world();
        for (const Place& place : kPlaces) {
            Territory& r = *world.territories.find(place.territory);
            SetText(r.name, place.name);
            r.mapX = place.x;
            r.mapY = place.y;
        }
        // adjacent is indexed by territory number minus one, and each border is entered from both
        // sides: for neighbour 4, territory 1 gets adjacent[3] and territory 4 gets adjacent[0].
        for (const int neighbour : {2, 4, 5}) {
            world.territories.find(1)->adjacent[static_cast<size_t>(neighbour - 1)] = 1;
            world.territories.find(neighbour)->adjacent[0] = 1;
        }
        world.campaign.currentTerritory = 1;
        world.campaign.battleTerritory = 3;
        // The whole buffer is repainted first, so no label of an earlier frame or mode is left
        // behind. picked is overwritten on each frame, so a choice can be read only until the next
        // one.
        t.showScreen([this] {
            t.game().backBuffer().fill(kGround);
            picked = ShowLabels(t.game().screens(), static_cast<LabelMode>(mode));
        });
    }

    // The territories whose name was recorded at its expected place, in the order of kPlaces and
    // so by rising number.
    std::vector<int> labelled() {
        std::vector<int> shown;
        for (const Place& place : kPlaces)
            if (TextAt(t, place.x, place.y + 40) == place.name) shown.push_back(place.territory);
        return shown;
    }

    TestGame t;
    // Read on each frame, so a test changes the mode by setting this and running a frame.
    int mode = 1;
    // Starts at -1 so that a 0, meaning nothing was picked, shows that ShowLabels has run.
    int picked = -1;
};

TEST_F(TerritoryLabelsTest, EachModeLabelsItsTerritoriesAndOnlyModeOneOffersTheirTiles) {
    // Mode 1 names the neighbours of territory 1, mode 3 the current and the battle territory,
    // mode 4 the battle territory alone; 0 and 2 name nothing.
    const struct {
        int mode;
        std::vector<int> labelled;
    } cases[] = {{1, {2, 4, 5}}, {3, {1, 3}}, {4, {3}}, {0, {}}, {2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        mode = c.mode;
        t.runFrames();
        EXPECT_EQ(labelled(), c.labelled);
        EXPECT_EQ(t.game().uiRecord().texts.size(), c.labelled.size()) << "nothing but the names";
        std::vector<int> offered;
        for (const RecordedButton& button : t.game().uiRecord().buttons) {
            EXPECT_EQ(button.label, "");
            EXPECT_EQ(button.w, 40);
            EXPECT_EQ(button.h, 40);
            EXPECT_EQ(button.layer, 2);
            for (const Place& place : kPlaces)
                if (button.x == place.x && button.y == place.y) offered.push_back(place.territory);
        }
        EXPECT_EQ(offered, c.mode == 1 ? c.labelled : std::vector<int>{});
        EXPECT_EQ(picked, 0);
    }
}

TEST_F(TerritoryLabelsTest, ANameIsUnderlinedFromTheTileCornerDownLeftAndBackUnderIt) {
    mode = 4;
    t.runFrames();
    const Canvas& screen = t.game().backBuffer();
    const int x = 400, y = 340;  // the name's corner; "湖畔" is 32 pixels wide
    // Territory 3 has its tile at (400, 300), so the name starts at y 340. The line runs 20 pixels
    // down and left to (380, 360), then right to x 432, which is 400 plus the name's width of 32.
    const std::pair<int, int> line[] = {{400, 340}, {390, 350}, {380, 360}, {395, 360}, {432, 360}};
    for (const auto& [px, py] : line) EXPECT_EQ(screen.pixel(px, py), colours::kBlack) << px << ", " << py;
    EXPECT_EQ(screen.pixel(x + 33, y + 20), kGround) << "the line ends under the name";
    EXPECT_EQ(screen.pixel(x - 21, y + 20), kGround);
    EXPECT_EQ(screen.pixel(x - 20, y + 19), kGround);
}

TEST_F(TerritoryLabelsTest, AClickOnAnOfferedTileMakesItTheBattleTerritory) {
    t.game().menuLayer().value = Layer::Panel;
    t.runFrames();
    // Inside the tile of territory 5, which covers (500..539, 50..89).
    t.clickAt(520, 70);
    EXPECT_EQ(picked, 5);
    EXPECT_EQ(t.game().world().campaign.battleTerritory, 5);

    // Where two tiles overlap the lower number is taken, and the labels after it wait.
    t.clickAt(330, 230);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(labelled(), std::vector<int>{2});

    t.game().menuLayer().value = Layer::Screen;  // a panel over the map: the tiles do not react
    t.clickAt(520, 70);
    // The click picks nothing in this frame, and the battle territory keeps the 2 chosen before.
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(t.game().world().campaign.battleTerritory, 2);
}

TEST(TerritoryLabels, ForEachMode) {
    World world;
    const StageTemplate& stage = StageTemplateFor(1);
    for (int t = 1; t <= 10; ++t) {
        Territory& r = *world.territories.find(t);
        const StageTerritory& s = stage[static_cast<size_t>(t - 1)];
        SetText(r.name, s.name);
        r.mapX = s.mapX;
        r.mapY = s.mapY;
        // The template's adjacency is copied as it stands, so the neighbours expected below are
        // those of the real stage.
        for (int j = 0; j < 10; ++j) r.adjacent[static_cast<size_t>(j)] = s.adjacent[static_cast<size_t>(j)];
    }
    world.campaign.currentTerritory = 4;  // borders 2, 3, 7 and 8
    world.campaign.battleTerritory = 8;

    const std::vector<TerritoryLabel> neighbours = TerritoryLabels(world, LabelMode::Neighbours);
    std::vector<int> picked;
    for (const TerritoryLabel& l : neighbours) {
        picked.push_back(l.territory);
        EXPECT_TRUE(l.pickable);
    }
    // Territory 8 is listed as a neighbour although it is also the battle territory.
    EXPECT_EQ(picked, (std::vector<int>{2, 3, 7, 8}));

    const TerritoryLabel& harmonia = neighbours.back();
    EXPECT_EQ(std::string(harmonia.name), "ハルモニア");
    EXPECT_EQ(harmonia.tile, (MapPoint{430, 280}));
    EXPECT_EQ(harmonia.text, (MapPoint{430, 320}));
    // The same shape as on the screen: 20 down and left from (430, 320), then right to 430 plus
    // the name's width, five full-width characters of 16 pixels, or 80.
    EXPECT_EQ(harmonia.underline, (std::array<MapPoint, 3>{{{430, 320}, {410, 340}, {430 + 80, 340}}}));

    const std::vector<TerritoryLabel> both = TerritoryLabels(world, LabelMode::Engagement);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].territory, 4);
    EXPECT_EQ(both[1].territory, 8);
    EXPECT_FALSE(both[0].pickable);
    ASSERT_EQ(TerritoryLabels(world, LabelMode::BattleTerritory).size(), 1u);
    EXPECT_EQ(TerritoryLabels(world, LabelMode::BattleTerritory)[0].territory, 8);
    EXPECT_TRUE(TerritoryLabels(world, LabelMode::None).empty());
}

}  // namespace
}  // namespace zk
