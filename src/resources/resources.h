#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "core/canvas.h"

namespace zk {

// A picture built into the program: the complete bytes of an 8-bit palette BMP file, in which
// pure black is the transparent colour of sprites. The pictures are drawn by tools/artgen at
// build time and compiled into the zk_resources library.
struct EmbeddedBitmap {
    std::string_view name;
    const unsigned char* data;
    size_t size;
};

// The bitmap of a resource name ("Title", "Area", "Frame1", "Magic04", ...), matched without
// regard to ASCII case as resource names are; nullptr for an unknown name.
const EmbeddedBitmap* FindEmbeddedBitmap(std::string_view name);

// Every built-in bitmap, in a fixed order.
std::span<const EmbeddedBitmap> EmbeddedBitmaps();

// Reads one of the pictures built into the program. False, with out untouched, when there is
// no such picture or it cannot be read.
bool LoadEmbeddedPicture(std::string_view name, Canvas& out);

}  // namespace zk
