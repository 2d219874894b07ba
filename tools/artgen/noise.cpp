/*
 * Hashes whole-number grid points into fixed pseudo-random values, blends them smoothly between
 * points and sums scaled layers.
 */
#include "noise.h"

#include <cmath>

namespace artgen {

double Noise::lattice(int x, int y) const {
    uint64_t h =
        seed_ ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    // The top 53 bits fill a double exactly, so the result stays below 1.
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::at(double x, double y) const {
    // Floor, unlike truncation, keeps negatives continuous: -0.25 falls in cell -1 at 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double Noise::fractal(double x, double y, int octaves, double roughness) const {
    double sum = 0, weight = 1, total = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += at(x * freq + i * 17.3, y * freq - i * 9.1) * weight;
        total += weight;
        weight *= roughness;
        freq *= 2;
    }
    // Dividing by the summed weights, 1.5 for two octaves at roughness 0.5, keeps the range;
    // octaves must be at least 1.
    return sum / total;
}

}  // namespace artgen
