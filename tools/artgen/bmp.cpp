/*
 * Turns full-colour images into palette pictures and moves those to and from 8-bit BMP bytes.
 * toPalette() counts the colours, keeps them if they fit beside the transparent slot 0 and
 * otherwise has medianCut() choose 255, then maps every pixel to a slot. encodeBmp() and
 * decodeBmp() share the little-endian helpers and the header layout, so a field moved in one must
 * move in the other.
 */
#include "bmp.h"

#include <algorithm>
#include <array>
#include <map>

namespace artgen {

namespace {

// Packs the colour as 0xRRGGBB, which serves both as map key and as a fixed sort order.
uint32_t key(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
Rgb fromKey(uint32_t k) { return hex(k); }

struct Swatch {
    Rgb colour;
    uint32_t count;
};

int channel(Rgb c, int ch) { return ch == 0 ? c.r : ch == 1 ? c.g : c.b; }

// Median cut: split the box of colours with the widest spread at its weighted median until
// there are as many boxes as palette slots; each box gives its weighted mean.
std::vector<Rgb> medianCut(std::vector<Swatch> swatches, size_t slots) {
    // A half-open range of swatches. The boxes divide the vector without overlap, so sorting
    // inside one leaves the others untouched.
    struct Box {
        size_t begin, end;
    };
    std::vector<Box> boxes{{0, swatches.size()}};
    // Returns the largest range of any channel and puts that channel in widest; on a tie the
    // earlier channel stays. Starting at -1 lets even a range of 0 set it.
    auto spread = [&](const Box& b, int& widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (size_t i = b.begin; i < b.end; ++i) {
                const int v = channel(swatches[i].colour, ch);
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
            if (hi - lo > best) best = hi - lo, widest = ch;
        }
        return best;
    };
    while (boxes.size() < slots) {
        int pick = -1, pickSpread = 0, pickChannel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2) continue;
            int ch = 0;
            const int s = spread(boxes[i], ch);
            if (s > pickSpread) pick = int(i), pickSpread = s, pickChannel = ch;
        }
        // Nothing is left to split, so the palette may come out smaller than slots.
        if (pick < 0) break;
        Box& box = boxes[size_t(pick)];
        // Equal channel values are ordered by the whole colour, so the split doesn't depend on how
        // std::sort treats ties.
        std::sort(swatches.begin() + long(box.begin), swatches.begin() + long(box.end),
                  [&](const Swatch& a, const Swatch& b) {
                      return channel(a.colour, pickChannel) != channel(b.colour, pickChannel)
                                 ? channel(a.colour, pickChannel) < channel(b.colour, pickChannel)
                                 : key(a.colour) < key(b.colour);
                  });
        uint64_t total = 0, run = 0;
        for (size_t i = box.begin; i < box.end; ++i) total += swatches[i].count;
        size_t cut = box.begin + 1;
        // Stops before the last swatch so that both halves keep at least one. Counts 5, 1, 1, 1
        // cut after the first, as 5 * 2 >= 8; counts 1, 1, 6 never reach half and cut before the
        // last.
        for (size_t i = box.begin; i + 1 < box.end; ++i) {
            run += swatches[i].count;
            cut = i + 1;
            if (run * 2 >= total) break;
        }
        const Box upper{cut, box.end};
        box.end = cut;
        // push_back() may move the boxes, so the reference box must not be used after this.
        boxes.push_back(upper);
    }
    std::vector<Rgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            const double w = swatches[i].count;
            r += swatches[i].colour.r * w, g += swatches[i].colour.g * w, bl += swatches[i].colour.b * w, n += w;
        }
        palette.push_back(opaque({clampByte(r / n), clampByte(g / n), clampByte(bl / n)}));
    }
    return palette;
}

// Squared and weighted by channel, with green counting most. No root is needed, because results
// are only compared with each other.
int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

void put16(std::vector<uint8_t>& out, uint32_t v) { out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8)); }
void put32(std::vector<uint8_t>& out, uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }
// Reads at and at + 1 without a check; the caller must know that both exist.
uint32_t get16(std::span<const uint8_t> b, size_t at) { return b[at] | uint32_t(b[at + 1]) << 8; }
uint32_t get32(std::span<const uint8_t> b, size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }

}  // namespace

