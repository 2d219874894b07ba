// Full-screen backgrounds: the five battlefields, and the scenes behind the story screens.
// Battlefields are quiet, mid-toned ground so that the small figures stay easy to read; the
// story scenes are dark enough under their centre for the narration drawn over them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "art.h"
#include "noise.h"
#include "random.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr int W = 640, H = 480;

// Sky from the top colour to the horizon colour.
void paintSky(Image& img, int horizon, Rgb top, Rgb low, const Noise& clouds, double cloudiness, Rgb cloud) {
    for (int y = 0; y < horizon; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / horizon;
            Rgb c = mix(top, low, t * t);
            const double n = clouds.fractal(x * 0.006, y * 0.02, 5);
            if (n > 1 - cloudiness) c = mix(c, cloud, std::min(1.0, (n - (1 - cloudiness)) * 4) * 0.8);
            img.set(x, y, c);
        }
}

// A range of hills or mountains as a silhouette above baseline, in one colour lightened
// towards its crest.
void paintRange(Image& img, const Noise& n, int baseline, double height, double roughness, Rgb colour, double seed) {
    for (int x = 0; x < W; ++x) {
        const int top = int(baseline - height * n.fractal(x * roughness + seed, seed, 4));
        for (int y = std::max(0, top); y < H; ++y)
            img.set(x, y, y - top < 2 ? mix(colour, hex(0xFFFFFF), 0.15) : colour);
    }
}

// Ground from the horizon down, textured by noise that grows coarser towards the viewer.
void paintGround(Image& img, int horizon, const std::function<Rgb(int, int, double)>& texture) {
    for (int y = horizon; y < H; ++y) {
        const double depth = double(y - horizon) / (H - horizon);  // 0 far .. 1 near
        for (int x = 0; x < W; ++x) img.set(x, y, texture(x, y, depth));
    }
}

// Scatters small marks over the ground, sparser far away.
void scatter(Image& img, Rng& rng, int count, int top, const std::function<void(Image&, int, int, double)>& mark) {
    for (int i = 0; i < count; ++i) {
        const int x = rng.range(0, W - 1), y = rng.range(top, H - 1);
        mark(img, x, y, double(y - top) / (H - top));
    }
}

void tuft(Image& img, int x, int y, double depth, Rgb c) {
    const double h = 2 + 3 * depth;
    drawLine(img, {double(x), double(y)}, {x - 1.5, y - h}, c);
    drawLine(img, {x + 1.0, double(y)}, {x + 1.0, y - h - 1}, c);
    drawLine(img, {x + 2.0, double(y)}, {x + 3.5, y - h}, c);
}

Image grassland() {
    Image img(W, H);
    Rng rng("field grassland");
    const Noise n(rng.next()), clouds(rng.next()), hills(rng.next());
    paintSky(img, 60, hex(0x6CA0D8), hex(0xCCE0F0), clouds, 0.35, hex(0xF8F8FF));
    paintRange(img, hills, 58, 18, 0.004, hex(0x7A9AA8), 1);
    paintRange(img, hills, 66, 14, 0.008, hex(0x6A9050), 5);
    paintGround(img, 66, [&](int x, int y, double d) {
        const double v = n.fractal(x * 0.012 / (0.4 + d), y * 0.03 / (0.4 + d), 4);
        return mix(mix(hex(0x6E9A48), hex(0x88B058), v), hex(0x98B878), (1 - d) * 0.35);
    });
    scatter(img, rng, 1000, 70, [](Image& im, int x, int y, double d) { tuft(im, x, y, d, hex(0x5A8A3C)); });
    scatter(img, rng, 260, 80, [&](Image& im, int x, int y, double) {
        const Rgb flower = rng.chance(0.5) ? hex(0xF0E070) : hex(0xF0F0F0);
        im.set(x, y, flower);
    });
    return img;
}

