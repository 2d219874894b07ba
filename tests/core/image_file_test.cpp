#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/image_file.h"

namespace zk {
namespace {

void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A two-colour BMP of w x h; with headerOnly, only its headers and palette, as the start of
// a huge file looks.
std::string oneBitBmp(int w, int h, bool headerOnly) {
    const uint32_t rowBytes = (static_cast<uint32_t>(w) + 31) / 32 * 4;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(h);
    std::string s = "BM";
    put32(s, 62 + pixelBytes);
    put32(s, 0);
    put32(s, 62);
    put32(s, 40);
    put32(s, static_cast<uint32_t>(w));
    put32(s, static_cast<uint32_t>(h));
    s += std::string("\x01\x00\x01\x00", 4);  // one plane, one bit per pixel
    for (const uint32_t v : {0u, pixelBytes, 2835u, 2835u, 2u, 0u}) put32(s, v);
    put32(s, 0x000000);
    put32(s, 0xFFFFFF);
    if (!headerOnly) s.append(pixelBytes, '\xFF');
    return s;
}

TEST(PictureFile, SizesBeyond4096AreRefusedFromTheHeader) {
    const std::string path = ::testing::TempDir() + "/zk-size.img";
    const struct {
        int w, h;
        bool headerOnly;
        bool loads;
    } cases[] = {
        {16384, 16384, true, false},  // 32 MB of pixels, never read
        {4097, 1, false, false},
        {1, 4097, false, false},
        {4096, 2, false, true},
        {2, 4096, false, true},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << oneBitBmp(c.w, c.h, c.headerOnly);
        Canvas picture(1, 1);
        EXPECT_EQ(LoadPictureFile(path, picture), c.loads) << c.w << " x " << c.h;
        EXPECT_EQ(picture.width(), c.loads ? c.w : 1);
        if (c.loads) {
            EXPECT_EQ(picture.pixel(c.w - 1, c.h - 1), Rgb(255, 255, 255));
        }
    }
    std::filesystem::remove(path);
}

// A PNG whose image data claims more bytes than the file holds, as the fuzzer found one: 79
// bytes that asked the decoder for 1.3 GB. The checking build caps single allocations, so
// there a decoder that trusted the claim would stop the test.
TEST(PictureFile, APngChunkLongerThanTheFileIsRefusedBeforeAnyRoomIsTaken) {
    const std::string path = ::testing::TempDir() + "/zk-chunk.png";
    Canvas small(3, 2);
    small.fill(Rgb(10, 200, 30));
    ASSERT_TRUE(SavePictureFile(small, path));
    std::ifstream in(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);

    Canvas picture(1, 1);
    ASSERT_TRUE(LoadPictureMemory(reinterpret_cast<const unsigned char*>(png.data()), png.size(), picture));
    EXPECT_EQ(picture.pixel(2, 1), Rgb(10, 200, 30));
    for (const uint32_t claimed : {1325400086u, 0x7FFFFFFFu, 0xFFFFFFFFu, uint32_t(png.size())}) {
        std::string lying = png;
        for (int i = 0; i < 4; ++i) lying[idat - 4 + i] = static_cast<char>(claimed >> (24 - 8 * i) & 0xFF);
        Canvas refused(1, 1);
        EXPECT_FALSE(LoadPictureMemory(reinterpret_cast<const unsigned char*>(lying.data()), lying.size(), refused))
            << claimed;
        EXPECT_EQ(refused.width(), 1);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace zk
