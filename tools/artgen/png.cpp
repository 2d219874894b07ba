/*
 * Turns a picture into PNG bytes in memory, reads the size back from such bytes, and packs several
 * PNGs into one icon file. The icon writer relies on the size reader for its directory and then
 * stores each PNG unchanged. The static define keeps the stb functions private to this source
 * file.
 */
#include "png.h"

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace artgen {

std::vector<uint8_t> encodePng(const Image& img) {
    std::vector<uint8_t> rgba;
    rgba.reserve(img.pixels().size() * 4);
    for (const Rgb c : img.pixels()) rgba.insert(rgba.end(), {c.r, c.g, c.b, uint8_t(c == kClear ? 0 : 255)});
    std::vector<uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(context);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    // The last argument is the length of a row in bytes, four per pixel without padding. A result
    // of 0 means failure, which the caller sees as an empty vector.
    if (stbi_write_png_to_func(append, &file, img.width(), img.height(), 4, rgba.data(), img.width() * 4) == 0)
        return {};
    return file;
}

std::optional<PngSize> pngSize(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The height ends at byte 24, so this length covers the reads below.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const auto word = [&](size_t at) {
        return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]);
    };
    return PngSize{word(16), word(20)};
}

std::vector<uint8_t> encodeIco(std::span<const std::vector<uint8_t>> pngs) {
    std::vector<uint8_t> out;
    const auto put16 = [&](unsigned v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    const auto put32 = [&](size_t v) {
        put16(unsigned(v & 0xFFFF));
        put16(unsigned(v >> 16));
    };
    put16(0);  // reserved
    put16(1);  // an icon, not a cursor
    put16(unsigned(pngs.size()));
    // The header takes 6 bytes and each directory entry 16, so with two pictures the first PNG
    // starts at 38.
    size_t offset = 6 + 16 * pngs.size();
    for (const std::vector<uint8_t>& png : pngs) {
        const int side = pngSize(png).value_or(PngSize{}).width;
        out.push_back(uint8_t(side >= 256 ? 0 : side));  // 0 stands for 256
        out.push_back(uint8_t(side >= 256 ? 0 : side));
        out.push_back(0);  // no palette
        out.push_back(0);
        put16(1);   // colour planes
        put16(32);  // bits per pixel
        put32(png.size());
        put32(offset);
        offset += png.size();
    }
    for (const std::vector<uint8_t>& png : pngs) out.insert(out.end(), png.begin(), png.end());
    return out;
}

}  // namespace artgen
