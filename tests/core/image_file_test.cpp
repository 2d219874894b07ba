#include "core/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
        {4097, 1, false, false},     {1, 4097, false, false}, {4096, 2, false, true}, {2, 4096, false, true},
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

// The signature and the header chunk of a 3 x 2 PNG of 8-bit colour, with its check sum.
constexpr char kHeaderOf3x2[] = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x03\0\0\0\x02\x08\x02\0\0\0\x12\x16\xF1M";

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Loads(const std::string& png) {
    Canvas picture(1, 1);
    const bool loaded = LoadPictureMemory(reinterpret_cast<const unsigned char*>(png.data()), png.size(), picture);
    EXPECT_EQ(picture.width(), loaded ? 3 : 1) << "a refused picture leaves the canvas alone";
    return loaded;
}

// A PNG whose image data claims more bytes than the file holds, as the fuzzer found them:
// 79 bytes that asked the decoder for 1.3 GB, and 43 that end inside a chunk's length and
// type and asked for 1.8 GB. The checking build caps single allocations, so there a decoder
// that trusted the claim would stop the test.
TEST(PictureFile, APngChunkLongerThanTheFileIsRefusedBeforeAnyRoomIsTaken) {
    const std::string path = ::testing::TempDir() + "/zk-chunk.png";
    Canvas small(3, 2);
    small.fill(Rgb(10, 200, 30));
    ASSERT_TRUE(SavePictureFile(small, path));
    const std::string png = Bytes(path);
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);

    Canvas picture(1, 1);
    ASSERT_TRUE(LoadPictureMemory(reinterpret_cast<const unsigned char*>(png.data()), png.size(), picture));
    EXPECT_EQ(picture.pixel(2, 1), Rgb(10, 200, 30));
    std::vector<std::string> lyingFiles;
    for (const uint32_t claimed : {1325400086u, 0x7FFFFFFFu, 0xFFFFFFFFu, uint32_t(png.size())}) {
        std::string lying = png;
        for (int i = 0; i < 4; ++i) lying[idat - 4 + i] = static_cast<char>(claimed >> (24 - 8 * i) & 0xFF);
        lyingFiles.push_back(lying);
    }
    lyingFiles.push_back(std::string(kHeaderOf3x2, sizeof kHeaderOf3x2 - 1) + std::string("l\0\0\x16IDAT`\x82", 10));
    for (const std::string& lying : lyingFiles) {
        Canvas refused(1, 1);
        EXPECT_FALSE(LoadPictureMemory(reinterpret_cast<const unsigned char*>(lying.data()), lying.size(), refused))
            << lying.size() << " bytes";
        EXPECT_EQ(refused.width(), 1);
    }
    std::filesystem::remove(path);
}

// A 3 x 2 PNG whose image data chunk is empty, 57 bytes: the decoder copies the chunk's nothing
// into room it has not set aside yet, a null pointer the copy must not get, which stopped the
// checking build. Found by the fuzzer with a wrong check sum, and made again with every check
// sum right; the decoder reads none, so both must be refused by what they hold. An empty
// chunk after one with data finds the room made and does no harm.
TEST(PictureFile, AnEmptyImageDataChunkBeforeAnyDataIsRefused) {
    const std::string header(kHeaderOf3x2, sizeof kHeaderOf3x2 - 1);
    const std::string end("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    const std::string emptyData("\0\0\0\0IDAT", 8);  // its check sum follows
    const std::string found = header + emptyData + "\xEA\x81\x11\xD2" + end;
    const std::string checked = header + emptyData + "\x35\xAF\x06\x1E" + end;
    ASSERT_EQ(found.size(), 57u);
    EXPECT_FALSE(Loads(found));
    EXPECT_FALSE(Loads(checked));

    const std::string path = ::testing::TempDir() + "/zk-empty-data.png";
    Canvas small(3, 2);
    small.fill(Rgb(10, 200, 30));
    ASSERT_TRUE(SavePictureFile(small, path));
    const std::string png = Bytes(path);
    std::filesystem::remove(path);
    const size_t data = png.find("IDAT") - 4;
    const size_t after = png.find("IEND") - 4;
    ASSERT_TRUE(Loads(png));
    const std::string anySum(4, '\0');
    EXPECT_FALSE(Loads(png.substr(0, data) + emptyData + anySum + png.substr(data)));
    EXPECT_TRUE(Loads(png.substr(0, after) + emptyData + anySum + png.substr(after)));
}

// Deflate data of the fixed code table, written bit by bit as the format orders them.
class DeflateBits {
public:
    void put(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bit(value >> i & 1);
    }
    // Codes of the table go most significant bit first.
    void code(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) bit(value >> i & 1);
    }
    std::string bytes() const { return bytes_; }

private:
    void bit(uint32_t b) {
        if (used_ % 8 == 0) bytes_ += '\0';
        bytes_.back() = static_cast<char>(bytes_.back() | b << (used_ % 8));
        ++used_;
    }
    std::string bytes_;
    size_t used_ = 0;
};

void putChunk(std::string& png, const char* type, const std::string& data) {
    for (int i = 3; i >= 0; --i) png += static_cast<char>(data.size() >> (8 * i) & 0xFF);
    png += type;
    png += data;
    png.append(4, '\0');  // the check sum, which the reader does not need
}

// A 1 x 1 picture whose few megabytes of image data inflate to 300 MB: room the decoder
// can only ask for bit by bit as the data runs on, so no look at the file can tell it
// beforehand. The reader refuses it once the decoder asks for more than any picture needs.
TEST(PictureFile, ImageDataThatInflatesBeyondAnyPictureIsRefused) {
    DeflateBits deflate;
    deflate.put(0x78, 8);
    deflate.put(0x01, 8);
    deflate.put(1, 1);      // the last block
    deflate.put(1, 2);      // of the fixed table
    deflate.code(0x30, 8);  // a zero byte
    for (int i = 0; i < 300 * 1024 * 1024 / 258; ++i) {
        deflate.code(0xC5, 8);  // 258 bytes more
        deflate.code(0, 5);     // of the byte before
    }
    deflate.code(0, 7);  // the block's end
    std::string png = "\x89PNG\r\n\x1A\n";
    putChunk(png, "IHDR", std::string("\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 13));
    putChunk(png, "IDAT", deflate.bytes());
    putChunk(png, "IEND", "");
    Canvas refused(1, 1);
    EXPECT_FALSE(LoadPictureMemory(reinterpret_cast<const unsigned char*>(png.data()), png.size(), refused));
    EXPECT_EQ(refused.width(), 1);
}

}  // namespace
}  // namespace zk
