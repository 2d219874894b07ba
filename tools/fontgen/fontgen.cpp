// fontgen: reads a unifont .hex file and writes the game's glyph table, with the code page 932
// tables of its text conversions, as C++ source.
// Cells are indexed by Shift-JIS code (code page 932); see src/core/font.h for the layout.
// The double-byte symbols that unifont draws only 8 pixels wide (…, ─, ～, ○ and the like)
// come from a 16-dot JIS X 0208 font in PCF form instead, so that they fill their cell and
// joined symbols join.
#include <iconv.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct HexGlyph {
    int width = 0;              // 8 or 16
    std::vector<uint8_t> rows;  // 16 rows, 1 or 2 bytes each
};

std::unordered_map<uint32_t, HexGlyph> readHex(const char* path) {
    std::unordered_map<uint32_t, HexGlyph> glyphs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const uint32_t code = std::stoul(line.substr(0, colon), nullptr, 16);
        const std::string hex = line.substr(colon + 1);
        if (hex.size() != 32 && hex.size() != 64) continue;
        HexGlyph g;
        g.width = hex.size() == 32 ? 8 : 16;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) g.rows.push_back(std::stoul(hex.substr(i, 2), nullptr, 16));
        glyphs.emplace(code, std::move(g));
    }
    return glyphs;
}

// A 16 x 16 bitmap font indexed by JIS X 0208 code (0x2121 ..), read from a gzipped PCF file.
class PcfFont {
public:
    bool read(const char* path) {
        gzFile file = gzopen(path, "rb");
        if (file == nullptr) return false;
        char chunk[65536];
        int n = 0;
        while ((n = gzread(file, chunk, sizeof chunk)) > 0) bytes_.insert(bytes_.end(), chunk, chunk + n);
        gzclose(file);
        return parse();
    }

