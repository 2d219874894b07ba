/*
 * Parses a font text of "code:bits" lines into a map of just the requested characters, which find
 * then looks up.
 */
#include "glyphs.h"

#include <fstream>

namespace artgen {

Glyphs Glyphs::load(const std::string& hexPath, const std::u32string& wanted) {
    Glyphs out;
    std::ifstream in(hexPath);
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const char32_t code = char32_t(std::stoul(line.substr(0, colon), nullptr, 16));
        if (wanted.find(code) == std::u32string::npos) continue;
        const std::string bits = line.substr(colon + 1);
        // Sixteen rows of 2 hex digits make 32, of 4 digits 64; other lengths are skipped, keeping
        // each row's substr in range.
        if (bits.size() != 32 && bits.size() != 64) continue;
        Glyph g;
        g.width = bits.size() == 32 ? 8 : 16;
        const size_t digits = size_t(g.width / 4);
        for (size_t r = 0; r < 16; ++r) g.rows[r] = uint16_t(std::stoul(bits.substr(r * digits, digits), nullptr, 16));
        out.glyphs_[code] = g;
    }
    return out;
}

// The pointer leads into this object's map, so don't keep it longer.
const Glyph* Glyphs::find(char32_t c) const {
    const auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace artgen
