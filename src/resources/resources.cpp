/*
 * Searches the built-in table from the front, so the first matching name wins, and decodes a found
 * picture from memory into the caller's canvas.
 */
#include "resources/resources.h"

#include "core/file_name.h"
#include "core/image_file.h"

namespace zk {

const EmbeddedBitmap* FindEmbeddedBitmap(std::string_view name) {
    for (const EmbeddedBitmap& b : EmbeddedBitmaps())
        if (SameIgnoringCase(b.name, name)) return &b;
    return nullptr;
}

bool LoadEmbeddedPicture(std::string_view name, Canvas& out) {
    const EmbeddedBitmap* bitmap = FindEmbeddedBitmap(name);
    return bitmap != nullptr && LoadPictureMemory(bitmap->data, bitmap->size, out);
}

}  // namespace zk
