#pragma once
#include <cstddef>
#include <string>

#include "core/canvas.h"

namespace zk {

// Reads a picture file (BMP, including palette BMP, or PNG) into a canvas of its size.
// False, with the canvas untouched, if the file is missing, not a readable picture, or larger
// than 4096 x 4096 (refused from its header, before any decoding).
bool LoadPictureFile(const std::string& path, Canvas& out);
bool LoadPictureMemory(const unsigned char* data, size_t size, Canvas& out);

// Writes a canvas as PNG or BMP, chosen by the file's extension (PNG unless ".bmp").
bool SavePictureFile(const Canvas& picture, const std::string& path);

}  // namespace zk
