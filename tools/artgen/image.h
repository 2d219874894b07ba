#pragma once
#include <vector>

#include "color.h"

namespace artgen {

// A true-colour working picture. Every asset is drawn here and reduced to a palette only when
// it is written, so drawing code never has to think about palette slots.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = kClear) : w_(width), h_(height), px_(size_t(width) * height, fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgb at(int x, int y) const { return inside(x, y) ? px_[size_t(y) * w_ + x] : kClear; }
    bool visible(int x, int y) const { return at(x, y) != kClear; }
    void set(int x, int y, Rgb c) {
        if (inside(x, y)) px_[size_t(y) * w_ + x] = c;
    }
    void fill(Rgb c) { std::fill(px_.begin(), px_.end(), c); }
    const std::vector<Rgb>& pixels() const { return px_; }

    // Copies the visible pixels of src (black stays transparent) with its top-left at (x, y).
    void stamp(const Image& src, int x, int y) { stampRegion(src, 0, 0, src.w_, src.h_, x, y); }
    void stampRegion(const Image& src, int sx, int sy, int w, int h, int x, int y);
    // Copies every pixel, black included.
    void paste(const Image& src, int x, int y);

    Image crop(int x, int y, int w, int h) const;
    Image mirrored() const;
    // Averages factor x factor blocks, so shapes painted large come out with soft edges. A block
    // that is mostly transparent stays transparent; otherwise only its visible pixels count.
    Image reduced(int factor) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

}  // namespace artgen
