#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace artgen {

// The game's bitmap font (unifont), read for the title lettering: 16 rows of up to 16 pixels.
struct Glyph {
    int width = 0;                    // 8 or 16
    std::array<uint16_t, 16> rows{};  // leftmost pixel in the top bit of `width` bits
    bool on(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < 16 && (rows[size_t(y)] >> (width - 1 - x) & 1);
    }
};

class Glyphs {
public:
    // Reads the glyphs of the given characters (UTF-32) from a unifont .hex file. Missing
    // characters (or a missing file) leave gaps rather than stopping the build.
    static Glyphs load(const std::string& hexPath, const std::u32string& wanted);
    const Glyph* find(char32_t c) const;

private:
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace artgen
