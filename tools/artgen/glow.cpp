/*
 * Builds up light as plain numbers and turns it into colour at the end. The shape methods sum
 * energy into a Field through add(), which ignores pixels outside it, so shapes may overlap and
 * hang over the edges. modulate() scales only what is already there, so it has to follow the
 * shapes it should affect. glow() then reads the finished field, drops or thins out weak pixels
 * and colours the rest through a Gradient.
 */
#include "glow.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void Field::blob(double cx, double cy, double r, double amount) {
    if (r <= 0) return;
    for (int y = int(cy - r); y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r); x <= int(cx + r) + 1; ++x) {
            // Measured from the pixel's centre as a squared share of r: halfway out d2 is 0.25,
            // which leaves 0.5625 of amount.
            const double d2 = ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy)) / (r * r);
            if (d2 < 1) add(x, y, amount * (1 - d2) * (1 - d2));
        }
}

void Field::stroke(Pt a, Pt b, double r, double amount) {
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    for (int y = int(std::min(a.y, b.y) - r); y <= int(std::max(a.y, b.y) + r) + 1; ++y)
        for (int x = int(std::min(a.x, b.x) - r); x <= int(std::max(a.x, b.x) + r) + 1; ++x) {
            const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
            // The nearest point on the segment, clamped so the ends come out round. When a and b
            // coincide, t stays 0 and the stroke becomes a spot.
            const double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
            const double ex = px - t * vx, ey = py - t * vy, d2 = (ex * ex + ey * ey) / (r * r);
            if (d2 < 1) add(x, y, amount * (1 - d2));
        }
}

void Field::ring(double cx, double cy, double radius, double halfWidth, double amount) {
    const double outer = radius + halfWidth;
    for (int y = int(cy - outer); y <= int(cy + outer) + 1; ++y)
        for (int x = int(cx - outer); x <= int(cx + outer) + 1; ++x) {
            const double d = (std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius) / halfWidth;
            if (std::abs(d) < 1) add(x, y, amount * (1 - d * d));
        }
}

void Field::bolt(Pt a, Pt b, double r, double amount, Rng& rng, int forks) {
    // Midpoint displacement: each halving bends the path sideways by a share of its length.
    std::vector<Pt> path{a, b};
    double rough = 0.28;
    // Each pass doubles the segments, so five passes turn one into 32, with 33 points.
    for (int pass = 0; pass < 5; ++pass) {
        std::vector<Pt> next{path.front()};
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Pt p = path[i], q = path[i + 1];
            const double len = std::hypot(q.x - p.x, q.y - p.y), off = rng.uniform(-1, 1) * len * rough;
            // Moves the midpoint along the segment's unit normal; the lower bound on len avoids
            // dividing by zero when p and q coincide.
            next.push_back({(p.x + q.x) / 2 - (q.y - p.y) / std::max(len, 1e-6) * off,
                            (p.y + q.y) / 2 + (q.x - p.x) / std::max(len, 1e-6) * off});
            next.push_back(q);
        }
        path = std::move(next);
        rough *= 0.8;
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) stroke(path[i], path[i + 1], r, amount);
    for (int f = 0; f < forks; ++f) {
        // With 33 points the bounds are 2 and 30, which keeps forks off the bolt's ends.
        const Pt from = path[size_t(rng.range(2, int(path.size()) - 3))];
        const double len = std::hypot(b.x - a.x, b.y - a.y) * rng.uniform(0.2, 0.4);
        const double ang = std::atan2(b.y - a.y, b.x - a.x) + rng.uniform(-0.9, 0.9);
        // Zero forks ends the recursion here.
        bolt(from, {from.x + len * std::cos(ang), from.y + len * std::sin(ang)}, r * 0.6, amount * 0.7, rng, 0);
    }
}

void Field::modulate(const std::function<double(int, int)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) v_[size_t(y) * w_ + x] *= float(f(x, y));
}

Rgb Gradient::at(double v) const {
    if (v <= stops_.front().first) return stops_.front().second;
    // Needs stops in ascending order. The previous stop is strictly below v, so the divisor cannot
    // be zero.
    for (size_t i = 1; i < stops_.size(); ++i)
        if (v <= stops_[i].first)
            return mix(stops_[i - 1].second, stops_[i].second,
                       (v - stops_[i - 1].first) / (stops_[i].first - stops_[i - 1].first));
    return stops_.back().second;
}

Image glow(const Field& f, const Gradient& g, double threshold) {
    Image img(f.width(), f.height());
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const double v = f.at(x, y);
            // At threshold 0.12 the dithered band runs from 0.12 to 0.24; a value of 0.18 passes
            // 0.5 to dither().
            if (v < threshold || (v < threshold * 2 && !dither(x, y, (v - threshold) / threshold))) continue;
            img.set(x, y, opaque(g.at(v)));
        }
    return img;
}

}  // namespace artgen
