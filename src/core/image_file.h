#pragma once
#include <cstddef>
#include <string>

#include "core/canvas.h"

namespace zk {

// Reads a picture file (BMP, including palette BMP, or PNG) into a canvas of its size.
// False, with the canvas untouched, if the file is missing or not a readable picture.
bool LoadPictureFile(const std::string& path, Canvas& out);
bool LoadPictureMemory(const unsigned char* data, size_t size, Canvas& out);

// Writes a canvas as PNG or BMP, chosen by the file's extension (PNG unless ".bmp").
bool SavePictureFile(const Canvas& picture, const std::string& path);

}  // namespace zk
