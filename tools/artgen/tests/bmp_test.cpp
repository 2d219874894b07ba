#include "bmp.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

Image pattern(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 3) img.set(x, y, {uint8_t(40 * x), uint8_t(50 * y), uint8_t(7 * (x + y))});
    return img;
}

// Rows of an 8-bit BMP are padded to four bytes and stored bottom-up: widths either side of a
// multiple of four catch both.
TEST(Bmp, RoundTripKeepsEveryPixelAtAnyWidth) {
    for (const int width : {1, 3, 4, 5, 7}) {
        const Image img = pattern(width, 3);
        const auto bytes = encodeBmp(toPalette(img));
        const auto back = decodeBmp(bytes);
        ASSERT_TRUE(back) << width;
        ASSERT_EQ(back->width, width);
        ASSERT_EQ(back->height, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) EXPECT_EQ(back->at(x, y), img.at(x, y)) << width << " " << x << "," << y;
    }
}

TEST(Bmp, BlackIsTransparentAndNothingVisibleBecomesBlack) {
    Image img(4, 1);
    img.set(1, 0, opaque(kClear));  // the darkest visible colour a drawing can ask for
    img.set(2, 0, kInk);
    const PaletteImage pic = toPalette(img);
    EXPECT_EQ(pic.index[0], 0);
    EXPECT_EQ(pic.index[3], 0);
    EXPECT_NE(pic.index[1], 0);
    EXPECT_NE(pic.index[2], 0);
    for (size_t i = 1; i < pic.palette.size(); ++i) EXPECT_NE(pic.palette[i], kClear);
}

// A painting with thousands of colours must fit 256 palette slots and stay close to itself.
TEST(Bmp, ManyColoursReduceToAPaletteThatStaysClose) {
    Image img(256, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) img.set(x, y, {uint8_t(x), uint8_t(y * 4), uint8_t(255 - x)});
    const PaletteImage pic = toPalette(img, true);
    EXPECT_LE(pic.palette.size(), 256u);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 256; x += 13) {
            const Rgb a = img.at(x, y), b = pic.at(x, y);
            EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60) << x << "," << y;
            EXPECT_NE(pic.index[size_t(y) * 256 + x], 0);
        }
}

TEST(Bmp, RejectsWhatTheGameCouldNotRead) {
    auto bytes = encodeBmp(toPalette(pattern(5, 5)));
    auto truncated = bytes;
    truncated.resize(bytes.size() - 3);
    EXPECT_FALSE(decodeBmp(truncated));
    auto trueColour = bytes;
    trueColour[28] = 24;  // bits per pixel
    EXPECT_FALSE(decodeBmp(trueColour));
    auto compressed = bytes;
    compressed[30] = 1;  // run-length encoding
    EXPECT_FALSE(decodeBmp(compressed));
}

}  // namespace
}  // namespace artgen
