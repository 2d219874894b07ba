#include "resources/resources.h"

#include <algorithm>

#include "core/image_file.h"

namespace zk {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const EmbeddedBitmap* FindEmbeddedBitmap(std::string_view name) {
    for (const EmbeddedBitmap& b : EmbeddedBitmaps())
        if (sameIgnoringCase(b.name, name)) return &b;
    return nullptr;
}

bool LoadEmbeddedPicture(std::string_view name, Canvas& out) {
    const EmbeddedBitmap* bitmap = FindEmbeddedBitmap(name);
    return bitmap != nullptr && LoadPictureMemory(bitmap->data, bitmap->size, out);
}

}  // namespace zk
