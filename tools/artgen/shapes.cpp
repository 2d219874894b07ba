/*
 * Rasterises shapes into an Image as whole pixels, each either painted in full or left alone, so
 * edges stay hard. Most shapes scan a bounding box and test each pixel's centre, at x + 0.5 and y
 * + 0.5, while rectangles and thin lines step through integer pixels. Curves are chains of the
 * line functions, and sphere shading picks between ramp shades through the dither pattern. The
 * last two functions work from visibility instead of geometry, so the silhouette must be complete
 * before they run. No state is kept between calls, and later paint replaces earlier paint.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// The far edges are exclusive: x = 10 with w = 4 paints columns 10 to 13. A zero or negative size
// paints nothing.
void fillRect(Image& img, int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) img.set(i, j, c);
}

void fillEllipse(Image& img, double cx, double cy, double rx, double ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // With cx = 5 and rx = 2, columns 3 to 6 give -0.75 to 0.75, so the shape stays
            // symmetrical about cx.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) img.set(x, y, c);
        }
}

void fillPolygon(Image& img, const std::vector<Pt>& points, Rgb c) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const Pt& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    std::vector<double> crossings;
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Pt a = points[i], b = points[(i + 1) % points.size()];
            // Counting an end that lies exactly on sy as above gives a shared vertex one crossing
            // where the outline passes through, and none or two where it turns back. Horizontal
            // edges never pass the test, so the division cannot be by zero.
            if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit, so regions the outline encloses twice stay
        // empty. Crossings at 2.3 and 5.5 fill columns 2 to 5.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x) img.set(x, y, c);
    }
}

void drawLine(Image& img, Pt a, Pt b, Rgb c) {
    int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y));
    const int x1 = int(std::floor(b.x)), y1 = int(std::floor(b.y));
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        img.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use the error from before either step, since one pass may move in x and
        // y together. From (0,0) to (3,1) this paints (0,0), (1,0), (2,1), (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void drawThickLine(Image& img, Pt a, Pt b, double width, Rgb c) {
    const double r = width / 2;
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    const int x0 = int(std::floor(std::min(a.x, b.x) - r)), x1 = int(std::ceil(std::max(a.x, b.x) + r));
    const int y0 = int(std::floor(std::min(a.y, b.y) - r)), y1 = int(std::ceil(std::max(a.y, b.y) + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
            // t is the nearest point along the segment. Clamping it rounds the ends, and a
            // zero-length line becomes a disc.
            const double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
            const double ex = px - t * vx, ey = py - t * vy;
            if (ex * ex + ey * ey <= r * r) img.set(x, y, c);
        }
}

void drawCurve(Image& img, Pt a, Pt control, Pt b, double width, Rgb c) {
    const double length = std::hypot(control.x - a.x, control.y - a.y) + std::hypot(b.x - control.x, b.y - control.y);
    // The path through the control point is never shorter than the curve, so steps advance by
    // about half the width or less: length 40 at width 4 gives 20.
    const int steps = std::max(2, int(length / std::max(0.5, width * 0.5)));
    Pt last = a;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        const Pt p{u * u * a.x + 2 * u * t * control.x + t * t * b.x,
                   u * u * a.y + 2 * u * t * control.y + t * t * b.y};
        // A stroke thinner than a pixel can slip between pixel centres, so thin curves use the
        // gapless line.
        if (width <= 1)
            drawLine(img, last, p, c);
        else
            drawThickLine(img, last, p, width, c);
        last = p;
    }
}

void drawRing(Image& img, double cx, double cy, double radius, double width, Rgb c) {
    // The width straddles the radius: radius 10 and width 4 cover distances 8 to 12.
    const double outer = radius + width / 2, inner = std::max(0.0, radius - width / 2);
    for (int y = int(std::floor(cy - outer)); y <= int(std::ceil(cy + outer)); ++y)
        for (int x = int(std::floor(cx - outer)); x <= int(std::ceil(cx + outer)); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= outer && d >= inner) img.set(x, y, c);
        }
}

bool dither(int x, int y, double t) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // At t = 0.5, thresholds 0 to 7 pass, lighting 8 of 16 pixels; 0 lights none and 1 lights all.
    return t * 16.0 > kBayer[y & 3][x & 3] + 0.5;
}

void shadeEllipse(Image& img, double cx, double cy, double rx, double ry, const Ramp& ramp) {
    if (rx <= 0 || ry <= 0) return;
    // y grows downwards, so negative lx and ly point to the upper left, and lz points to the
    // viewer.
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry, d2 = nx * nx + ny * ny;
            if (d2 > 1.0) continue;
            const double nz = std::sqrt(1.0 - d2);
            const double light = std::clamp(nx * lx + ny * ly + nz * lz, 0.0, 1.0);
            const double level = light * (ramp.size() - 1);
            const int low = int(level);
            // With five shades, light 0.6 gives level 2.4, so 6 pixels in 16 take shade 3 and the
            // rest shade 2. At full light the fraction is 0, so low + 1 never runs past the ramp.
            img.set(x, y, dither(x, y, level - low) ? ramp[low + 1] : ramp[low]);
        }
}

void bevel(Image& img, const Image& mask, const Ramp& ramp, int x, int y) {
    const int mid = ramp.size() / 2;
    for (int j = 0; j < mask.height(); ++j)
        for (int i = 0; i < mask.width(); ++i) {
            if (!mask.visible(i, j)) continue;
            int level = mid;
            if (!mask.visible(i - 1, j) || !mask.visible(i, j - 1)) ++level;
            if (!mask.visible(i + 1, j) || !mask.visible(i, j + 1)) --level;
            // Darkens inner corners, where only the diagonal neighbour is missing. This excludes
            // the previous case, so level stays within one of mid, which fits a ramp of three or
            // more shades.
            if (!mask.visible(i + 1, j + 1) && mask.visible(i + 1, j) && mask.visible(i, j + 1)) --level;
            img.set(x + i, y + j, ramp[level]);
        }
}

void outline(Image& img, Rgb ink) {
    // Neighbours are tested on a copy; otherwise fresh ink would count as visible and spread
    // across the image.
    const Image src = img;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!src.visible(x, y) &&
                (src.visible(x - 1, y) || src.visible(x + 1, y) || src.visible(x, y - 1) || src.visible(x, y + 1)))
                img.set(x, y, ink);
}

}  // namespace artgen
