#include "ui/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zk::testing {
namespace {

int shown(const Canvas& c, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = c.width();
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = x0; x < x1; ++x) n += c.pixel(x, y) != 0;
    return n;
}

// The battle steps through its spell, chant and siege-weapon pictures one cell per frame,
// taking cell n from x = n x the cell width. Every cell it reads must hold something to show,
// with one exception: インフェルノ bursts for five cells, but its picture is 768 pixels wide.
TEST(EffectPictures, EveryCellTheBattleStepsThroughShows) {
    struct Animation {
        const char* name;
        int width, height;  // of the picture
        int cellW, cellH, cellsRead;
    };
    const Animation animations[] = {
        {"Recite", 1152, 96, 96, 96, 12},   {"Magic25", 288, 96, 96, 96, 3},     {"Magic27", 240, 60, 60, 60, 4},
        {"Weapon01", 200, 30, 100, 30, 2},  {"Weapon02", 300, 200, 100, 100, 3}, {"Weapon03", 300, 200, 100, 100, 3},
        {"Magic04", 768, 192, 192, 192, 4}, {"Magic05", 960, 192, 192, 192, 4},  {"Magic06", 768, 192, 192, 192, 5},
        {"Magic07", 960, 192, 192, 192, 5}, {"Magic08", 960, 192, 192, 192, 5},  {"Magic09", 1152, 192, 192, 192, 6},
        {"Magic10", 960, 192, 192, 192, 5}, {"Magic11", 1152, 192, 192, 192, 6}, {"Magic12", 1152, 192, 192, 192, 6},
        {"Magic13", 768, 192, 192, 192, 4}, {"Magic14", 1152, 192, 192, 192, 6}, {"Magic15", 1152, 192, 192, 192, 6},
        {"Magic16", 960, 192, 192, 192, 5}, {"Magic17", 960, 192, 192, 192, 5},  {"Magic18", 960, 192, 192, 192, 5},
        {"Magic19", 960, 192, 192, 192, 5}, {"Magic20", 960, 192, 192, 192, 5},  {"Magic21", 960, 192, 192, 192, 5},
        {"Magic22", 960, 192, 192, 192, 5}, {"Magic23", 1152, 192, 192, 192, 6}, {"Magic24", 1152, 192, 192, 192, 6},
        {"Magic26", 768, 192, 192, 192, 4},
    };
    std::string pastTheEdge;
    for (const Animation& a : animations) {
        const Sprite sprite = Sprite::FromEmbedded(a.name);
        EXPECT_EQ(sprite.width(), a.width) << a.name;
        EXPECT_EQ(sprite.height(), a.height) << a.name;
        for (int n = 0; n < a.cellsRead; ++n) {
            if ((n + 1) * a.cellW > a.width) {
                pastTheEdge += std::string(a.name) + " cell " + std::to_string(n) + ";";
                continue;
            }
            Canvas cell(a.cellW, a.cellH);
            cell.fill(0);
            sprite.draw(cell, 0, 0, a.cellW, a.cellH, n * a.cellW, 0);
            EXPECT_GT(shown(cell), 0) << a.name << " cell " << n;
        }
    }
    EXPECT_EQ(pastTheEdge, "Magic06 cell 4;");
}

// A cell read past the right edge of its picture (the fifth burst cell of インフェルノ) shows
// nothing and leaves the field as it was.
TEST(EffectPictures, ACellPastThePicturesEdgeDrawsNothing) {
    const Sprite inferno = Sprite::FromEmbedded("Magic06");
    ASSERT_EQ(inferno.width(), 768);
    Canvas field(640, 480);
    field.fill(Rgb(10, 20, 30));
    inferno.draw(field, 224, 150, 192, 192, 4 * 192, 0);
    EXPECT_EQ(shown(field), 640 * 480);
    for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(field.pixels()[i], Rgb(10, 20, 30));
}

// The beam of ヴァリウス grows 40 pixels a frame leftwards from the caster, reading the picture
// from 640 - width; once it is longer than its 640-pixel picture, only the picture shows.
TEST(EffectPictures, TheBeamGrowsFromTheCasterAndStopsAtItsPicturesLength) {
    const Sprite beam = Sprite::FromEmbedded("Magic01");
    ASSERT_EQ(beam.width(), 640);
    ASSERT_EQ(beam.height(), 48);
    constexpr int casterX = 900;
    for (int length = 40; length <= 960; length += 40) {
        Canvas field(1000, 100);
        field.fill(0);
        beam.draw(field, casterX - length, 16, length, 48, 640 - length, 0);
        const int reach = std::min(length, 640);
        EXPECT_EQ(shown(field, 0, casterX - reach), 0) << length;
        EXPECT_EQ(shown(field, casterX, 1000), 0) << length;
        EXPECT_GT(shown(field, casterX - reach, casterX - reach + 40), 0) << length;
    }
}

}  // namespace
}  // namespace zk::testing
