// The figure sheets are read by position: these tests hold the drawings to the layout the
// battle's figure painter relies on.
#include "sheets.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// Where a cell has visible pixels, as a string of '#' and '.', optionally mirrored.
std::string silhouette(const Image& sheet, int x0, int y0, int w, int h, bool mirror = false) {
    std::string s;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = 0; x < w; ++x) s += sheet.visible(x0 + (mirror ? w - 1 - x : x), y) ? '#' : '.';
        s += '\n';
    }
    return s;
}

struct Strip {
    const char* what;
    int leftX, rightX, y, w, h, frames;
};

// Facing right is facing left mirrored, with the frames in the order the animation shows
// them (it runs facing-right strips from the last frame to the first).
TEST(Sheets, RightFacingStripsMirrorTheLeftFacingOnesInAnimationOrder) {
    const Image body = drawBodySheet(), vehicle = drawVehicleSheet();
    std::vector<Strip> strips;
    for (int row = 0; row < 12; ++row) {
        strips.push_back({"foot", 0, 120, row * 30, 20, 30, 6});
        strips.push_back({"rider", 240, 320, row * 30, 20, 30, 4});
    }
    for (int horse = 0; horse < 6; ++horse) strips.push_back({"horse", 0, 160, horse * 40, 40, 40, 4});
    for (int dragon = 0; dragon < 6; ++dragon) {
        const int x = dragon < 3 ? 320 : 800, y = 120 * (dragon % 3);
        strips.push_back({"dragon rear", x, x + 240, y, 60, 60, 4});
        strips.push_back({"dragon front", x, x + 240, y + 60, 60, 60, 4});
    }
    for (const Strip& s : strips) {
        const Image& sheet = s.w == 20 ? body : vehicle;
        for (int k = 0; k < s.frames; ++k)
            EXPECT_EQ(silhouette(sheet, s.rightX + s.w * k, s.y, s.w, s.h, true),
                      silhouette(sheet, s.leftX + s.w * (s.frames - 1 - k), s.y, s.w, s.h))
                << s.what << " at y " << s.y << " frame " << k;
    }
}

// Hand poses facing right are the facing-left ones mirrored in reverse column order.
TEST(Sheets, HandPosesFacingRightMirrorThoseFacingLeft) {
    const Image hand = drawHandSheet();
    for (int y = 30; y <= 120; y += 30)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(silhouette(hand, 70 - 10 * c, y, 10, 30, true), silhouette(hand, 10 * c, y, 10, 30))
                << "row " << y << " column " << c;
}

// A general's head is painted over a soldier's helmet or hood; none of the headgear may show
// round it, in any outfit, frame or sex.
TEST(Sheets, GeneralsHeadsHideEveryHelmetAndHood) {
    const Image body = drawBodySheet();
    for (const int head : {300, 330})
        for (int row = 0; row < 10; ++row)
            for (int cell = 0; cell < 20; ++cell) {
                const int x0 = cell * 20;
                // Above the shoulders, even in the frames where the body steps up a pixel.
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 20; ++x) {
                        if (!body.visible(x0 + x, row * 30 + y)) continue;
                        EXPECT_TRUE(body.visible(x0 + x, head + y))
                            << "outfit row " << row << " cell " << cell << " pixel " << x << "," << y << " under head "
                            << head;
                    }
            }
}

// The near hand's weapon is painted before the body, whose fist then closes over the grip:
// the grip must pass through the fist. A far hand brings its own fist.
TEST(Sheets, WeaponsPassThroughTheHandThatHoldsThem) {
    const Image hand = drawHandSheet();
    for (int y = 30; y <= 90; y += 30)
        for (const int column : {20, 30}) {
            int inFist = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) inFist += hand.visible(column + kNearHand.x + i, y + kNearHand.y + j);
            EXPECT_GT(inFist, 0) << "row " << y << " column " << column;
        }
    for (int y = 30; y <= 90; y += 30)
        for (const auto& [column, spot] : {std::pair{0, kFarHandA}, std::pair{10, kFarHandB}})
            EXPECT_TRUE(hand.visible(column + spot.x, y + spot.y));
}

}  // namespace
}  // namespace artgen
