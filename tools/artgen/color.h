#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Pure black is the transparent colour of every sprite the game draws; nothing visible uses it.
inline constexpr Rgb kClear{0, 0, 0};
// The darkest visible ink: outlines and shadows, distinct from the transparent black.
inline constexpr Rgb kInk{20, 16, 28};

constexpr Rgb hex(uint32_t v) {
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

inline uint8_t clampByte(double v) { return static_cast<uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

inline Rgb mix(Rgb a, Rgb b, double t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t), clampByte(a.b + (b.b - a.b) * t)};
}

inline Rgb scale(Rgb c, double k) { return {clampByte(c.r * k), clampByte(c.g * k), clampByte(c.b * k)}; }

// A colour that may be drawn on a sprite: pure black would punch a hole, so it is lifted.
inline Rgb opaque(Rgb c) { return c == kClear ? Rgb{1, 1, 2} : c; }

// Light and shadow in the manner of painted pixel art: shadows lean towards violet, lights
// towards warm ivory, so one base colour yields a whole material. light runs -1..1.
inline Rgb shade(Rgb base, double light) {
    static constexpr Rgb kShadow{24, 18, 48};
    static constexpr Rgb kLight{255, 248, 222};
    return opaque(light < 0 ? mix(base, kShadow, -light * 0.8) : mix(base, kLight, light * 0.7));
}

// Shades of one material from dark to light, indexed from 0 (deepest shadow).
class Ramp {
public:
    Ramp() = default;
    explicit Ramp(Rgb base, int steps = 5, double darkest = -0.75, double lightest = 0.6) {
        for (int i = 0; i < steps; ++i)
            shades_.push_back(shade(base, darkest + (lightest - darkest) * i / (steps - 1)));
    }
    int size() const { return static_cast<int>(shades_.size()); }
    Rgb operator[](int i) const { return shades_[std::clamp(i, 0, size() - 1)]; }
    // The middle shade: the base colour itself.
    Rgb base() const { return shades_[shades_.size() / 2]; }

private:
    std::vector<Rgb> shades_;
};

}  // namespace artgen
