// artpreview: composes battle figures on a battlefield, to judge the figure sheets by eye.
//
//   artpreview <file.png|file.bmp>
//
// It paints with the game's own figure painter and built-in sheets, so it is built after the
// game's libraries (which embed what artgen drew).
#include <cstdio>
#include <string>

#include "art.h"
#include "core/image_file.h"
#include "preview.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artpreview <file.png|file.bmp>\n");
        return 2;
    }
    const artgen::Image field = artgen::drawBattlefield(0);
    zk::Canvas battlefield(field.width(), field.height());
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x) {
            const artgen::Rgb c = field.at(x, y);
            battlefield.setPixel(x, y, zk::Rgb(c.r, c.g, c.b));
        }
    if (!zk::SavePictureFile(artgen::DrawFigurePreview(battlefield), argv[1])) {
        std::fprintf(stderr, "artpreview: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
