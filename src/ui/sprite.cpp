#include "ui/sprite.h"

#include "resources/resources.h"
#include "ui/image_file.h"

namespace zk {

bool LoadEmbeddedPicture(std::string_view name, Canvas& out) {
    const EmbeddedBitmap* bitmap = FindEmbeddedBitmap(name);
    return bitmap != nullptr && LoadPictureMemory(bitmap->data, bitmap->size, out);
}

Sprite Sprite::FromEmbedded(std::string_view name) {
    Canvas picture(0, 0);
    LoadEmbeddedPicture(name, picture);
    return Sprite(std::move(picture));
}

}  // namespace zk
