#include "core/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/font.h"

namespace zk {

// Negative sizes become 0. The pixel array is sized from the members, not the parameters, so it
// relies on width_ and height_ being declared before it.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * height_, 0) {}

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * width_ + x];
}

void Canvas::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = c;
}

namespace {

// Fills count pixels at memory speed: a plain loop stores one pixel at a time, while the
// library's memset and memcpy move whole cache lines. A few pixels are set one by one, then
// copied onto the rest in doubling blocks.
void FillPixels(Colour* first, size_t count, Colour c) {
    if (count == 0) return;
    if (c == 0) {
        std::memset(first, 0, count * sizeof(Colour));
        return;
    }
    const size_t seed = std::min<size_t>(count, 16);
    std::fill_n(first, seed, c);
    for (size_t filled = seed; filled < count;) {
        const size_t block = std::min(filled, count - filled);
        std::memcpy(first + filled, first, block * sizeof(Colour));
        filled += block;
    }
}

}  // namespace

void Canvas::fill(Colour c) { FillPixels(pixels_.data(), pixels_.size(), c); }

void Canvas::fillRect(int x, int y, int w, int h, Colour c) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    if (x1 <= x0 || y1 <= y0) return;
    Colour* const top = &pixels_[size_t(y0) * width_ + x0];
    FillPixels(top, size_t(x1 - x0), c);
    for (int yy = y0 + 1; yy < y1; ++yy)
        std::memcpy(&pixels_[size_t(yy) * width_ + x0], top, size_t(x1 - x0) * sizeof(Colour));
}

void Canvas::darkenRect(int x, int y, int w, int h) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    const auto half = [](Colour c) { return (c >> 1) & 0x7F7F7F; };
    for (int yy = y0; yy < y1; ++yy) {
        Colour* row = &pixels_[size_t(yy) * width_];
        int xx = x0;
        // Four pixels at a time, which the compiler makes one vector operation.
        for (; xx + 4 <= x1; xx += 4)
            for (int i = 0; i < 4; ++i) row[xx + i] = half(row[xx + i]);
        for (; xx < x1; ++xx) row[xx] = half(row[xx]);
    }
}

void Canvas::hLine(int x0, int x1, int y, Colour c) {
    if (x1 < x0) std::swap(x0, x1);
    fillRect(x0, y, x1 - x0 + 1, 1, c);
}

void Canvas::vLine(int x, int y0, int y1, Colour c) {
    if (y1 < y0) std::swap(y0, y1);
    fillRect(x, y0, 1, y1 - y0 + 1, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Colour c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        setPixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

// Copies n pixels. A figure's runs and a frame's narrow edges are a few dozen bytes, where
// calling the library's memcpy costs more than the copy: those move in blocks of four or eight
// pixels, the last block overlapping the one before it.
inline void CopyPixels(Colour* to, const Colour* from, size_t n) {
    if (n < 4 || n > 64) {
        std::memcpy(to, from, n * sizeof(Colour));
    } else if (n < 8) {
        std::memcpy(to, from, 4 * sizeof(Colour));
        std::memcpy(to + n - 4, from + n - 4, 4 * sizeof(Colour));
    } else {
        for (size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8 * sizeof(Colour));
        std::memcpy(to + n - 8, from + n - 8, 8 * sizeof(Colour));
    }
}

// Clips a w x h copy from (sx, sy) in src to (dx, dy) in dst; false if nothing is left.
bool clipCopy(const Canvas& src, const Canvas& dst, int& sx, int& sy, int& w, int& h, int& dx, int& dy) {
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    return w > 0 && h > 0;
}

}  // namespace

void Canvas::copyFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    if (!clipCopy(src, *this, sx, sy, w, h, dx, dy)) return;
    // Whole rows of pictures as wide as each other lie end to end: one copy takes them all.
    if (w == width_ && w == src.width()) {
        w *= h;
        h = 1;
    }
    for (int row = 0; row < h; ++row)
        CopyPixels(&pixels_[size_t(dy + row) * width_ + dx], src.pixels() + size_t(sy + row) * src.width() + sx,
                   size_t(w));
}

void Canvas::copyTransparent(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    if (!clipCopy(src, *this, sx, sy, w, h, dx, dy)) return;
    for (int row = 0; row < h; ++row) {
        const Colour* s = src.pixels() + size_t(sy + row) * src.width() + sx;
        Colour* d = &pixels_[size_t(dy + row) * width_ + dx];
        for (int i = 0; i < w; ++i)
            if (s[i] != 0) d[i] = s[i];
    }
}

void Canvas::copySpans(const Canvas& src, const OpaqueSpans& spans, int sx, int sy, int w, int h, int dx, int dy) {
    if (!clipCopy(src, *this, sx, sy, w, h, dx, dy) || spans.height() != src.height()) return;
    const int right = sx + w;
    // Held here: the compiler cannot tell the pixels written from the sizes and the runs' ends.
    const Colour* s = src.pixels() + size_t(sy) * src.width();
    const size_t srcWidth = size_t(src.width()), dstWidth = size_t(width_);
    // The destination row itself: a pointer shifted left by sx could point before the canvas.
    Colour* d = &pixels_[size_t(dy) * dstWidth];
    const int shift = dx - sx;
    for (int row = sy; row < sy + h; ++row, s += srcWidth, d += dstWidth) {
        const OpaqueSpans::Span* const last = spans.rowEnd(row);
        for (const OpaqueSpans::Span* span = spans.rowBegin(row); span != last && span->begin < right; ++span) {
            const int begin = std::max(span->begin, sx);
            const int end = std::min(span->end, right);
            if (begin < end) CopyPixels(d + (shift + begin), s + begin, size_t(end - begin));
        }
    }
}

OpaqueSpans::OpaqueSpans(const Canvas& picture) {
    rowStart_.reserve(size_t(picture.height()) + 1);
    for (int y = 0; y < picture.height(); ++y) {
        const Colour* row = picture.pixels() + size_t(y) * picture.width();
        for (int x = 0; x < picture.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < picture.width() && row[x] != 0) ++x;
            spans_.push_back({begin, x});
        }
        rowStart_.push_back(static_cast<int>(spans_.size()));
    }
}

// Each target pixel looks up its source by truncating division: 4 pixels stretched to 6 use
// columns 0, 0, 1, 2, 2, 3. Black is copied like any other colour.
void Canvas::copyScaled(const Canvas& src, int dx, int dy, int w, int h) {
    if (w <= 0 || h <= 0 || src.width() == 0 || src.height() == 0) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPixel(dx + x, dy + y, src.pixel(int(int64_t(x) * src.width() / w), int(int64_t(y) * src.height() / h)));
}

int Canvas::drawText(int x, int y, std::string_view sjis) { return DrawGlyphs(*this, x, y, sjis, textColour_); }

int Canvas::drawShadowedText(int x, int y, std::string_view sjis, Colour shadow) {
    return DrawShadowedGlyphs(*this, x, y, sjis, textColour_, shadow);
}

}  // namespace zk