Image forest() {
    Image img(W, H);
    Rng rng("field forest");
    const Noise n(rng.next()), clouds(rng.next());
    paintSky(img, 60, hex(0x88B0C8), hex(0xD0E0D8), clouds, 0.3, hex(0xF0F4F0));
    paintGround(img, 60, [&](int x, int y, double d) {
        const double v = n.fractal(x * 0.02 / (0.4 + d), y * 0.04 / (0.4 + d), 4);
        const double moss = n.at(x * 0.01 + 40, y * 0.02);
        return mix(mix(hex(0x4E6A34), hex(0x6A7A3E), v), hex(0x7A6440), std::max(0.0, moss - 0.55) * 1.5);
    });
    // A wall of trees along the far edge of the clearing.
    const Ramp crown(hex(0x3C6E34), 5, -0.8, 0.4);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.uniform(-10, W + 10), y = rng.uniform(30, 68), r = rng.uniform(12, 22);
        fillRect(img, int(x) - 2, int(y), 4, 12, hex(0x4A3424));
        shadeEllipse(img, x, y, r, r * 0.9, crown);
    }
    scatter(img, rng, 700, 80, [](Image& im, int x, int y, double d) { tuft(im, x, y, d, hex(0x3A5A2A)); });
    scatter(img, rng, 500, 80, [&](Image& im, int x, int y, double) {
        im.set(x, y, rng.chance(0.5) ? hex(0xA06A30) : hex(0xB88A3A));  // fallen leaves
    });
    return img;
}

Image wasteland() {
    Image img(W, H);
    Rng rng("field wasteland");
    const Noise n(rng.next()), clouds(rng.next()), mesa(rng.next());
    paintSky(img, 64, hex(0x9AA8C0), hex(0xE8D8C0), clouds, 0.25, hex(0xF0E8E0));
    paintRange(img, mesa, 62, 26, 0.003, hex(0x9A6A50), 3);
    paintGround(img, 64, [&](int x, int y, double d) {
        const double v = n.fractal(x * 0.015 / (0.4 + d), y * 0.035 / (0.4 + d), 4);
        return mix(mix(hex(0x9A7A54), hex(0xB4946A), v), hex(0xC8B090), (1 - d) * 0.3);
    });
    // Cracked earth: short dark zigzags.
    scatter(img, rng, 140, 80, [&](Image& im, int x, int y, double d) {
        Pt p{double(x), double(y)};
        for (int k = 0; k < 4; ++k) {
            const Pt q{p.x + rng.uniform(-6, 6) * (0.5 + d), p.y + rng.uniform(-2, 2) * (0.5 + d)};
            drawLine(im, p, q, hex(0x6A5038));
            p = q;
        }
    });
    const Ramp rock(hex(0x8A7A68), 5, -0.7, 0.5);
    scatter(img, rng, 60, 80,
            [&](Image& im, int x, int y, double d) { shadeEllipse(im, x, y, 2 + 4 * d, 1.5 + 2.5 * d, rock); });
    scatter(img, rng, 300, 80, [](Image& im, int x, int y, double d) { tuft(im, x, y, d, hex(0x8A7A40)); });
    return img;
}

Image desert() {
    Image img(W, H);
    Rng rng("field desert");
    const Noise n(rng.next()), dunes(rng.next());
    paintSky(img, 60, hex(0x5A9AD8), hex(0xF0E0C0), n, 0.1, hex(0xFFFFFF));
    paintRange(img, dunes, 60, 16, 0.005, hex(0xD8B070), 2);
    paintGround(img, 62, [&](int x, int y, double d) {
        // Ripples of wind across the sand, bending with the dunes.
        const double ripple = std::sin((y + 14 * dunes.fractal(x * 0.01, y * 0.01, 3)) * (0.5 / (0.3 + d)));
        const double v = n.fractal(x * 0.01, y * 0.02, 3);
        Rgb c = mix(hex(0xD8B878), hex(0xEAD098), v);
        if (ripple > 0.9)
            c = mix(c, hex(0xF8E8B8), 0.3);
        else if (ripple < -0.9)
            c = mix(c, hex(0xB89858), 0.25);
        return c;
    });
    const Ramp bone(hex(0xE8E0D0), 3);
    scatter(img, rng, 12, 120, [&](Image& im, int x, int y, double) {
        drawLine(im, {double(x), double(y)}, {x + 6.0, y - 1.0}, bone[1]);
        im.set(x, y, bone[2]), im.set(x + 6, y - 1, bone[2]);
    });
    return img;
}

