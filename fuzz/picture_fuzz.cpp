// Any bytes as a picture file: a face, a flag or a background a player put in the game's
// folders. Reading must refuse what it cannot show, and what it shows must scale as the
// picture book and the backgrounds scale it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/canvas.h"
#include "core/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zk::Canvas picture(0, 0);
    if (!zk::LoadPictureMemory(data, size, picture)) {
        if (picture.width() != 0 || picture.height() != 0) {
            std::fputs("picture_fuzz: a refused picture changed the canvas\n", stderr);
            std::abort();
        }
        return 0;
    }
    zk::Canvas face(48, 48);
    face.copyScaled(picture, 0, 0, 48, 48);
    zk::Canvas flag(20, 15);
    flag.copyScaled(picture, 0, 0, 20, 15);
    zk::Canvas screen;
    screen.copyFrom(picture, 0, 0, picture.width(), picture.height(), 0, 0);
    return 0;
}
