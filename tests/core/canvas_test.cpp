#include "core/canvas.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// A 30 x 12 picture of runs of every length, black between them, one row all black and one
// with no black at all; the rows differ so that a shifted copy shows.
Canvas Speckled() {
    Canvas picture(30, 12);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool opaque = y == 5 || (y != 3 && (x * 7 + y * 3) % (2 + y % 4) != 0);
            picture.setPixel(x, y, opaque ? Rgb(10 + x, 20 + y, 200) : 0);
        }
    }
    return picture;
}

struct Placement {
    const char* what;
    int sx, sy, w, h, dx, dy;
};

// Copying the opaque runs draws what testing every pixel draws, wherever the copy is clipped.
TEST(OpaqueSpans, DrawExactlyWhatATransparentCopyDraws) {
    const Canvas picture = Speckled();
    const OpaqueSpans spans(picture);
    const Placement placements[] = {
        {"whole picture", 0, 0, 30, 12, 5, 5},
        {"a frame inside it", 7, 2, 11, 8, 20, 3},
        {"cut by the left edge", 0, 0, 30, 12, -9, 4},
        {"cut by the top edge", 4, 0, 20, 12, 3, -5},
        {"cut by the right and bottom edges", 0, 0, 30, 12, 28, 12},
        {"starting left of the picture", -3, -2, 12, 6, 6, 6},
        {"running past the picture", 20, 6, 40, 40, 0, 0},
        {"entirely off the target", 0, 0, 30, 12, 50, 2},
    };
    for (const Placement& p : placements) {
        Canvas expected(40, 20);
        expected.fill(Rgb(1, 2, 3));
        Canvas drawn = expected;
        expected.copyTransparent(picture, p.sx, p.sy, p.w, p.h, p.dx, p.dy);
        drawn.copySpans(picture, spans, p.sx, p.sy, p.w, p.h, p.dx, p.dy);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << p.what << " at " << x << "," << y;
    }
}

// A copy of every width moves exactly its pixels, short ones moved in blocks, wide ones at
// once, and whole rows of pictures of one width in a single run.
TEST(Canvas, CopiesEveryWidthPixelForPixel) {
    Canvas picture(90, 5);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, Rgb(x, y, 7));
    for (const int targetWidth : {100, 90}) {
        for (int w = 0; w <= 90; ++w) {
            Canvas drawn(targetWidth, 7);
            drawn.fill(Rgb(1, 2, 3));
            const int sx = w == 90 ? 0 : 90 - w, dx = targetWidth - w;
            drawn.copyFrom(picture, sx, 1, w, 3, dx, 2);
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const bool inside = x >= dx && y >= 2 && y < 5;
                    ASSERT_EQ(drawn.pixel(x, y), inside ? picture.pixel(x - dx + sx, y - 1) : Rgb(1, 2, 3))
                        << "width " << w << " into " << targetWidth << " at " << x << "," << y;
                }
            }
        }
    }
}

// Darkening halves each channel of exactly the area's pixels, whatever its width.
TEST(Canvas, DarkensEveryWidthPixelForPixel) {
    Canvas ground(20, 3);
    for (int x = 0; x < ground.width(); ++x) ground.fillRect(x, 0, 1, 3, Rgb(255 - x, 3 * x + 1, 129));
    for (int w = 0; w <= 13; ++w) {
        Canvas drawn = ground;
        drawn.darkenRect(20 - w - 1, 1, w, 1);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const Colour c = ground.pixel(x, y);
                const bool inside = y == 1 && x >= 20 - w - 1 && x < 19;
                const Colour halved = Rgb((c >> 16) / 2, (c >> 8 & 0xFF) / 2, (c & 0xFF) / 2);
                ASSERT_EQ(drawn.pixel(x, y), inside ? halved : c) << "width " << w << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace zk
