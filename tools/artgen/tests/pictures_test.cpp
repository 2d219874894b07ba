#include "pictures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art.h"
#include "bmp.h"
#include "glyphs.h"
#include "manifest.h"
#include "png.h"
#include "verify.h"

namespace artgen {
namespace {

// The sizes the game's code relies on, written out independently of the manifest.
TEST(Manifest, ResourceSizesAreTheGamesOwn) {
    const std::map<std::string, std::pair<int, int>> sizes{
        {"Icon", {32, 32}},       {"Title", {640, 240}},    {"Area", {320, 120}},     {"Frame1", {640, 20}},
        {"Frame2", {20, 480}},    {"Frame3", {20, 480}},    {"Frame4", {640, 20}},    {"Hand", {80, 210}},
        {"Body", {400, 360}},     {"Vehicle", {1280, 360}}, {"Magic01", {640, 48}},   {"Magic02", {48, 48}},
        {"Magic03", {48, 48}},    {"Magic04", {768, 192}},  {"Magic05", {960, 192}},  {"Magic06", {768, 192}},
        {"Magic07", {960, 192}},  {"Magic08", {960, 192}},  {"Magic09", {1152, 192}}, {"Magic10", {960, 192}},
        {"Magic11", {1152, 192}}, {"Magic12", {1152, 192}}, {"Magic13", {768, 192}},  {"Magic14", {1152, 192}},
        {"Magic15", {1152, 192}}, {"Magic16", {960, 192}},  {"Magic17", {960, 192}},  {"Magic18", {960, 192}},
        {"Magic19", {960, 192}},  {"Magic20", {960, 192}},  {"Magic21", {960, 192}},  {"Magic22", {960, 192}},
        {"Magic23", {1152, 192}}, {"Magic24", {1152, 192}}, {"Magic25", {288, 96}},   {"Magic26", {768, 192}},
        {"Magic27", {240, 60}},   {"Recite", {1152, 96}},   {"Weapon01", {200, 30}},  {"Weapon02", {300, 200}},
        {"Weapon03", {300, 200}},
    };
    const std::vector<PictureSpec> specs = resourcePictures();
    EXPECT_EQ(specs.size(), sizes.size());
    for (const PictureSpec& spec : specs) {
        ASSERT_TRUE(sizes.count(spec.name)) << spec.name;
        EXPECT_EQ(std::pair(spec.width, spec.height), sizes.at(spec.name)) << spec.name;
    }
}

// Every build must draw the same bytes, or the game's pictures would change under the player.
TEST(Pictures, DrawingTwiceGivesTheSameBytes) {
    const Glyphs none = Glyphs::load("", U"");
    for (const PictureSpec& spec : resourcePictures()) {
        if (spec.name != "Body" && spec.name != "Magic11") continue;
        EXPECT_EQ(encodeBmp(toPalette(drawResource(spec, none))), encodeBmp(toPalette(drawResource(spec, none))))
            << spec.name;
    }
    const PictureSpec map = backgroundPictures()[2];
    EXPECT_EQ(encodeBmp(toPalette(drawBackground(map), true)), encodeBmp(toPalette(drawBackground(map), true)));
}

// Faces differ by race and sex: no two of them may come out the same.
TEST(Pictures, EveryFaceIsItsOwn) {
    std::set<std::vector<uint8_t>> faces;
    for (const FaceSpec& face : faceFiles()) {
        EXPECT_LE(face.file.size() - 4, kMaxBaseName) << face.file;
        faces.insert(encodeBmp(toPalette(drawFace(face))));
    }
    EXPECT_EQ(faces.size(), faceFiles().size());
}

// Figures stand on the battlefield from the highest row line (75) down, mounted ones reaching
// up to 30 pixels above it: the lake lies beyond, and no water lies where an army stands.
TEST(Pictures, TheLakeBattlefieldKeepsItsWaterBeyondTheField) {
    const Image lake = drawBattlefield(4);
    const auto watery = [](Rgb c) { return c.b > c.g && c.b > c.r + 30; };
    int beyond = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (!watery(lake.at(x, y))) continue;
            if (y >= 70) ADD_FAILURE() << "water at " << x << ", " << y;
            if (y >= 70) return;
            beyond += y > 44;  // below the sky
        }
    }
    EXPECT_GT(beyond, 640 * 8) << "the lake is still there, beyond the field";
}

// A player who cannot tell the owner colours apart still tells the factions apart: seen in
// shades of grey alone, every owner column of the map tiles differs from every other in a
// clear patch of pixels.
TEST(Pictures, MapTilesOfEveryOwnerDifferInLightAndDarkAlone) {
    const Image area = drawAreaTiles();
    auto grey = [&](int x, int y) {
        const Rgb c = area.at(x, y);
        return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    };
    for (int kind = 0; kind < 3; ++kind) {
        for (int a = 0; a < 8; ++a) {
            for (int b = a + 1; b < 8; ++b) {
                int differing = 0;
                for (int y = 40 * kind; y < 40 * kind + 40; ++y)
                    for (int x = 0; x < 40; ++x) differing += std::abs(grey(40 * a + x, y) - grey(40 * b + x, y)) > 60;
                EXPECT_GE(differing, 12) << "kind row " << kind << ", owners " << a << " and " << b;
            }
        }
    }
}

}  // namespace
}  // namespace artgen

namespace artgen {
namespace {

// The desktop's icons: the whole shield fits each size, with clear corners around it for the
// desktop's background, and the PNG carries the size and the transparency.
TEST(DesktopIcon, EverySizeHoldsTheShieldOnAClearGround) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const Image icon = drawIcon(size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        const int last = size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_FALSE(icon.visible(x, y)) << size << " corner " << x << "," << y;
        EXPECT_TRUE(icon.visible(size / 2, size / 2)) << size;
        // Nothing cut off at the edges: the shield's outline stays inside the picture.
        for (int i = 0; i < size; ++i)
            EXPECT_FALSE(icon.visible(i, 0) || icon.visible(i, last) || icon.visible(0, i) || icon.visible(last, i))
                << size;

        const std::vector<uint8_t> png = encodePng(icon);
        const std::optional<PngSize> found = pngSize(png);
        ASSERT_TRUE(found) << size;
        EXPECT_EQ(found->width, size);
        EXPECT_EQ(found->height, size);
    }
}

}  // namespace
}  // namespace artgen
