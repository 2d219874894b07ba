#include "core/image_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>

namespace zk {

namespace {

bool decode(const unsigned char* data, size_t size, Canvas& out) {
    if (data == nullptr || size == 0 || size > 64u * 1024 * 1024) return false;
    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 3);
    if (rgb == nullptr) return false;
    Canvas picture(w, h);
    for (int i = 0; i < w * h; ++i) picture.pixels()[i] = Rgb(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
    stbi_image_free(rgb);
    out = std::move(picture);
    return true;
}

}  // namespace

bool LoadPictureMemory(const unsigned char* data, size_t size, Canvas& out) { return decode(data, size, out); }

bool LoadPictureFile(const std::string& path, Canvas& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size(), out);
}

bool SavePictureFile(const Canvas& picture, const std::string& path) {
    const int w = picture.width(), h = picture.height();
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i) {
        const Colour c = picture.pixels()[i];
        rgb[i * 3] = c >> 16 & 0xFF;
        rgb[i * 3 + 1] = c >> 8 & 0xFF;
        rgb[i * 3 + 2] = c & 0xFF;
    }
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".bmp") return stbi_write_bmp(path.c_str(), w, h, 3, rgb.data()) != 0;
    return stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3) != 0;
}

}  // namespace zk
