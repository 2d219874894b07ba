#include "core/image_file.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/file_bytes.h"
#include "core/file_name.h"

namespace zk {
namespace {

// Far beyond any screen the game draws; a larger picture would take seconds and gigabytes
// to decode, for nothing.
constexpr int kMaxSide = 4096;
// The largest buffer a picture of that size needs: four 16-bit channels a pixel.
constexpr size_t kLargestPictureBytes = size_t{kMaxSide} * kMaxSide * 8;
// The decoder's inflater doubles its buffer when the data runs past its first guess, as
// interlaced pictures do, and keeps the compressed data, the inflated rows, the picture and
// its 8-bit copy alive at once. No file of any content gets more than this.
constexpr size_t kMostForOneBuffer = 2 * kLargestPictureBytes;
constexpr size_t kMostForOnePicture = 5 * kLargestPictureBytes;

// What the decoder holds now. Each block carries its size in front, so that a free or a
// resize knows what it gives back.
thread_local size_t decoderBytesInUse = 0;
constexpr size_t kBlockHeader = alignof(std::max_align_t);

void* DecoderResize(void* block, size_t size) {
    unsigned char* start = block ? static_cast<unsigned char*>(block) - kBlockHeader : nullptr;
    const size_t old = start ? *reinterpret_cast<size_t*>(start) : 0;
    if (size > kMostForOneBuffer || decoderBytesInUse - old + size > kMostForOnePicture) return nullptr;
    auto* resized = static_cast<unsigned char*>(std::realloc(start, kBlockHeader + size));
    if (resized == nullptr) return nullptr;
    decoderBytesInUse = decoderBytesInUse - old + size;
    *reinterpret_cast<size_t*>(resized) = size;
    return resized + kBlockHeader;
}

void DecoderFree(void* block) {
    if (block == nullptr) return;
    unsigned char* start = static_cast<unsigned char*>(block) - kBlockHeader;
    decoderBytesInUse -= *reinterpret_cast<size_t*>(start);
    std::free(start);
}

}  // namespace
}  // namespace zk

// Every allocation of the picture decoder goes through the budget above: a refused
// allocation is a refused picture.
#define STBI_MALLOC(size) zk::DecoderResize(nullptr, size)
#define STBI_REALLOC(block, size) zk::DecoderResize(block, size)
#define STBI_FREE(block) zk::DecoderFree(block)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// The decoder casts what our allocation functions return in its own style.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The writer fills memory; the file is written by our own checked writer.
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace zk {

namespace {

constexpr size_t kMaxFileSize = size_t{64} * 1024 * 1024;
// Enough of a file for its header to tell the picture's size.
constexpr size_t kHeaderBytes = 1024;

// Whether the header tells a size the game is willing to decode.
bool acceptableSize(const unsigned char* data, size_t size) {
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) == 0) return false;
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

// Whether the chunks of a PNG file are ones the decoder takes safely. Each must lie within the
// file: the decoder sets aside room for a chunk as its length field claims before it reads it;
// the budget bounds that, and this spares a few lying bytes even the bounded cost. And no image
// data chunk may be empty before the first that holds data: the decoder would copy its nothing
// into a buffer it has not made yet, a null pointer the copy must never get.
bool chunksTheDecoderTakes(const unsigned char* data, size_t size) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || !std::equal(kSignature, kSignature + sizeof kSignature, data)) return true;
    constexpr size_t kChunkStart = 8;   // length and type, all the decoder needs to set room aside
    constexpr size_t kChunkFrame = 12;  // with the check sum after the chunk's data
    bool imageData = false;
    for (size_t at = sizeof kSignature; size - at >= kChunkStart;) {
        if (size - at < kChunkFrame) return false;
        const size_t length =
            size_t{data[at]} << 24 | size_t{data[at + 1]} << 16 | size_t{data[at + 2]} << 8 | data[at + 3];
        if (length > size - at - kChunkFrame) return false;
        const unsigned char* type = data + at + 4;
        if (std::equal(type, type + 4, "IEND")) return true;
        if (std::equal(type, type + 4, "IDAT")) {
            if (length == 0 && !imageData) return false;
            imageData = true;
        }
        at += kChunkFrame + length;
    }
    return true;
}

bool decode(const unsigned char* data, size_t size, Canvas& out) {
    if (data == nullptr || size == 0 || size > kMaxFileSize || !acceptableSize(data, size)) return false;
    if (!chunksTheDecoderTakes(data, size)) return false;
    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 3);
    if (rgb == nullptr) return false;
    Canvas picture(w, h);
    const unsigned char* from = rgb;
    for (int i = 0; i < w * h; ++i, from += 3) picture.pixels()[i] = Rgb(from[0], from[1], from[2]);
    stbi_image_free(rgb);
    out = std::move(picture);
    return true;
}

}  // namespace

bool LoadPictureMemory(const unsigned char* data, size_t size, Canvas& out) { return decode(data, size, out); }

bool LoadPictureFile(const std::string& path, Canvas& out) {
    // A file larger than any picture is refused by its size; one whose header tells a picture
    // larger than the game takes, by its first kilobyte.
    std::vector<unsigned char> bytes;
    if (!IsReadableFile(path, kMaxFileSize) || !ReadFileStart(path, kHeaderBytes, bytes) || bytes.empty() ||
        !acceptableSize(bytes.data(), bytes.size()))
        return false;
    if (!ReadFileBytes(path, kMaxFileSize, bytes)) return false;
    return decode(bytes.data(), bytes.size(), out);
}

bool SavePictureFile(const Canvas& picture, const std::string& path) {
    const int w = picture.width(), h = picture.height();
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    unsigned char* to = rgb.data();
    for (int i = 0; i < w * h; ++i, to += 3) {
        const Colour c = picture.pixels()[i];
        to[0] = c >> 16 & 0xFF;
        to[1] = c >> 8 & 0xFF;
        to[2] = c & 0xFF;
    }
    std::vector<unsigned char> file;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    const int encoded = EndsWithIgnoringCase(path, ".bmp")
                            ? stbi_write_bmp_to_func(append, &file, w, h, 3, rgb.data())
                            : stbi_write_png_to_func(append, &file, w, h, 3, rgb.data(), w * 3);
    return encoded != 0 && WriteFileBytes(path, file);
}

}  // namespace zk
