// The frame around the world map, the window icon and the title picture.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "glyphs.h"
#include "materials.h"
#include "noise.h"
#include "random.h"
#include "shapes.h"

namespace artgen {

namespace {

const Ramp kFrameWood(hex(0x6A4228), 7, -0.8, 0.5);
const Ramp kTrim(kGold, 5, -0.6, 0.7);

// A gold boss with a jewel, capping the ends of each bar so that the corners meet cleanly.
void drawBoss(Image& img, int x, int y) {
    fillRect(img, x, y, 20, 20, kInk);
    fillRect(img, x + 1, y + 1, 18, 18, kTrim[1]);
    fillRect(img, x + 1, y + 1, 17, 1, kTrim[4]);
    fillRect(img, x + 1, y + 1, 1, 17, kTrim[4]);
    fillRect(img, x + 3, y + 3, 14, 14, kTrim[2]);
    fillRect(img, x + 4, y + 4, 12, 12, kFrameWood[1]);
    shadeEllipse(img, x + 10, y + 10, 4, 4, Ramp(hex(0x2050C0), 5, -0.7, 0.9));
}

}  // namespace

Image drawBorder(int frame) {
    const bool horizontal = frame == 1 || frame == 4;
    const bool outsideFirst = frame == 1 || frame == 2;  // the screen's edge is at row or column 0
    const int length = horizontal ? 640 : 480;
    Image img(horizontal ? length : 20, horizontal ? 20 : length);
    const Noise grain(Rng::hash("frame grain"));
    for (int along = 0; along < length; ++along)
        for (int across = 0; across < 20; ++across) {
            const int t = outsideFirst ? across : 19 - across;  // 0 at the screen edge, 19 next to the map
            Rgb c;
            if (t == 0 || t == 19)
                c = kInk;
            else if (t <= 2)
                c = kFrameWood[5];
            else if (t <= 13) {
                const double g = grain.fractal(along * 0.04, t * 0.6 + frame * 7, 3);
                c = kFrameWood[2 + int(g * 3.2)];
            } else if (t == 14)
                c = kFrameWood[1];
            else if (t == 15)
                c = kTrim[4];
            else if (t == 16)
                c = kTrim[2];
            else
                c = kFrameWood[0];
            img.set(horizontal ? along : across, horizontal ? across : along, c);
        }
    // Studs down the middle of the bar.
    for (int along = 40; along < length - 20; along += 40) {
        const int mid = outsideFirst ? 8 : 11;
        const int x = horizontal ? along : mid, y = horizontal ? mid : along;
        shadeEllipse(img, x + 0.5, y + 0.5, 2.5, 2.5, kTrim);
    }
    drawBoss(img, 0, 0);
    drawBoss(img, horizontal ? length - 20 : 0, horizontal ? 0 : length - 20);
    return img;
}

Image drawIcon(int size) {
    // Below the design size the strokes would vanish: the design is drawn and averaged down.
    if (size < 32) return drawIcon(32).reduced(32 / size);
    // Laid out on a 32 x 32 grid and scaled, with strokes and the outline growing alike.
    const double k = size / 32.0;
    const auto at = [k](double x, double y) { return Pt{x * k, y * k}; };
    Image img(size, size);
    const Ramp blue(kPlayerBlue), steel(kSteel, 5, -0.6, 0.8);
    Image shield(size, size);
    fillPolygon(shield, {at(5, 4), at(27, 4), at(27, 16), at(16, 29), at(5, 16)}, kInk);
    bevel(img, shield, kTrim);
    Image field(size, size);
    fillPolygon(field, {at(7, 6), at(25, 6), at(25, 15.5), at(16, 26), at(7, 15.5)}, kInk);
    bevel(img, field, blue);
    // Two crossed swords over the shield.
    for (const int dir : {-1, 1}) {
        const double hilt = 16 - dir * 9.0;
        drawThickLine(img, at(hilt, 25), at(16 + dir * 9.0, 4), 2 * k, steel[4]);
        const Pt guardFrom = at(hilt + dir * 2.5 - 2, 21), guardTo = at(hilt + dir * 2.5 + 2, 23);
        if (size == 32)
            drawLine(img, guardFrom, guardTo, kTrim[3]);
        else
            drawThickLine(img, guardFrom, guardTo, 1.2 * k, kTrim[3]);
        const int pommel = std::max(1, int(k));
        fillRect(img, int(hilt * k), int(26 * k), pommel, pommel, kTrim[2]);
    }
    for (int ring = 0; ring < std::max(1, int(k)); ++ring) outline(img);
    return img;
}

namespace {

// Lettering from the game font, scaled and smoothed: each output pixel samples the glyph
// bitmap bilinearly and keeps what is at least half covered, so steps become curves.
Image letterMask(const Glyphs& glyphs, const std::u32string& text, double scale, int gap, int& width) {
    width = 0;
    for (const char32_t c : text)
        if (const Glyph* g = glyphs.find(c)) width += int(g->width * scale) + gap;
    const int height = int(16 * scale);
    Image mask(std::max(1, width), height);
    int pen = 0;
    for (const char32_t c : text) {
        const Glyph* g = glyphs.find(c);
        if (!g) continue;
        auto cell = [&](int x, int y) { return g->on(x, y) ? 1.0 : 0.0; };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < int(g->width * scale); ++x) {
                const double u = (x + 0.5) / scale - 0.5, v = (y + 0.5) / scale - 0.5;
                const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
                const double fx = u - x0, fy = v - y0;
                const double value = (cell(x0, y0) * (1 - fx) + cell(x0 + 1, y0) * fx) * (1 - fy) +
                                     (cell(x0, y0 + 1) * (1 - fx) + cell(x0 + 1, y0 + 1) * fx) * fy;
                if (value >= 0.45) mask.set(pen + x, y, kInk);
            }
        pen += int(g->width * scale) + gap;
    }
    return mask;
}

// Grows a mask by r pixels in every direction.
Image grown(const Image& mask, int r) {
    Image out(mask.width() + 2 * r, mask.height() + 2 * r);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.visible(x, y)) fillEllipse(out, x + r + 0.5, y + r + 0.5, r + 0.5, r + 0.5, kInk);
    return out;
}

