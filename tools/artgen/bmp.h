#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image.h"

namespace artgen {

// A picture as the game stores it: at most 256 colours, one byte per pixel. Index 0 is always
// black, the transparent colour, and no other index is black.
struct PaletteImage {
    int width = 0, height = 0;
    std::vector<Rgb> palette;
    std::vector<uint8_t> index;  // row-major, top row first

    Rgb at(int x, int y) const { return palette[index[size_t(y) * width + x]]; }
};

// Keeps every colour when there are few enough; otherwise chooses 255 by median cut. With
// dither, a painting's smooth gradients are broken up by an ordered pattern instead of banding.
PaletteImage toPalette(const Image& img, bool dither = false);

// An uncompressed 8-bit BMP file, rows bottom-up, as every BMP reader understands.
std::vector<uint8_t> encodeBmp(const PaletteImage& pic);
// Reads back an uncompressed 8-bit BMP; nothing for anything else.
std::optional<PaletteImage> decodeBmp(std::span<const uint8_t> bytes);

}  // namespace artgen
