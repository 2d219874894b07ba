#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace zk {

class OpaqueSpans;

using Colour = uint32_t;  // 0xRRGGBB

constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}

// A software picture of 32-bit pixels. The game's BackBuffer is one of 640 x 480; sprites
// and figure pictures are others. Every operation clips to the picture.
class Canvas {
public:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;

    Canvas(int width = kScreenWidth, int height = kScreenHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    const Colour* pixels() const { return pixels_.data(); }
    Colour* pixels() { return pixels_.data(); }

    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);
    void fill(Colour c);
    void fillRect(int x, int y, int w, int h, Colour c);
    // Halves the brightness of every pixel of the area: a translucent dark backing for text.
    void darkenRect(int x, int y, int w, int h);
    void hLine(int x0, int x1, int y, Colour c);  // x0..x1 inclusive
    void vLine(int x, int y0, int y1, Colour c);  // y0..y1 inclusive
    void line(int x0, int y0, int x1, int y1, Colour c);

    // Copies a w x h area of src at (sx, sy) to (dx, dy).
    void copyFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
    // The same, leaving the pixels where src is pure black untouched.
    void copyTransparent(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
    // The same as copyTransparent, copying the runs spans found in src once instead of testing
    // every pixel; spans must be those of src as it is now.
    void copySpans(const Canvas& src, const OpaqueSpans& spans, int sx, int sy, int w, int h, int dx, int dy);
    // Copies src's whole picture stretched to w x h at (dx, dy) (nearest pixel).
    void copyScaled(const Canvas& src, int dx, int dy, int w, int h);

    // Text is drawn in the current text colour, like a device context's.
    Colour textColour() const { return textColour_; }
    void setTextColour(Colour c) { textColour_ = c; }
    // Shift-JIS text with its top-left corner at (x, y); returns the width drawn (8 per byte).
    int drawText(int x, int y, std::string_view sjis);
    // The same over its shadow: the letters once more one pixel right and once one pixel down.
    int drawShadowedText(int x, int y, std::string_view sjis, Colour shadow);

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
    Colour textColour_ = Rgb(255, 255, 255);
};

// The runs of non-black pixels in each row of a picture, found once when the picture is made:
// figures and sprites are drawn many times a frame, and most of their pixels are transparent.
class OpaqueSpans {
public:
    OpaqueSpans() = default;
    explicit OpaqueSpans(const Canvas& picture);

    struct Span {
        int begin;
        int end;  // one past the last opaque pixel
    };
    // The runs of row y, left to right.
    const Span* rowBegin(int y) const { return spans_.data() + rowStart_[y]; }
    const Span* rowEnd(int y) const { return spans_.data() + rowStart_[y + 1]; }
    int height() const { return static_cast<int>(rowStart_.size()) - 1; }

private:
    std::vector<Span> spans_;
    std::vector<int> rowStart_{0};
};

}  // namespace zk
