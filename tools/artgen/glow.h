#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "image.h"
#include "random.h"
#include "shapes.h"

namespace artgen {

// Light for spell effects: shapes add energy to a field, and a colour gradient turns energy
// into colour. Where the energy fades out the pixels thin out in an ordered pattern and then
// become transparent, because the game draws effects with black as the see-through colour and
// has no blending: a dark fringe would look like soot.
class Field {
public:
    Field(int w, int h) : w_(w), h_(h), v_(size_t(w) * h, 0.0f) {}
    int width() const { return w_; }
    int height() const { return h_; }
    double at(int x, int y) const { return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0.0 : v_[size_t(y) * w_ + x]; }
    void add(int x, int y, double amount) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) v_[size_t(y) * w_ + x] += float(amount);
    }

    // A soft round spot, brightest in the middle.
    void blob(double cx, double cy, double r, double amount);
    // A soft line of the given half-width.
    void stroke(Pt a, Pt b, double r, double amount);
    // A soft ring.
    void ring(double cx, double cy, double radius, double halfWidth, double amount);
    // A jagged electric bolt from a to b, with forks.
    void bolt(Pt a, Pt b, double r, double amount, Rng& rng, int forks = 2);
    // Multiplies every value by f(x, y): noise for flames and smoke, fades and masks.
    void modulate(const std::function<double(int, int)>& f);

private:
    int w_, h_;
    std::vector<float> v_;
};

class Gradient {
public:
    Gradient(std::initializer_list<std::pair<double, Rgb>> stops) : stops_(stops) {}
    Rgb at(double v) const;

private:
    std::vector<std::pair<double, Rgb>> stops_;
};

// Colours the field; energy below threshold is transparent, with a dithered band above it.
Image glow(const Field& f, const Gradient& g, double threshold = 0.12);

}  // namespace artgen