// Paints lettering: shadow, a dark rim, then the letters with a vertical ramp and a lit upper edge.
void paintLettering(Image& img, const Image& mask, int x, int y, int rim, Rgb top, Rgb bottom, Rgb rimColour) {
    const Image halo = grown(mask, rim);
    for (int j = 0; j < halo.height(); ++j)
        for (int i = 0; i < halo.width(); ++i)
            if (halo.visible(i, j)) img.set(x + i, y + j + rim, hex(0x100808));  // shadow, below and right
    for (int j = 0; j < halo.height(); ++j)
        for (int i = 0; i < halo.width(); ++i)
            if (halo.visible(i, j)) img.set(x + i - rim, y + j - rim, rimColour);
    for (int j = 0; j < mask.height(); ++j)
        for (int i = 0; i < mask.width(); ++i) {
            if (!mask.visible(i, j)) continue;
            const double t = double(j) / mask.height();
            Rgb c = mix(top, bottom, t);
            if (!mask.visible(i, j - rim))
                c = mix(c, hex(0xFFFFF0), 0.6);
            else if (!mask.visible(i, j + rim))
                c = scale(c, 0.7);
            img.set(x + i, y + j, c);
        }
}

}  // namespace

Image drawTitle(const Glyphs& glyphs) {
    constexpr int kSuper = 2;  // drawn at twice the size and reduced, for smooth edges
    Image img(640 * kSuper, 240 * kSuper);
    Rng rng("title");
    const Noise clouds(rng.next());
    // A night sky glowing red behind the lettering, fading to the black of the title screen.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x - 640.0) / 700, dy = (y - 200.0) / 260;
            const double glow = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy));
            const double cloud = clouds.fractal(x * 0.006, y * 0.012, 4);
            const double edge = std::min({1.0, y / 60.0, (img.height() - y) / 60.0});
            const double k = (glow * glow * 0.9 + cloud * glow * 0.5) * edge;
            img.set(x, y,
                    Rgb{clampByte(170 * k), clampByte(40 * k * k + 10 * k), clampByte(60 * k * (1 - glow) + 18 * k)});
        }
    // Stars in the dark corners.
    for (int i = 0; i < 90; ++i) {
        const int x = rng.range(0, img.width() - 1), y = rng.range(40, img.height() - 140);
        if (img.at(x, y).r < 60) fillEllipse(img, x, y, 1.2, 1.2, hex(0xD0D0F0));
    }
    // A far mountain range with a castle on its crest.
    Image range(img.width(), img.height());
    const Noise ridge(rng.next());
    for (int x = 0; x < img.width(); ++x) {
        const int top =
            int(390 - 70 * ridge.fractal(x * 0.004, 0.5, 4) - 40 * std::exp(-std::pow((x - 640) / 260.0, 2)));
        for (int y = top; y < img.height(); ++y) range.set(x, y, kInk);
    }
    fillRect(range, 600, 250, 80, 80, kInk);
    for (const int tx : {584, 680}) fillRect(range, tx, 226, 18, 110, kInk);
    fillPolygon(range, {{578, 228}, {593, 196}, {608, 228}}, kInk);
    fillPolygon(range, {{674, 228}, {689, 196}, {704, 228}}, kInk);
    fillRect(range, 628, 214, 24, 40, kInk);
    fillPolygon(range, {{622, 216}, {640, 172}, {658, 216}}, kInk);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (range.visible(x, y)) {
                const bool rim = !range.visible(x, y - 3);
                img.set(x, y,
                        rim ? hex(0x6A2838) : mix(hex(0x1A1024), hex(0x080408), std::min(1.0, (y - 300) / 180.0)));
            }
    // Two swords crossed behind the name.
    const Ramp steel(kSteel, 5, -0.6, 0.8), gold(kGold);
    for (const int dir : {-1, 1}) {
        const Pt hilt{640 - dir * 360.0, 330}, tip{640 + dir * 330.0, 24};
        const double len = std::hypot(tip.x - hilt.x, tip.y - hilt.y);
        const Pt along{(tip.x - hilt.x) / len, (tip.y - hilt.y) / len};
        const Pt guard{hilt.x + along.x * 50, hilt.y + along.y * 50};
        const Pt side{-along.y, along.x};
        const double half = 13;
        // A blade with a bright and a shaded face either side of its ridge, coming to a point.
        fillPolygon(img, {{guard.x + side.x * half, guard.y + side.y * half}, tip, guard}, steel[1]);
        fillPolygon(img, {{guard.x - side.x * half, guard.y - side.y * half}, tip, guard}, steel[3]);
        drawThickLine(img, guard, {tip.x - along.x * 60, tip.y - along.y * 60}, 3, steel[4]);
        drawThickLine(img, hilt, guard, 13, hex(0x4A2A1C));
        for (int i = 1; i < 5; ++i) {
            const Pt wrap{hilt.x + along.x * 10 * i, hilt.y + along.y * 10 * i};
            drawThickLine(img, {wrap.x - side.x * 6, wrap.y - side.y * 6}, {wrap.x + side.x * 6, wrap.y + side.y * 6},
                          3, hex(0x7A4A2C));
        }
        const Pt g1{guard.x + side.x * 40, guard.y + side.y * 40}, g2{guard.x - side.x * 40, guard.y - side.y * 40};
        drawThickLine(img, g1, g2, 14, gold[1]);
        drawThickLine(img, {g1.x - along.x * 3, g1.y - along.y * 3}, {g2.x - along.x * 3, g2.y - along.y * 3}, 6,
                      gold[4]);
        shadeEllipse(img, g1.x, g1.y, 10, 10, gold);
        shadeEllipse(img, g2.x, g2.y, 10, 10, gold);
        shadeEllipse(img, hilt.x, hilt.y, 14, 14, gold);
    }
    // The name, and a line of Latin letters under it.
    int width = 0;
    const Image name = grown(letterMask(glyphs, U"ザルクモア戦記", 5.0 * kSuper, 6 * kSuper, width), 2);
    paintLettering(img, name, (img.width() - name.width()) / 2, 44 * kSuper, 4 * kSuper, hex(0xFFF0B0), hex(0xD87818),
                   hex(0x601010));
    const Image sub = letterMask(glyphs, U"THE CHRONICLE OF ZARUKMOA", 1.5 * kSuper, 3 * kSuper, width);
    paintLettering(img, sub, (img.width() - width) / 2, 136 * kSuper, 2 * kSuper, hex(0xF0F0FF), hex(0x98A0C0),
                   hex(0x201830));
    const int ruleY = 166 * kSuper;
    for (int x = 360; x < 920; ++x) {
        const double fade = 1 - std::abs(x - 640) / 280.0;
        fillRect(img, x, ruleY, 1, 2 * kSuper, mix(hex(0x301808), gold[3], fade));
    }
    fillPolygon(img, {{640, ruleY - 10.0}, {650, ruleY + 2.0}, {640, ruleY + 14.0}, {630, ruleY + 2.0}}, gold[4]);
    return img.reduced(kSuper);
}

}  // namespace artgen
