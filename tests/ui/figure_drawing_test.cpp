/*
 * Checks how walking figures, flag poles and territory tiles come out on the back buffer. For
 * figures, generals are equipped and prepared in a sprite set, the animation is stepped, one slot
 * is drawn at (300, 200) and single pixels are read back, by raw colour or through PartAt, which
 * names the sheet part. A slot must be prepared before it is stepped and drawn. Slots 0..2 face
 * left and 6..8 right, and the two sides run through their frames in opposite order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/image_file.h"
#include "support/test_game.h"
#include "ui/figure_fixture.h"
#include "ui/sprite_set.h"
#include "world/world.h"

namespace zk::testing {
namespace {

constexpr int kGeneral = 5;
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kFlagColour = Rgb(200, 30, 40);

class FigureDrawing : public ::testing::Test {
protected:
    // Slots 0..2 and 6..8 walk on foot, on a horse and on a dragon.
    void prepareWalkers(SpriteSet& set) {
        const int mounts[] = {0, kHorse, kDragon};
        for (int p = 0; p < 3; ++p) {
            world.generals.find(kGeneral + p)->maxHp = 50;
            world.generals.find(kGeneral + p)->equipment = {kSword, kShield, kArmour, 0, uint8_t(mounts[p])};
            set.prepareFigure(p, kGeneral + p);
            set.prepareFigure(p + 6, kGeneral + p);
        }
    }
    void animate(SpriteSet& set, int steps) {
        for (int i = 0; i < steps; ++i) set.animate();
    }

    // Declared first, as world and screen are references taken from its game and members are
    // initialised in order of declaration.
    TestGame test;
    World& world = test.game().world();
    Canvas& screen = test.game().backBuffer();
};

// A run of equal values: (value, how many steps it lasts).
std::vector<int> runs(std::initializer_list<std::pair<int, int>> list) {
    // {{0, 2}, {20, 1}} unrolls to 0, 0, 20, one entry per animation step.
    std::vector<int> values;
    for (auto [value, count] : list) values.insert(values.end(), count, value);
    return values;
}

TEST_F(FigureDrawing, TheWalkCyclesThroughEveryFrameAndStartsAgainAfter24Steps) {
    SpriteSet sprites(world, screen, MakeFigureSheets(), TerritoryTiles(Sprite()));
    prepareWalkers(sprites);
    // Frame x after each of 24 steps, by slot.
    const std::pair<int, std::vector<int>> walks[] = {
        {0, runs({{0, 4}, {20, 4}, {40, 4}, {60, 4}, {80, 4}, {100, 3}, {0, 1}})},
        {1, runs({{0, 6}, {40, 6}, {80, 6}, {120, 5}, {0, 1}})},
        {2, runs({{0, 6}, {60, 6}, {120, 6}, {180, 5}, {0, 1}})},
        {6, runs({{100, 4}, {80, 4}, {60, 4}, {40, 4}, {20, 4}, {0, 3}, {100, 1}})},
        {7, runs({{120, 6}, {80, 6}, {40, 6}, {0, 5}, {120, 1}})},
        {8, runs({{180, 6}, {120, 6}, {60, 6}, {0, 5}, {180, 1}})},
    };
    // Frames are read after a step, so the last entry is already back at the start: on foot 5 x 4
    // + 3 + 1 = 24, mounted 3 x 6 + 5 + 1 = 24. The second cycle must repeat the first, which
    // shows that the wrap leaves no offset behind.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<std::vector<int>> seen(SpriteSet::kSlotCount);
        for (int step = 0; step < SpriteSet::kAnimationCycle; ++step) {
            sprites.animate();
            for (int slot = 0; slot < SpriteSet::kSlotCount; ++slot) seen[slot].push_back(sprites.slot(slot).frameX);
        }
        for (const auto& [slot, expected] : walks)
            EXPECT_EQ(seen[slot], expected) << "slot " << slot << " cycle " << cycle;
        EXPECT_EQ(sprites.animationCounter(), 0);
    }
}

TEST_F(FigureDrawing, AFigureShowsItsCurrentFrameOnly) {
    constexpr int x = 300, y = 200;
    struct Case {
        const char* what;
        int slot, steps, px, py;
        const char* part;
    };
    // 9 steps on foot are past two runs of 4, so column 2; 7 on the horse are past one run of 6,
    // so frame 1. Facing right, the part lies one whole walk further along the sheet: slot 6
    // starts at frame x 100, column 5, and shows B11; slot 8 starts at 180, frame 3, and shows
    // D7r.
    const Case cases[] = {
        {"foot, first frame", 0, 0, x + 15, y + 15, "B0"},
        {"foot, third frame", 0, 9, x + 15, y + 15, "B2"},
        {"foot, no pixel of the next frame", 0, 0, x + 20, y + 25, "."},
        {"horse raised by 10", 1, 0, x + 5, y + 25, "V0"},
        {"horse, second frame", 1, 7, x + 5, y + 25, "V1"},
        {"dragon raised by 30", 2, 0, x + 5, y + 15, "D0r"},
        {"facing right starts on the last frame", 6, 0, x + 5, y + 15, "B11"},
        {"dragon facing right", 8, 0, x + 5, y + 15, "D7r"},
    };
    for (const Case& c : cases) {
        // A new set for each case, as the steps would otherwise add up from one case to the next.
        SpriteSet fresh(world, screen, MakeFigureSheets(), TerritoryTiles(Sprite()));
        prepareWalkers(fresh);
        animate(fresh, c.steps);
        screen.fill(0);
        fresh.drawFigure(c.slot, x, y);
        EXPECT_EQ(PartAt(screen, c.px, c.py), c.part) << c.what;
    }
}

// The flag pole by side, kind and frame, on a figure with nothing painted (so the whole pole
// shows): where it stands, where its foot is, and where the flag's lower tie sits.
TEST_F(FigureDrawing, TheFlagPoleFollowsTheBearersStep) {
    Canvas flag(20, 15);
    flag.fill(kFlagColour);
    std::filesystem::create_directories(test.game().scenarioDir() + "/Flag");
    // Must be on disk before loadPictures reads the scenario folder in the loop below; bearer.flag
    // names this file.
    ASSERT_TRUE(SavePictureFile(flag, test.game().scenarioDir() + "/Flag/Flag01.bmp"));

    constexpr int x = 300, y = 200;
    struct Case {
        int slot, mount, steps;
        int px, foot, tie;
    };
    const Case cases[] = {
        {0, 0, 0, x + 5, y + 30, y - 2},         {0, 0, 5, x + 5, y + 29, y - 3},
        {0, 0, 13, x + 5, y + 30, y - 2},        {0, kHorse, 0, x + 16, y + 19, y - 13},
        {0, kHorse, 13, x + 16, y + 20, y - 12}, {0, kDragon, 7, x + 16, y + 10, y - 31},
        {0, kDragon, 13, x + 16, y + 9, y - 23}, {6, 0, 0, x + 15, y + 30, y - 2},
        {6, 0, 5, x + 15, y + 29, y - 3},        {6, 0, 13, x + 15, y + 30, y - 2},
        {6, kHorse, 0, x + 24, y + 19, y - 13},  {6, kHorse, 13, x + 24, y + 20, y - 12},
        {6, kDragon, 0, x + 44, y + 10, y - 31}, {6, kDragon, 13, x + 44, y + 9, y - 23},
    };
    for (const Case& c : cases) {
        SpriteSet sprites(world, screen, FigureSheets{}, TerritoryTiles(Sprite()));
        General& bearer = *world.generals.find(kGeneral);
        bearer.maxHp = 50;
        bearer.equipment[kMount] = uint8_t(c.mount);
        bearer.flag = {'F', 'l', 'a', 'g', '0', '1', '.', 'b', 'm', 'p'};
        sprites.pictures().loadPictures(test.game().scenarioDir());
        sprites.prepareFigure(c.slot, kGeneral);
        animate(sprites, c.steps);
        // White, because the pole and its ties are drawn in 0 and could not be told from a black
        // ground.
        screen.fill(kWhite);
        sprites.drawFigure(c.slot, x, y, kGeneral);

        const bool left = c.slot < 6;
        const int away = left ? 1 : -1;
        const std::string what = "slot " + std::to_string(c.slot) + " mount " + std::to_string(c.mount) + " after " +
                                 std::to_string(c.steps);
        // The pole is 45 rows tall, in the first case from y - 14 to y + 30. ASSERT stops the test
        // at the first gap instead of reporting row after row.
        for (int py = c.foot - 44; py <= c.foot; ++py) ASSERT_EQ(screen.pixel(c.px, py), 0u) << what << " row " << py;
        EXPECT_EQ(screen.pixel(c.px, c.foot + 1), kWhite) << what;
        EXPECT_EQ(screen.pixel(c.px, c.foot - 45), kWhite) << what;
        EXPECT_EQ(screen.pixel(c.px + away, c.foot - 43), 0u) << what;
        EXPECT_EQ(screen.pixel(c.px + away, c.tie), 0u) << what;
        EXPECT_EQ(screen.pixel(c.px + away, c.tie + 1), kWhite) << what;
        // The flag is 20 x 15 and leaves one column for the ties: it spans px + 2 to px + 21, or
        // px - 21 to px - 2 facing right. Its rows run from foot - 45 to foot - 31, so its top
        // stands one row above the pole.
        const int flagX = left ? c.px + 2 : c.px - 21;
        EXPECT_EQ(screen.pixel(flagX, c.foot - 45), kFlagColour) << what;
        EXPECT_EQ(screen.pixel(flagX + 19, c.foot - 31), kFlagColour) << what;
        EXPECT_EQ(screen.pixel(flagX + 20, c.foot - 31), kWhite) << what;
        EXPECT_EQ(screen.pixel(flagX, c.foot - 30), kWhite) << what;
    }
}

TEST_F(FigureDrawing, AFlagBearerIsDrawnWithoutHandsAndHeadAndWithoutAFlagWhenHeHasNone) {
    SpriteSet sprites(world, screen, MakeFigureSheets(), TerritoryTiles(Sprite()));
    prepareWalkers(sprites);
    constexpr int x = 300, y = 200;
    screen.fill(0);
    sprites.drawFigure(0, x, y, kGeneral);
    EXPECT_EQ(PartAt(screen, x + 5, y + 15), "B0");  // the body, over the pole
    EXPECT_EQ(PartAt(screen, x + 2, y + 25), ".");   // no far hand
    EXPECT_EQ(PartAt(screen, x + 15, y + 2), ".");   // no head
    // This is where the flag's top-left corner sits for slot 0 on foot in the pole test: pole x +
    // 5 plus 2, foot y + 30 less 45.
    EXPECT_EQ(PartAt(screen, x + 7, y - 15), ".");   // no flag: he has none
}

TEST_F(FigureDrawing, TerritoryTilesComeFromTheirKindsRowAndTheOwnersColumn) {
    Canvas area(320, 120);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 8; ++column)
            area.fillRect(40 * column, 40 * row, 40, 40, Rgb(row + 1, column + 1, 9));
    area.setPixel(40 * 3, 40 * 1, 0);  // a transparent corner in the castle tile of column 3
    const TerritoryTiles tiles{Sprite(area)};
    const Colour background = Rgb(0, 0, 200);

    screen.fill(background);
    tiles.drawTile(screen, 50, 60, kCastle, 3);
    // Red is the row plus 1 and green the column plus 1, so 2 and 4 mean row 1, column 3. The tile
    // covers 50..89 by 60..99, which makes x = 90 and y = 100 the first pixels past it.
    EXPECT_EQ(screen.pixel(55, 65), Rgb(2, 4, 9));
    EXPECT_EQ(screen.pixel(89, 99), Rgb(2, 4, 9));
    EXPECT_EQ(screen.pixel(50, 60), background);
    EXPECT_EQ(screen.pixel(90, 65), background);
    EXPECT_EQ(screen.pixel(55, 100), background);

    tiles.drawTile(screen, 100, 60, kMilitaryFacility, 7);
    EXPECT_EQ(screen.pixel(110, 70), Rgb(3, 8, 9));

    // Out-of-range kinds and columns from a damaged save draw nothing.
    screen.fill(background);
    // Kinds 1..3 and columns 0..7 have a tile; the pairs take the value just outside at either
    // end.
    for (auto [kind, column] : {std::pair{0, 0}, {4, 0}, {1, -1}, {1, 8}}) tiles.drawTile(screen, 50, 60, kind, column);
    for (int i = 0; i < screen.width() * screen.height(); ++i) ASSERT_EQ(screen.pixels()[i], background);
}

}  // namespace
}  // namespace zk::testing