    // The 16 rows of two bytes of the glyph of JIS code `jis`; false when the font has none.
    bool glyph(int jis, uint8_t rows[32]) const {
        const int byte1 = jis >> 8, byte2 = jis & 0xFF;
        if (byte1 < minByte1_ || byte1 > maxByte1_ || byte2 < minByte2_ || byte2 > maxByte2_) return false;
        const int index = glyphIndex_[(byte1 - minByte1_) * (maxByte2_ - minByte2_ + 1) + (byte2 - minByte2_)];
        if (index == 0xFFFF || index >= static_cast<int>(metrics_.size())) return false;
        const Metrics& m = metrics_[index];
        const int width = m.right - m.left;
        const int height = m.ascent + m.descent;
        const size_t stride = ((width + 7) / 8 + padBytes_ - 1) / padBytes_ * padBytes_;
        std::fill(rows, rows + 32, 0);
        bool inked = false;
        for (int r = 0; r < height; ++r) {
            const int y = fontAscent_ - m.ascent + r;
            for (int c = 0; c < width; ++c) {
                const int x = m.left + c;
                if (y < 0 || y >= 16 || x < 0 || x >= 16 || !pixel(offsets_[index] + r * stride, c)) continue;
                rows[y * 2 + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
                inked = true;
            }
        }
        return inked;
    }

private:
    struct Metrics {
        int left, right, ascent, descent;
    };
    static constexpr uint32_t kAccelerators = 2, kMetricsTable = 4, kBitmapsTable = 8, kEncodingsTable = 32,
                              kBdfAccelerators = 256;
    static constexpr uint32_t kCompressedMetrics = 0x100, kBigEndian = 4, kMsbitFirst = 8;

    uint32_t u32(size_t at, bool big) const {
        const uint8_t* p = bytes_.data() + at;
        return big ? (uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3])
                   : (uint32_t{p[3]} << 24 | p[2] << 16 | p[1] << 8 | p[0]);
    }
    int i16(size_t at, bool big) const {
        const uint8_t* p = bytes_.data() + at;
        return static_cast<int16_t>(big ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
    }
    bool pixel(size_t rowAt, int c) const {
        // Bytes are swapped within each scan unit when the byte and bit orders differ.
        size_t at = bitmaps_ + rowAt + c / 8;
        if (bigEndian_ != msbitFirst_ && scanUnit_ > 1) {
            const size_t unitStart = (rowAt + c / 8) / scanUnit_ * scanUnit_;
            at = bitmaps_ + unitStart + (scanUnit_ - 1 - (rowAt + c / 8 - unitStart));
        }
        const int bit = c % 8;
        return (bytes_[at] >> (msbitFirst_ ? 7 - bit : bit)) & 1;
    }

    bool parse() {
        if (bytes_.size() < 8 || u32(0, false) != 0x70636601) return false;
        const uint32_t tables = u32(4, false);
        for (uint32_t i = 0; i < tables; ++i) {
            const size_t entry = 8 + 16 * i;
            if (entry + 16 > bytes_.size()) return false;
            const uint32_t type = u32(entry, false);
            const uint32_t at = u32(entry + 12, false);
            if (at + 4 > bytes_.size()) return false;
            const uint32_t format = u32(at, false);
            const bool big = (format & kBigEndian) != 0;
            if (type == kMetricsTable) {
                if (format & kCompressedMetrics) {
                    const int count = i16(at + 4, big);
                    for (int g = 0; g < count; ++g) {
                        const uint8_t* m = bytes_.data() + at + 6 + 5 * g;
                        metrics_.push_back({m[0] - 0x80, m[1] - 0x80, m[3] - 0x80, m[4] - 0x80});
                    }
                } else {
                    const uint32_t count = u32(at + 4, big);
                    for (uint32_t g = 0; g < count; ++g) {
                        const size_t m = at + 8 + 12 * g;
                        metrics_.push_back({i16(m, big), i16(m + 2, big), i16(m + 6, big), i16(m + 8, big)});
                    }
                }
            } else if (type == kBitmapsTable) {
                const uint32_t count = u32(at + 4, big);
                for (uint32_t g = 0; g < count; ++g) offsets_.push_back(u32(at + 8 + 4 * g, big));
                bitmaps_ = at + 8 + 4 * count + 16;
                padBytes_ = 1u << (format & 3);
                scanUnit_ = 1u << ((format >> 4) & 3);
                bigEndian_ = big;
                msbitFirst_ = (format & kMsbitFirst) != 0;
            } else if (type == kEncodingsTable) {
                minByte2_ = i16(at + 4, big);
                maxByte2_ = i16(at + 6, big);
                minByte1_ = i16(at + 8, big);
                maxByte1_ = i16(at + 10, big);
                const int count = (maxByte2_ - minByte2_ + 1) * (maxByte1_ - minByte1_ + 1);
                for (int k = 0; k < count; ++k) glyphIndex_.push_back(static_cast<uint16_t>(i16(at + 14 + 2 * k, big)));
            } else if (type == kAccelerators || type == kBdfAccelerators) {
                fontAscent_ = static_cast<int>(u32(at + 12, big));  // after the format and eight flag bytes
            }
        }
        return !metrics_.empty() && !offsets_.empty() && !glyphIndex_.empty() && fontAscent_ > 0;
    }

    std::vector<uint8_t> bytes_;
    std::vector<Metrics> metrics_;
    std::vector<uint32_t> offsets_;
    std::vector<uint16_t> glyphIndex_;
    size_t bitmaps_ = 0;
    size_t padBytes_ = 1;
    size_t scanUnit_ = 1;
    bool bigEndian_ = false;
    bool msbitFirst_ = true;
    int minByte1_ = 0, maxByte1_ = -1, minByte2_ = 0, maxByte2_ = -1;
    int fontAscent_ = 0;
};

// The JIS X 0208 code of a double-byte Shift-JIS character.
int JisOf(int lead, int trail) {
    int row = (lead <= 0x9F ? lead - 0x71 : lead - 0xB1) * 2 + 1;
    if (trail > 0x7F) --trail;
    if (trail >= 0x9E) {
        ++row;
        return row << 8 | (trail - 0x7D);
    }
    return row << 8 | (trail - 0x1F);
}

// Converts one Shift-JIS character to a Unicode scalar, or 0 when code page 932 has none.
uint32_t toUnicode(iconv_t cd, const char* sjis, size_t len) {
    char in[2] = {sjis[0], len > 1 ? sjis[1] : '\0'};
    char out[8] = {};
    char* ip = in;
    char* op = out;
    size_t il = len, ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return 0;
    if (sizeof out - ol != 4) return 0;
    const auto* u = reinterpret_cast<const uint8_t*>(out);
    return u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24;
}

template <typename T>
void writeArray(std::ostream& os, const char* decl, const std::vector<T>& values) {
    os << decl << " = {\n";
    for (size_t i = 0; i < values.size(); ++i) {
        os << static_cast<unsigned>(values[i]) << (i + 1 == values.size() ? "" : ",");
        if (i % 32 == 31) os << '\n';
    }
    os << "};\n";
}

// Code page 932 as the C library's converter has it, for the game's own conversions, which
// then come out the same on every system: the Unicode character of each single byte and of
// each double-byte code (kNone where there is none), and the code of each character of the
// Basic Multilingual Plane that has one, in the order of the characters.
struct CodeTables {
    static constexpr uint16_t kNone = 0xFFFF;
    std::vector<uint16_t> single = std::vector<uint16_t>(256, kNone);
    std::vector<uint16_t> full = std::vector<uint16_t>(60 * 188, kNone);
    std::vector<uint16_t> fromUnicode, toSjis;
};

CodeTables codeTables(iconv_t toUnicodeCd) {
    CodeTables tables;
    for (int b = 0; b < 0x100; ++b) {
        const char c = static_cast<char>(b);
        const uint32_t u = toUnicode(toUnicodeCd, &c, 1);
        if ((u != 0 || b == 0) && u < 0x10000) tables.single[b] = static_cast<uint16_t>(u);
    }
    for (int lead = 0; lead < 60; ++lead) {
        const int leadByte = lead < 31 ? 0x81 + lead : 0xE0 + (lead - 31);
        for (int trail = 0; trail < 188; ++trail) {
            const int trailByte = trail < 63 ? 0x40 + trail : 0x80 + (trail - 63);
            const char sj[2] = {static_cast<char>(leadByte), static_cast<char>(trailByte)};
            const uint32_t u = toUnicode(toUnicodeCd, sj, 2);
            if (u != 0 && u < 0x10000) tables.full[lead * 188 + trail] = static_cast<uint16_t>(u);
        }
    }
    iconv_t cd = iconv_open("CP932", "UTF-32LE");
    for (uint32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        char in[4] = {static_cast<char>(u), static_cast<char>(u >> 8), 0, 0};
        char out[4] = {};
        char* ip = in;
        char* op = out;
        size_t il = 4, ol = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) continue;
        const size_t length = sizeof out - ol;
        if (length == 0 || length > 2) continue;
        const auto* b = reinterpret_cast<const uint8_t*>(out);
        tables.fromUnicode.push_back(static_cast<uint16_t>(u));
        tables.toSjis.push_back(static_cast<uint16_t>(length == 1 ? b[0] : b[0] << 8 | b[1]));
    }
    iconv_close(cd);
    return tables;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fontgen unifont_jp.hex shnmk16.pcf.gz font_data.cpp\n");
        return 2;
    }
    const auto glyphs = readHex(argv[1]);
    if (glyphs.empty()) {
        std::fprintf(stderr, "fontgen: no glyphs read from %s\n", argv[1]);
        return 1;
    }
    PcfFont jisFont;
    if (!jisFont.read(argv[2])) {
        std::fprintf(stderr, "fontgen: cannot read the 16-dot JIS font %s\n", argv[2]);
        return 1;
    }
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("fontgen: iconv_open CP932");
        return 1;
    }

    // Half-width cells: 256 x 16 bytes. Full-width cells: 60 lead bytes x 188 trail bytes x 32 bytes.
    std::vector<uint8_t> half(256 * 16, 0), halfPresent(256, 0);
    std::vector<uint8_t> full(60 * 188 * 32, 0), fullPresent(60 * 188, 0);
    for (int b = 0x20; b < 0x100; ++b) {
        if (b == 0x7F || (b >= 0x80 && b < 0xA1) || b > 0xDF) continue;
        const char c = static_cast<char>(b);
        const auto it = glyphs.find(toUnicode(cd, &c, 1));
        if (it == glyphs.end() || it->second.width != 8) continue;
        for (int r = 0; r < 16; ++r) half[b * 16 + r] = it->second.rows[r];
        halfPresent[b] = 1;
    }
    int fullCount = 0;
    int widened = 0;  // narrow unifont drawings replaced by full-width JIS glyphs
    for (int lead = 0; lead < 60; ++lead) {
        const int leadByte = lead < 31 ? 0x81 + lead : 0xE0 + (lead - 31);
        for (int trail = 0; trail < 188; ++trail) {
            const int trailByte = trail < 63 ? 0x40 + trail : 0x80 + (trail - 63);
            const char sj[2] = {static_cast<char>(leadByte), static_cast<char>(trailByte)};
            const uint32_t u = toUnicode(cd, sj, 2);
            const auto it = glyphs.find(u);
            if (u == 0 || it == glyphs.end()) continue;
            const int cell = lead * 188 + trail;
            uint8_t jisRows[32];
            if (it->second.width == 8 && jisFont.glyph(JisOf(leadByte, trailByte), jisRows)) {
                std::copy(jisRows, jisRows + 32, full.begin() + cell * 32);
                fullPresent[cell] = 1;
                ++fullCount;
                ++widened;
                continue;
            }
            for (int r = 0; r < 16; ++r) {
                if (it->second.width == 16) {
                    full[cell * 32 + r * 2] = it->second.rows[r * 2];
                    full[cell * 32 + r * 2 + 1] = it->second.rows[r * 2 + 1];
                } else {
                    // Half-width drawings of double-byte codes sit centred in their 16-pixel cell.
                    const unsigned v = static_cast<unsigned>(it->second.rows[r]) << 4;
                    full[cell * 32 + r * 2] = static_cast<uint8_t>(v >> 8);
                    full[cell * 32 + r * 2 + 1] = static_cast<uint8_t>(v & 0xFF);
                }
            }
            fullPresent[cell] = 1;
            ++fullCount;
        }
    }
    const CodeTables tables = codeTables(cd);
    iconv_close(cd);

    std::ostringstream os;
    os << "// Generated by tools/fontgen from unifont and Shinonome. Do not edit.\n#include <cstdint>\nnamespace "
          "zk::font_data {\n";
    writeArray(os, "extern const uint8_t kHalfGlyphs[256 * 16]", half);
    writeArray(os, "extern const uint8_t kHalfPresent[256]", halfPresent);
    writeArray(os, "extern const uint8_t kFullGlyphs[60 * 188 * 32]", full);
    writeArray(os, "extern const uint8_t kFullPresent[60 * 188]", fullPresent);
    writeArray(os, "extern const uint16_t kSjisSingle[256]", tables.single);
    writeArray(os, "extern const uint16_t kSjisDouble[60 * 188]", tables.full);
    os << "extern const unsigned kUnicodeCount = " << tables.fromUnicode.size() << ";\n";
    writeArray(os, "extern const uint16_t kUnicodeKeys[]", tables.fromUnicode);
    writeArray(os, "extern const uint16_t kUnicodeSjis[]", tables.toSjis);
    os << "}  // namespace zk::font_data\n";
    std::ofstream out(argv[3]);
    out << os.str();
    if (!out) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("fontgen: %d double-byte glyphs, %d of them from the JIS font\n", fullCount, widened);
    return 0;
}
