#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image.h"

namespace artgen {

// A true-colour PNG with an alpha channel: the transparent black is left out, for pictures
// that other programs show over any background, as the desktop's icons.
std::vector<uint8_t> encodePng(const Image& img);

struct PngSize {
    int width = 0, height = 0;
};
// The size a PNG file's header gives; nothing when the bytes are not a PNG.
std::optional<PngSize> pngSize(std::span<const uint8_t> bytes);

// A Windows icon file holding the given PNG pictures, each a square of at most 256 pixels.
std::vector<uint8_t> encodeIco(std::span<const std::vector<uint8_t>> pngs);

}  // namespace artgen