Image lakeside() {
    Image img(W, H);
    Rng rng("field lake");
    const Noise n(rng.next()), clouds(rng.next()), shore(rng.next());
    paintSky(img, 44, hex(0x78A8D8), hex(0xD8E8F0), clouds, 0.3, hex(0xFFFFFF));
    paintRange(img, shore, 44, 12, 0.005, hex(0x7890A8), 4);
    // The lake lies beyond the field, above the highest row the figures stand on (their feet
    // are at 75 and below), so that no army wades; its shore wanders across the screen.
    const auto shoreAt = [&shore](int x) { return 58 + 10 * shore.fractal(x * 0.006, 0.3, 3); };
    paintGround(img, 48, [&](int x, int y, double d) {
        const double edge = shoreAt(x);
        if (y < edge) {
            const double wave = std::sin(x * 0.2 + y * 0.9 + 6 * n.at(x * 0.02, y * 0.05));
            Rgb c = mix(hex(0x4A7CAC), hex(0x78A4C8), double(y - 48) / 24);
            if (wave > 0.92) c = mix(c, hex(0xE0F0F8), 0.5);
            if (y > edge - 4) c = hex(0xC8D8C8);
            return c;
        }
        const double v = n.fractal(x * 0.012 / (0.4 + d), y * 0.03 / (0.4 + d), 4);
        return mix(hex(0x6A9A58), hex(0x84AC62), v);
    });
    // Reeds along the shore; the field itself is dry, with no puddles to stand in.
    for (int x = 0; x < W; x += 3) {
        const int edge = int(shoreAt(x));
        if (rng.chance(0.5)) tuft(img, x, edge + rng.range(2, 8), 0.6, hex(0x4A6A30));
    }
    scatter(img, rng, 900, 160, [](Image& im, int x, int y, double d) { tuft(im, x, y, d, hex(0x4A7A3A)); });
    return img;
}

// Rolling mountains under a sky, for the story screens.
Image storyScene(const std::string& seed, Rgb skyTop, Rgb skyLow, Rgb farHills, Rgb nearHills, Pt lamp, Rgb lampColour,
                 double lampSize) {
    Image img(W, H);
    Rng rng(seed);
    const Noise clouds(rng.next()), hills(rng.next());
    // The sky reaches its horizon colour where the farthest hills begin; they cover all below.
    paintSky(img, 335, skyTop, skyLow, clouds, 0.3, mix(skyLow, hex(0xFFFFFF), 0.2));
    // Sun or moon with its halo.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot(x - lamp.x, y - lamp.y) / lampSize;
            if (d < 6) img.set(x, y, mix(img.at(x, y), lampColour, d < 1 ? 1.0 : 0.5 * std::exp(-(d - 1) * 0.9)));
        }
    paintRange(img, hills, 330, 120, 0.003, farHills, 11);
    paintRange(img, hills, 380, 90, 0.005, mix(farHills, nearHills, 0.5), 23);
    paintRange(img, hills, 430, 70, 0.008, nearHills, 37);
    // A castle on the nearest ridge, towers against the sky.
    const int base = 360;
    const Rgb stone = nearHills;
    fillRect(img, 470, base - 50, 90, 60, stone);
    for (const int x : {458, 548}) {
        fillRect(img, x, base - 80, 22, 90, stone);
        fillPolygon(img, {{x - 4.0, base - 80.0}, {x + 11.0, base - 110.0}, {x + 26.0, base - 80.0}}, stone);
    }
    fillRect(img, 500, base - 95, 30, 50, stone);
    fillPolygon(img, {{494, base - 95.0}, {515, base - 135.0}, {536, base - 95.0}}, stone);
    for (int x = 470; x < 560; x += 8) fillRect(img, x, base - 56, 5, 6, stone);
    for (const int wx : {466, 514, 556}) fillRect(img, wx, base - 66, 3, 5, hex(0xF8D070));
    return img;
}

}  // namespace

Image drawBattlefield(int terrain) {
    switch (terrain) {
    case 1: return forest();
    case 2: return wasteland();
    case 3: return desert();
    case 4: return lakeside();
    default: return grassland();
    }
}

Image drawOpening() {
    return storyScene("opening", hex(0x0A0C24), hex(0x5A3050), hex(0x2A2440), hex(0x120E1C), {150, 120}, hex(0xF0F0E0),
                      26);
}

Image drawEnding() {
    return storyScene("ending", hex(0x3A5A9A), hex(0xF8A050), hex(0x8A5A6A), hex(0x3A2838), {320, 215}, hex(0xFFD878),
                      34);
}

}  // namespace artgen
