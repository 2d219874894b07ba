// The preview is how the figure sheets are judged by eye, so it must put every part where the
// battle's figure painter does.
#include <gtest/gtest.h>

#include <array>

#include "preview.h"
#include "shapes.h"

namespace artgen {
namespace {

// Body frame number n of the first body row: its own colour, on rows 10..19 of the frame only.
Rgb frameColour(int n) { return {uint8_t(100 + n), 1, 1}; }

TEST(Preview, RidersSitWhereTheBattlePutsThem) {
    Sheets sheets{Image(80, 210), Image(400, 360), Image(1280, 360)};
    for (int n = 0; n < 20; ++n) fillRect(sheets.body, 20 * n, 10, 20, 10, frameColour(n));
    struct Case {
        const char* what;
        int mount;
        bool left;
        std::array<int, 4> x, dy;
        int firstFrame;  // of the rider strip in the body row
    };
    const Case cases[] = {
        {"horse facing left", 1, true, {12, 52, 92, 132}, {0, 0, 1, 1}, 12},
        {"horse facing right", 4, false, {8, 48, 88, 128}, {1, 1, 0, 0}, 16},
        {"dragon facing left", 7, true, {12, 72, 132, 192}, {12, 12, 11, 11}, 12},
        {"dragon facing right", 12, false, {28, 88, 148, 208}, {12, 12, 13, 13}, 16},
    };
    for (const Case& c : cases) {
        const Image figure = composeFigure(sheets, {0, 0, 0, c.mount, 0}, c.left);
        for (int k = 0; k < 4; ++k)
            for (const int half : {0, 60}) {
                const int top = half + c.dy[size_t(k)] + 10;
                EXPECT_EQ(figure.at(c.x[size_t(k)], top), frameColour(c.firstFrame + k)) << c.what << " frame " << k << " half " << half;
                EXPECT_EQ(figure.at(c.x[size_t(k)] + 19, top + 9), frameColour(c.firstFrame + k)) << c.what << " frame " << k;
                EXPECT_FALSE(figure.visible(c.x[size_t(k)], top - 1)) << c.what << " frame " << k << " half " << half;
            }
    }
}

}  // namespace
}  // namespace artgen
