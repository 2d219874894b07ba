/*
 * Loads a named embedded picture into a canvas the new sprite takes over.
 */
#include "ui/sprite.h"

#include "resources/resources.h"

namespace zk {

Sprite Sprite::FromEmbedded(std::string_view name) {
    Canvas picture(0, 0);
    LoadEmbeddedPicture(name, picture);
    return Sprite(std::move(picture));
}

}  // namespace zk
