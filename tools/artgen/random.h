#pragma once
#include <cstdint>
#include <string_view>

namespace artgen {

// SplitMix64: small, fast and identical on every machine, so every build draws the same art.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // One independent stream per asset name: adding or changing one asset leaves the others alone.
    explicit Rng(std::string_view name) : state_(hash(name)) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // lo..hi inclusive.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }

    // FNV-1a, good enough to spread asset names over seeds.
    static constexpr uint64_t hash(std::string_view text) {
        uint64_t h = 0xCBF29CE484222325ull;
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        return h;
    }

private:
    uint64_t state_;
};

}  // namespace artgen
