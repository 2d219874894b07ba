/*
 * Copies, crops, flips and shrinks pictures pixel by pixel. Reads outside a source give kClear and
 * writes outside a target are dropped, so rectangles may overhang either one.
 */
#include "image.h"

namespace artgen {

void Image::stampRegion(const Image& src, int sx, int sy, int w, int h, int x, int y) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const Rgb c = src.at(sx + i, sy + j);
            if (c != kClear) set(x + i, y + j, c);
        }
}

void Image::paste(const Image& src, int x, int y) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) set(x + i, y + j, src.at(i, j));
}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, at(x + i, y + j));
    return out;
}

Image Image::mirrored() const {
    Image out(w_, h_);
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) out.set(w_ - 1 - i, j, at(i, j));
    return out;
}

Image Image::reduced(int factor) const {
    // Integer division drops leftover right columns and bottom rows: width 33 at factor 2 gives
    // 16. The factor must not be zero.
    Image out(w_ / factor, h_ / factor);
    const int area = factor * factor;
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgb c = at(x * factor + i, y * factor + j);
                    if (c == kClear) continue;
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            // Exactly half visible still stays clear: at factor 2, three of four pixels are
            // needed. The test also keeps n above zero for the divisions.
            if (n * 2 > area) out.set(x, y, opaque({uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)}));
        }
    return out;
}

}  // namespace artgen
