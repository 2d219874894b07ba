#pragma once
#include <cstdint>

namespace artgen {

// Smooth value noise: the irregularity of coastlines, grass, clouds and stone, the same for a
// given seed on every build.
class Noise {
public:
    explicit Noise(uint64_t seed) : seed_(seed) {}
    // 0..1, varying smoothly over about one unit.
    double at(double x, double y) const;
    // Several octaves summed: large shapes with finer detail on top. 0..1.
    double fractal(double x, double y, int octaves, double roughness = 0.5) const;

private:
    double lattice(int x, int y) const;
    uint64_t seed_;
};

}  // namespace artgen