PaletteImage toPalette(const Image& img, bool dithered) {
    std::map<uint32_t, uint32_t> histogram;
    for (const Rgb c : img.pixels())
        if (c != kClear) ++histogram[key(c)];
    PaletteImage out{img.width(), img.height(), {kClear}, {}};
    std::vector<Swatch> swatches;
    for (const auto& [k, n] : histogram) swatches.push_back({fromKey(k), n});
    // The limit is 255, not 256, because slot 0 is taken by kClear.
    const bool exact = swatches.size() <= 255;
    if (exact) {
        for (const Swatch& s : swatches) out.palette.push_back(s.colour);
    } else {
        const std::vector<Rgb> chosen = medianCut(std::move(swatches), 255);
        out.palette.insert(out.palette.end(), chosen.begin(), chosen.end());
    }
    // Nearest slot per colour, remembered on a 6-bit-per-channel grid (exact colours need no search).
    std::vector<int16_t> nearest(1 << 18, -1);
    auto lookup = [&](Rgb c) -> uint8_t {
        const uint32_t cell = uint32_t(c.r >> 2) << 12 | uint32_t(c.g >> 2) << 6 | (c.b >> 2);
        if (nearest[cell] < 0) {
            // Searches for the middle of the cell, not for the pixel, so the answer doesn't depend
            // on which colour came first. Red 200 to 203 all count as 202.
            const Rgb centre{uint8_t((c.r & 0xFC) | 2), uint8_t((c.g & 0xFC) | 2), uint8_t((c.b & 0xFC) | 2)};
            // Starts at slot 1, so an opaque pixel never becomes transparent.
            int best = 1;
            for (size_t i = 2; i < out.palette.size(); ++i)
                if (distance(centre, out.palette[i]) < distance(centre, out.palette[size_t(best)])) best = int(i);
            nearest[cell] = int16_t(best);
        }
        return uint8_t(nearest[cell]);
    };
    std::map<uint32_t, uint8_t> exactIndex;
    if (exact)
        for (size_t i = 1; i < out.palette.size(); ++i) exactIndex[key(out.palette[i])] = uint8_t(i);
    out.index.resize(img.pixels().size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = img.at(x, y);
            uint8_t idx = 0;
            if (c != kClear) {
                if (exact) {
                    idx = exactIndex[key(c)];
                } else {
                    if (dithered) {
                        static constexpr int kBayer[4][4] = {
                            {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
                        // Shifts run from -4.5 to 4.5 and cancel out over a 4 x 4 tile. All three
                        // channels get the same shift, which changes the brightness rather than
                        // the hue, apart from clamping.
                        const double d = (kBayer[y & 3][x & 3] - 7.5) * 0.6;
                        c = opaque({clampByte(c.r + d), clampByte(c.g + d), clampByte(c.b + d)});
                    }
                    idx = lookup(c);
                }
            }
            out.index[size_t(y) * img.width() + x] = idx;
        }
    return out;
}

std::vector<uint8_t> encodeBmp(const PaletteImage& pic) {
    // Rows are padded to a multiple of 4 bytes: a width of 30 gives 32, and 32 stays 32.
    const uint32_t stride = (uint32_t(pic.width) + 3) & ~3u;
    const uint32_t colours = uint32_t(pic.palette.size());
    // File header, info header, then 4 bytes per colour: with 256 colours the pixels start at
    // 1078.
    const uint32_t offset = 14 + 40 + 4 * colours;
    const uint32_t dataSize = stride * uint32_t(pic.height);
    std::vector<uint8_t> out;
    out.reserve(offset + dataSize);
    out.push_back('B'), out.push_back('M');
    put32(out, offset + dataSize), put32(out, 0), put32(out, offset);
    // A positive height tells readers that the bottom row comes first, which the row loop below
    // must match.
    put32(out, 40), put32(out, uint32_t(pic.width)), put32(out, uint32_t(pic.height));
    put16(out, 1), put16(out, 8), put32(out, 0), put32(out, dataSize);
    put32(out, 2835), put32(out, 2835), put32(out, colours), put32(out, colours);
    // Table entries are blue, green, red and a zero byte.
    for (const Rgb c : pic.palette) out.push_back(c.b), out.push_back(c.g), out.push_back(c.r), out.push_back(0);
    for (int y = pic.height - 1; y >= 0; --y) {
        const auto row = pic.index.begin() + long(y) * pic.width;
        out.insert(out.end(), row, row + pic.width);
        out.resize(out.size() + (stride - uint32_t(pic.width)), 0);
    }
    return out;
}

std::optional<PaletteImage> decodeBmp(std::span<const uint8_t> b) {
    // 54 bytes cover both headers, so the fixed positions read below lie inside the data.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const uint32_t offset = get32(b, 10), headerSize = get32(b, 14);
    const int32_t width = int32_t(get32(b, 18)), rawHeight = int32_t(get32(b, 22));
    if (headerSize < 40 || get16(b, 28) != 8 || get32(b, 30) != 0 || width <= 0 || rawHeight == 0) return std::nullopt;
    // A negative height marks a file stored top row first.
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    uint32_t colours = get32(b, 46);
    // A count of 0 stands for the full table of 256 in this format.
    if (colours == 0 || colours > 256) colours = 256;
    const size_t stride = (size_t(width) + 3) & ~size_t(3);
    if (14 + headerSize + 4 * colours > b.size() || offset + stride * size_t(height) > b.size()) return std::nullopt;
    PaletteImage pic{width, height, {}, std::vector<uint8_t>(size_t(width) * height)};
    for (uint32_t i = 0; i < colours; ++i) {
        // The table follows a header of the size the file states, so headers longer than 40 bytes
        // are read too.
        const size_t at = 14 + headerSize + 4 * i;
        pic.palette.push_back({b[at + 2], b[at + 1], b[at]});
    }
    for (int y = 0; y < height; ++y) {
        // Brings the top row to the front: in a bottom-up file of height 10, row 0 is the file's
        // row 9.
        const size_t src = offset + stride * size_t(rawHeight < 0 ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint8_t idx = b[src + size_t(x)];
            // Rejects an index beyond the table, since PaletteImage::at() looks it up without a
            // check.
            if (idx >= colours) return std::nullopt;
            pic.index[size_t(y) * width + x] = idx;
        }
    }
    return pic;
}

}  // namespace artgen
