// Spell, chant and siege-weapon animations. A spell picture is a strip of 192 x 192 cells
// that the battle shows one per frame at a burst position; the buff, summon and chant cells
// are centred on the caster or the summoned figure, so their middles stay clear.
#include <cmath>
#include <functional>
#include <numbers>

#include "art.h"
#include "glow.h"
#include "materials.h"
#include "noise.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int S = 192;       // spell cell
constexpr double C = S / 2;  // its centre

// The stops climb from dark to bright, and glow uses them to colour a field of light amounts.
// Several gradients put their last stop at 1.1 instead of 1.0, so their palest colour needs a
// stronger field.
const Gradient kFire{
    {0.1, hex(0x781408)}, {0.35, hex(0xDC3C0A)}, {0.6, hex(0xFA961E)}, {0.85, hex(0xFFE678)}, {1.1, hex(0xFFFFF0)}};
const Gradient kIce{{0.1, hex(0x2846A0)}, {0.4, hex(0x5AA0E6)}, {0.7, hex(0xBEE6FF)}, {1.0, hex(0xFFFFFF)}};
const Gradient kWater{{0.1, hex(0x14328C)}, {0.4, hex(0x286ED2)}, {0.75, hex(0x78C8F0)}, {1.0, hex(0xF0FAFF)}};
const Gradient kPoison{{0.1, hex(0x2E4614)}, {0.4, hex(0x5AA028)}, {0.7, hex(0xAAE650)}, {1.0, hex(0xE6FFB4)}};
const Gradient kDust{{0.1, hex(0x5A3C1E)}, {0.5, hex(0x966E3C)}, {1.0, hex(0xD2B478)}};
const Gradient kGravity{{0.1, hex(0x280A46)}, {0.4, hex(0x6E28AA)}, {0.75, hex(0xC878FF)}, {1.1, hex(0xFFF0FF)}};
const Gradient kWind{{0.1, hex(0x286E50)}, {0.4, hex(0x6EC896)}, {0.75, hex(0xD2FFE6)}, {1.0, hex(0xFFFFFF)}};
const Gradient kBlades{{0.1, hex(0x64141E)}, {0.4, hex(0x8CAAA0)}, {0.75, hex(0xDCF0E6)}, {1.0, hex(0xFFFFFF)}};
const Gradient kThunder{{0.1, hex(0x504010)}, {0.4, hex(0xDCBE28)}, {0.75, hex(0xFFFAA0)}, {1.0, hex(0xFFFFFF)}};
const Gradient kLight{{0.1, hex(0x96701E)}, {0.4, hex(0xF0C850)}, {0.75, hex(0xFFF5C8)}, {1.0, hex(0xFFFFFF)}};
const Gradient kRadiance{{0.1, hex(0x1E7896)}, {0.4, hex(0x78DCF0)}, {0.75, hex(0xFFF5C8)}, {1.0, hex(0xFFFFFF)}};
const Gradient kDark{{0.1, hex(0x1E0A28)}, {0.4, hex(0x501464)}, {0.75, hex(0x9632AA)}, {1.1, hex(0xE696F0)}};
const Gradient kBlood{{0.1, hex(0x46000A)}, {0.4, hex(0xAA0A1E)}, {0.75, hex(0xF03C3C)}, {1.1, hex(0xFFBEB4)}};
const Gradient kDeath{{0.1, hex(0x1E1432)}, {0.4, hex(0x502878)}, {0.75, hex(0x78DCAA)}, {1.1, hex(0xE6FFF0)}};
const Gradient kHeal{{0.1, hex(0x1E6E3C)}, {0.4, hex(0x5ADC78)}, {0.75, hex(0xC8FFD2)}, {1.0, hex(0xFFFFFF)}};
const Gradient kGoldAura{{0.1, hex(0x8C5A0A)}, {0.4, hex(0xF0B428)}, {0.75, hex(0xFFF0A0)}, {1.0, hex(0xFFFFFF)}};
const Gradient kArcane{{0.1, hex(0x28288C)}, {0.4, hex(0x5A78F0)}, {0.75, hex(0xB4DCFF)}, {1.0, hex(0xFFFFFF)}};
const Gradient kBeam{{0.1, hex(0x3C1478)}, {0.4, hex(0x8C50F0)}, {0.75, hex(0xDCC8FF)}, {1.0, hex(0xFFFFFF)}};

// How strongly an effect shows at time t (0..1 over its cells): a quick rise, a long fall.
double swell(double t) { return std::min(1.0, t * 3.0) * (t > 0.55 ? 1 - (t - 0.55) / 0.45 * 0.75 : 1.0); }

// Strip of count cells made by cell(index, t), t running from 1/count to 1.
Image strip(int cellW, int count, int height, const std::function<Image(int, double)>& cell) {
    // Cells sit side by side from the left, and a cell shorter than the strip fills its upper
    // part.
    Image out(cellW * count, height);
    for (int i = 0; i < count; ++i) out.paste(cell(i, double(i + 1) / count), cellW * i, 0);
    return out;
}

// Breaks up a field with noise, for flames, smoke and water.
void roughen(Field& f, uint64_t seed, double scale, double depth, double drift = 0) {
    // The factor is centred on 1: a noise value of 0.5 leaves the field unchanged, while with
    // depth 0.45 a value of 0 gives 0.55 and a value of 1 gives 1.45.
    const Noise n(seed);
    f.modulate([&](int x, int y) { return 1 - depth + 2 * depth * n.fractal(x * scale, y * scale + drift, 3); });
}

// Squashes a ring into an ellipse lying on the ground: the circle is drawn in a field twice
// as tall and every other row kept.
Field flattened(const Field& tall) {
    // Heights are halved and widths kept, so a circle centred at y 320 lands at y 160 as an
    // ellipse half as high as it is wide. Callers must place shapes at twice the final y.
    Field out(tall.width(), tall.height() / 2);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.add(x, y, tall.at(x, 2 * y));
    return out;
}

Image fireBurst(int i, double t, bool explosion) {
    Field f(S, S);
    // Seeding with the cell index scatters the flames afresh in each cell, which makes them
    // flicker. The extra 100 keeps the explosion from repeating the pattern of the plain burst.
    Rng rng(Rng::hash("fire") + uint64_t(i) + (explosion ? 100 : 0));
    // The swell reaches full strength at a third of the strip, holds until 0.55 and falls to a
    // quarter at t = 1, so the last cell still shows something.
    const double a = swell(t), r = 20 + 60 * t;
    f.blob(C, C, r * 0.8, (explosion ? 1.4 : 1.0) * (1 - t * 0.7));
    for (int p = 0; p < 70; ++p) {
        // The square root spreads the points evenly over the disc; a plain random distance would
        // crowd them at the centre.
        const double ang = rng.uniform(0, 2 * kPi), d = r * std::sqrt(rng.uniform());
        f.blob(C + std::cos(ang) * d, C + std::sin(ang) * d * 0.8 - t * 30 * rng.uniform(),
               8 + 14 * (1 - t) * rng.uniform(0.5, 1), 0.45 * a);
    }
    // The shock ring grows to a radius of 92, just inside the half cell of 96, and the sparks are
    // short radial strokes 12 pixels long.
    if (explosion) {
        f.ring(C, C, 30 + 62 * t, 5 + 6 * t, 0.9 * (1 - t * 0.5));
        for (int p = 0; p < 36; ++p) {
            const double ang = rng.uniform(0, 2 * kPi), d = 40 + 50 * t + rng.uniform(0, 20);
            f.stroke({C + std::cos(ang) * (d - 12), C + std::sin(ang) * (d - 12)},
                     {C + std::cos(ang) * d, C + std::sin(ang) * d}, 2.5, 0.9 * a);
        }
    }
    roughen(f, Rng::hash("flame") + uint64_t(i), 0.045, 0.45, -t * 3);
    return glow(f, kFire);
}

Image inferno(int i, double t) {
    Field f(S, S);
    // The seed leaves out the cell index, so the six columns keep their places and proportions
    // while they grow. Only the sway and the flicker noise change from cell to cell.
    Rng rng(Rng::hash("inferno"));
    const double grow = std::min(1.0, t * 1.6), a = swell(t);
    for (int p = 0; p < 6; ++p) {
        const double x = 18 + p * 31 + rng.uniform(-6, 6), h = (60 + 110 * grow) * rng.uniform(0.7, 1.0);
        for (double y = 0; y < h; y += 6) {
            // k falls from 1 at the ground to 0 at the tip, so a column narrows from a blob radius
            // of 18 to about 6 and dims as it rises.
            const double k = 1 - y / h;
            f.blob(x + 6 * std::sin(y * 0.08 + i + p), 180 - y, 6 + 12 * k, 0.55 * a * (0.4 + k));
        }
    }
    f.stroke({0, 184}, {S, 184}, 10, 0.8 * a);
    roughen(f, Rng::hash("inferno flicker") + uint64_t(i), 0.05, 0.5, -t * 4);
    return glow(f, kFire);
}

Image blizzard(int, double t) {
    Field f(S, S);
    // The same 160 flakes are drawn again in each cell and just turned by spin, which reads as
    // rotation instead of noise. The term r * 0.02 twists the outer flakes ahead, and the 0.75
    // flattens the orbit.
    Rng rng(Rng::hash("blizzard"));
    const double a = swell(t), spin = t * 4.5;
    for (int p = 0; p < 160; ++p) {
        const double r = rng.uniform(8, 92), base = rng.uniform(0, 2 * kPi), ang = base + spin + r * 0.02;
        const Pt at{C + std::cos(ang) * r, C + std::sin(ang) * r * 0.75};
        f.blob(at.x, at.y, rng.uniform(2.5, 4.5), 1.0 * a);
        // The tail end lies a quarter radian behind the flake, against the direction of spin.
        const Pt tail{C + std::cos(ang - 0.25) * r, C + std::sin(ang - 0.25) * r * 0.75};
        f.stroke(at, tail, 1.6, 0.35 * a);
    }
    f.blob(C, C, 70, 0.25 * a);
    return glow(f, kIce);
}

Image cocytus(int i, double t) {
    Rng rng(Rng::hash("cocytus"));
    Field mist(S, S);
    // The shards reach full length at about t = 0.71 and drop to 85 percent after 0.8, as if
    // breaking up.
    const double grow = std::min(1.0, t * 1.4), a = swell(t);
    mist.blob(C, 165, 90, 0.5 * a);
    roughen(mist, Rng::hash("frost") + uint64_t(i), 0.05, 0.5);
    // The mist becomes an image first, so the solid shards are painted over it instead of being
    // blended into the glow.
    Image img = glow(mist, kIce);
    const Ramp ice(hex(0x9CD4F8), 5, -0.5, 0.9);
    for (int s = 0; s < 11; ++s) {
        const double x = 20 + s * 15.2 + rng.uniform(-5, 5), lean = rng.uniform(-0.5, 0.5);
        const double len = (50 + 90 * rng.uniform()) * grow * (t > 0.8 ? 0.85 : 1.0), half = rng.uniform(6, 11);
        // The shape gets an image of its own, which bevel takes together with the ramp. It is
        // filled with ink because pure black counts as transparent.
        Image shard(S, S);
        fillPolygon(shard, {{x - half, 178}, {x + lean * len, 178 - len}, {x + half, 178}}, kInk);
        bevel(img, shard, ice);
        drawLine(img, {x, 176}, {x + lean * len, 178 - len}, ice[4]);
    }
    return img;
}

Image aquaStorm(int i, double t) {
    Field f(S, S);
    const double a = swell(t), spin = t * 6;
    for (int arm = 0; arm < 4; ++arm)
        for (double r = 6; r < 92; r += 2.5) {
            // Four arms a quarter turn apart, bent by 0.05 radians per pixel of radius. The blobs
            // are 2.5 pixels apart and at least 5 in radius, so they merge into continuous arms.
            const double ang = arm * kPi / 2 + r * 0.05 + spin;
            f.blob(C + std::cos(ang) * r, C + std::sin(ang) * r * 0.8, 5 + r * 0.06, 0.42 * a);
        }
    f.blob(C, C, 26, 0.6 * a);
    roughen(f, Rng::hash("water") + uint64_t(i), 0.06, 0.35);
    return glow(f, kWater);
}

Image poison(int i, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("poison"));
    const double a = swell(t);
    for (int p = 0; p < 20; ++p) {
        // The puffs spread outwards from the centre with t and drift up by 20 pixels, their
        // bearings fixed by the seed.
        const double ang = rng.uniform(0, 2 * kPi), d = (15 + 60 * t) * rng.uniform(0.3, 1.0);
        f.blob(C + std::cos(ang) * d, C + std::sin(ang) * d * 0.7 - 20 * t, rng.uniform(18, 32), 0.45 * a);
    }
    roughen(f, Rng::hash("miasma") + uint64_t(i), 0.04, 0.5, t);
    // The bubbles have their own field so that the noise that breaks up the cloud does not tear
    // their thin rims. They are stamped over the finished cloud.
    Field bubbles(S, S);
    for (int b = 0; b < 16; ++b) {
        const double x = rng.uniform(30, 162), y = rng.uniform(60, 170) - t * 70 * rng.uniform(0.5, 1);
        bubbles.ring(x, y, rng.uniform(3, 6), 1.3, 1.0 * a);
    }
    Image img = glow(f, kPoison);
    img.stamp(glow(bubbles, kPoison, 0.3), 0, 0);
    return img;
}

Image earthquake(int i, double t) {
    Rng rng(Rng::hash("quake"));
    Field dust(S, S);
    const double a = swell(t);
    for (int p = 0; p < 14; ++p)
        dust.blob(rng.uniform(10, 182), 170 - rng.uniform(0, 30) * t, rng.uniform(18, 30), 0.5 * a);
    roughen(dust, Rng::hash("dust") + uint64_t(i), 0.05, 0.5);
    Image img = glow(dust, kDust);
    // Cracks racing out over the ground.
    const Rgb crack = hex(0x2A1810), glowing = hex(0xE06020);
    for (int c = 0; c < 7; ++c) {
        const double ang = rng.uniform(0, 2 * kPi);
        Pt p{C, 150};
        // The cracks reach their full 80 pixels at two thirds of the strip, at most ten segments
        // of 8.
        const double reach = 80 * std::min(1.0, t * 1.5);
        for (double d = 0; d < reach; d += 8) {
            // The bearing wobbles around ang at each segment, which gives a jagged line, and the
            // factor 0.35 flattens it so that it seems to lie on the ground.
            const Pt q{p.x + std::cos(ang + rng.uniform(-0.6, 0.6)) * 8,
                       p.y + std::sin(ang + rng.uniform(-0.6, 0.6)) * 8 * 0.35};
            // The broad dark line goes first so that the thin glowing one stays visible as its
            // core.
            drawThickLine(img, p, q, 5, crack);
            drawThickLine(img, p, q, 2, glowing);
            p = q;
        }
    }
    // Rocks thrown up and falling back.
    const Ramp rock(kStone, 5, -0.7, 0.5);
    for (int r = 0; r < 14; ++r) {
        const double x = rng.uniform(20, 172), v = rng.uniform(260, 380), size = rng.uniform(8, 16);
        // A thrown path in pixels, with y growing downwards. A rock with v = 330 rises 82.5 pixels
        // by t = 0.5 and is back at 165 at t = 1; a faster one is still in the air at the end.
        const double y = 165 - v * t + 330 * t * t;
        Image stone(S, S);
        std::vector<Pt> shape;
        for (int k = 0; k < 6; ++k) {
            // Six corners with uneven radii make a rough stone, and t * 3 tumbles it.
            const double ang = k * kPi / 3 + t * 3 + r;
            shape.push_back(
                {x + std::cos(ang) * size * rng.uniform(0.7, 1.1), y + std::sin(ang) * size * rng.uniform(0.7, 1.1)});
        }
        fillPolygon(stone, shape, kInk);
        bevel(img, stone, rock);
    }
    return img;
}

Image gravity(int i, double t) {
    Field f(S, S);
    // The sphere shrinks from 85 towards 25 while its amount rises, so it seems to be compressed.
    const double r = 85 - 60 * t;
    f.blob(C, C, r, 0.6 + 0.4 * t);
    f.ring(C, C, r, 4, 0.8);
    // The remainder runs from 0 to 1 three times over the strip, so the rings are pulled in by up
    // to 30 pixels and then start again from outside.
    for (int k = 0; k < 3; ++k) f.ring(C, C, r + 20 + 25 * k - 30 * std::fmod(t * 3, 1.0), 2.5, 0.6);
    for (int s = 0; s < 20; ++s) {
        const double ang = s * kPi / 10 + t * 2;
        f.stroke({C + std::cos(ang) * (r + 35), C + std::sin(ang) * (r + 35)},
                 {C + std::cos(ang) * (r + 10), C + std::sin(ang) * (r + 10)}, 1.8, 0.7);
    }
    // A single flash in the sixth cell; a shorter strip would not show it.
    if (i == 5) f.blob(C, C, 40, 1.2);
    roughen(f, Rng::hash("gravity") + uint64_t(i), 0.07, 0.25);
    return glow(f, kGravity);
}

// Curved slashes: each an arc swept through the cell, thick in the middle and sharp at the ends.
void slash(Field& f, Pt centre, double radius, double from, double to, double width, double amount) {
    const int steps = 40;
    for (int s = 0; s < steps; ++s) {
        const double u0 = double(s) / steps, u1 = double(s + 1) / steps;
        const double a0 = from + (to - from) * u0, a1 = from + (to - from) * u1;
        // The sine swells in the middle of the arc and the 0.8 keeps the ends from vanishing: a
        // width of 5 gives about 1 at the tips and 5.8 in the middle.
        const double w = width * std::sin(kPi * (u0 + u1) / 2) + 0.8;
        f.stroke({centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius},
                 {centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius}, w, amount);
    }
}

Image windClaw(int i, double t) {
    Field f(S, S);
    // The claws finish their sweep at half the strip and then fade with the swell. The constant
    // 0.1 in the end angle gives the arc some length even at small reach.
    const double reach = std::min(1.0, t * 2.0), a = swell(t);
    for (int k = 0; k < 3; ++k)
        slash(f, {40.0 + k * 28, 10.0 + k * 14}, 120, 0.55 * kPi, 0.55 * kPi - 0.9 * reach * kPi / 2 - 0.1, 5, 0.9 * a);
    roughen(f, Rng::hash("claw") + uint64_t(i), 0.08, 0.2);
    return glow(f, kWind);
}

Image tornado(int, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("tornado"));
    const double a = swell(t);
    // A funnel, bright at its rims like a glass cone, banded by the twist of the wind.
    for (int y = 10; y < 186; ++y) {
        // k is 0 at the foot and 1 at the top, where the radius is 7 + 58 + 12 = 77. With a sway
        // of up to 14 around the centre at 96, the funnel stays between x 5 and 187.
        const double k = (186 - y) / 176.0, radius = 7 + 58 * k * k + 12 * k, axis = C + 14 * std::sin(k * 3 + t * 4);
        for (int x = int(axis - radius); x <= int(axis + radius); ++x) {
            const double d = (x + 0.5 - axis) / radius;
            // Outside this range the arcsine below would be undefined. It turns the position
            // across the funnel into an angle around it, so the bands seem to wrap round a solid
            // cone.
            if (std::abs(d) >= 1) continue;
            const double band = 0.55 + 0.45 * std::sin(y * 0.22 - std::asin(d) * 3 + t * 12);
            // The square of d makes the rims brighter than the middle, 0.67 against 0.12 before
            // banding.
            f.add(x, y, a * (0.12 + 0.55 * d * d) * band);
        }
    }
    for (int d = 0; d < 30; ++d) {
        const double ang = rng.uniform(0, 2 * kPi) + t * 6, y = rng.uniform(30, 184);
        // The orbit widens with height to follow the funnel, from about 21 pixels near the ground
        // to about 90 at y 30.
        f.blob(C + std::cos(ang) * (20 + (186 - y) * 0.45), y, rng.uniform(2, 3.5), 0.9 * a);
    }
    return glow(f, kWind);
}

Image genocide(int, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("genocide"));
    for (int b = 0; b < 16; ++b) {
        // Each cut starts at its own moment and takes a third of the strip to sweep open. One born
        // at 0.7 reaches life 0.9 in the last cell.
        const double born = rng.uniform(0, 0.7), life = std::clamp((t - born) * 3, 0.0, 1.0);
        const double ang = rng.uniform(0, 2 * kPi);
        const Pt centre{C + rng.uniform(-50, 50), C + rng.uniform(-50, 50)};
        // After t = 0.8 the cuts fade together, down to 0.4 of their strength at the end.
        if (life > 0)
            slash(f, centre, rng.uniform(40, 80), ang, ang + 1.6 * life, 3.5, 1.0 - std::max(0.0, t - 0.8) * 3);
    }
    f.blob(C, C, 60, 0.2 * swell(t));
    return glow(f, kBlades);
}

Image riot(int i, double t) {
    Field f(S, S);
    // A new seed for each cell makes the bolts jump, as a discharge would, while the core only
    // pulses between radius 18 and 30.
    Rng rng(Rng::hash("riot") + uint64_t(i));
    const double a = swell(t);
    f.blob(C, C, 24 + 6 * std::sin(t * 9), 1.1 * a);
    for (int b = 0; b < 9; ++b) {
        const double ang = rng.uniform(0, 2 * kPi), len = 50 + 40 * a * rng.uniform();
        f.bolt({C, C}, {C + std::cos(ang) * len, C + std::sin(ang) * len}, 2.2, 0.9 * a, rng, 1);
    }
    return glow(f, kThunder);
}

Image thunderbolt(int i, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("thunderbolt") + uint64_t(i));
    const double a = swell(t);
    for (int b = 0; b < 3; ++b) {
        // Strikes land around x 40, 96 and 152. The upper end is shifted separately, so the bolts
        // come down at a slant, and a glow marks the impact.
        const double x = 40 + b * 56 + rng.uniform(-12, 12);
        f.bolt({x + rng.uniform(-20, 20), 0}, {x, 175}, 3, 1.1 * a, rng, 2);
        f.blob(x, 178, 22, 0.8 * a);
    }
    return glow(f, kThunder);
}

Image inspire(int i, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("inspire") + uint64_t(i));
    // w widens from 14 to 36 by half the strip and also bounds the bolts, which keeps their ends
    // near the pillar of light.
    const double a = swell(t), w = 14 + 22 * std::min(1.0, t * 2);
    f.stroke({C, 0}, {C, 180}, w, 0.5 * a);
    for (int b = 0; b < 5; ++b)
        f.bolt({C + rng.uniform(-w, w), 0}, {C + rng.uniform(-w, w), 180}, 2.2, 0.8 * a, rng, 2);
    f.ring(C, 176, 20 + 60 * t, 5, 0.8 * a);
    return glow(f, kThunder);
}

Image holyRays(int, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("rays"));
    const double a = swell(t);
    // Shafts of light slanting down from above, broad at the sky and narrowing to the ground.
    for (int r = 0; r < 7; ++r) {
        // The slant is negative, so the shafts lean left as they descend: -0.1 shifts the foot 19
        // pixels over the full 190.
        const double x = 10 + r * 28 + rng.uniform(-5, 5), slant = rng.uniform(-0.25, -0.1), width = rng.uniform(6, 11);
        const double reach = 190 * std::min(1.0, t * 1.8 + rng.uniform(0, 0.3)), bright = rng.uniform(0.45, 0.75);
        for (double y = 0; y < reach; y += 6) {
            const double k = 1 - y / 190;
            f.stroke({x + slant * y, y}, {x + slant * (y + 6), y + 6}, width * (0.4 + 0.6 * k), bright * a);
        }
    }
    for (int s = 0; s < 30; ++s)
        f.blob(rng.uniform(10, 182), std::fmod(rng.uniform(0, 190) + t * 120, 190), 2.5, 1.0 * a);
    return glow(f, kLight);
}

Image holyFlare(int, double t) {
    Field f(S, S);
    // The long arms stop at 95 pixels, reached at two thirds of the strip, which keeps the tips
    // within the 96 pixels from centre to edge.
    const double a = swell(t), len = 20 + 75 * std::min(1.0, t * 1.5);
    f.stroke({C - len, C}, {C + len, C}, 5, 0.9 * a);
    f.stroke({C, C - len}, {C, C + len}, 5, 0.9 * a);
    f.stroke({C - len * 0.5, C - len * 0.5}, {C + len * 0.5, C + len * 0.5}, 3, 0.6 * a);
    f.stroke({C - len * 0.5, C + len * 0.5}, {C + len * 0.5, C - len * 0.5}, 3, 0.6 * a);
    f.blob(C, C, 30, 1.2 * a);
    f.ring(C, C, len * 0.7, 4, 0.6 * a);
    return glow(f, kLight);
}

Image experion(int, double t) {
    Field f(S, S);
    const double a = swell(t);
    for (int k = 0; k < 3; ++k) {
        // Three rings 32 apart wrap at 96, so the spacing stays even when one reaches the edge and
        // restarts at the centre. The fade leaves a fifth of the strength at the edge, which
        // softens the jump.
        const double r = std::fmod(t * 110 + k * 32, 96);
        f.ring(C, C, r, 4, 0.8 * a * (1 - r / 120));
    }
    for (int r = 0; r < 16; ++r) {
        const double ang = r * kPi / 8 + t;
        f.stroke({C + std::cos(ang) * 16, C + std::sin(ang) * 16},
                 {C + std::cos(ang) * (40 + 50 * a), C + std::sin(ang) * (40 + 50 * a)}, 2.5, 0.7 * a);
    }
    f.blob(C, C, 24, 1.2 * a);
    return glow(f, kRadiance);
}

Image darkNova(int i, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("nova"));
    const double a = swell(t), r = 20 + 65 * t;
    f.blob(C, C, r, 0.7 * a);
    f.ring(C, C, r, 6, 0.7 * a);
    for (int k = 0; k < 12; ++k) {
        const double ang = rng.uniform(0, 2 * kPi), bend = rng.uniform(-0.8, 0.8);
        // Each tendril is two strokes: straight out from half the radius to just beyond the rim,
        // then on to a tip turned by bend. The fixed seed keeps its bearing while r grows.
        const Pt from{C + std::cos(ang) * r * 0.5, C + std::sin(ang) * r * 0.5};
        const Pt to{C + std::cos(ang + bend) * (r + 25), C + std::sin(ang + bend) * (r + 25)};
        const Pt mid{C + std::cos(ang) * (r + 10), C + std::sin(ang) * (r + 10)};
        f.stroke(from, mid, 3, 0.6 * a);
        f.stroke(mid, to, 2, 0.6 * a);
    }
    roughen(f, Rng::hash("nova swirl") + uint64_t(i), 0.06, 0.45);
    return glow(f, kDark);
}

Image bloodRay(int, double t) {
    Field f(S, S);
    Rng rng(Rng::hash("blood"));
    // The sine drives the rays out and back in: longest near t = 0.45 and down to a 10 pixel stub
    // from about 0.91 on.
    const double a = swell(t), reach = std::sin(kPi * std::min(1.0, t * 1.1));
    for (int s = 0; s < 14; ++s) {
        const double ang = s * 2 * kPi / 14 + rng.uniform(-0.2, 0.2), len = (40 + 55 * rng.uniform()) * reach + 10;
        const int steps = 10;
        for (int k = 0; k < steps; ++k) {
            const double u0 = double(k) / steps, u1 = double(k + 1) / steps;
            // The ray is built from ten strokes so that its width can taper, from 6.7 at the
            // centre to about 1.75 in the outermost piece.
            f.stroke({C + std::cos(ang) * len * u0, C + std::sin(ang) * len * u0},
                     {C + std::cos(ang) * len * u1, C + std::sin(ang) * len * u1}, 5.5 * (1 - u0) + 1.2, 1.0 * a);
        }
    }
    for (int d = 0; d < 20; ++d) {
        const double ang = rng.uniform(0, 2 * kPi), dist = 30 + 70 * t * rng.uniform(0.5, 1);
        // The term 20 * t * t lets the drops sag as they fly out.
        f.blob(C + std::cos(ang) * dist, C + std::sin(ang) * dist + 20 * t * t, 3, 1.0 * a);
    }
    f.blob(C, C, 22, 1.0 * a);
    return glow(f, kBlood);
}

Image deathWish(int, double t) {
    Field f(S, S);
    const double a = swell(t);
    for (int arm = 0; arm < 3; ++arm)
        for (double r = 10; r < 85; r += 3) {
            const double ang = arm * 2 * kPi / 3 - r * 0.05 - t * 5;
            f.blob(C + std::cos(ang) * r, C + std::sin(ang) * r * 0.75, 6, 0.4 * a);
        }
    // Wailing spirits: a pale head with hollow eyes and a trailing wisp.
    for (int g = 0; g < 5; ++g) {
        // The heads are spaced a fifth of a turn apart and circle against the spin of the arms,
        // while the sine moves them in and out at different phases.
        const double ang = g * 2 * kPi / 5 + t * 2.5, r = 40 + 30 * std::sin(t * 3 + g);
        const Pt head{C + std::cos(ang) * r, C + std::sin(ang) * r * 0.75 - 10 * t};
        f.stroke(head, {head.x - std::cos(ang + 1) * 34, head.y - std::sin(ang + 1) * 34}, 7, 0.6 * a);
        f.blob(head.x, head.y, 15, 1.6 * a);
        // Negative amounts take light away, leaving two eyes and a mouth. They are not scaled by
        // a, so the hollows stay dark even when the head is at its full 1.6.
        f.blob(head.x - 5, head.y - 2, 3.6, -3.0);
        f.blob(head.x + 5, head.y - 2, 3.6, -3.0);
        f.blob(head.x, head.y + 6, 3.2, -2.5);
    }
    return glow(f, kDeath);
}

Image healing(int, double t) {
    Rng rng(Rng::hash("healing"));
    const double a = swell(t);
    // Drawn at double height because flattened halves it: the rings end up at y 160. The sparkles
    // are added afterwards and so keep their shape.
    Field ground(S, 2 * S);
    ground.ring(C, 320, 72, 7, 0.8 * a);
    ground.ring(C, 320, 56, 3, 0.5 * a);
    Field f = flattened(ground);
    for (int s = 0; s < 30; ++s) {
        // The sparkles rise 110 pixels over the strip and wrap within 160, which keeps y between
        // 10 and 170.
        const double x = rng.uniform(30, 162), y = 170 - std::fmod(rng.uniform(0, 150) + t * 110, 160);
        f.stroke({x - 4, y}, {x + 4, y}, 1.5, 1.0 * a);
        f.stroke({x, y - 4}, {x, y + 4}, 1.5, 1.0 * a);
    }
    f.blob(C, 110, 60, 0.3 * a);
    return glow(f, kHeal);
}

}  // namespace

Image drawSpell(int number, int cells) {
    // The position in this table is the spell number minus 4, so the order matters: fireBurst
    // without explosion is 4 and deathWish is 24.
    static const std::function<Image(int, double)> kSpells[] = {
        [](int i, double t) { return fireBurst(i, t, false); },
        [](int i, double t) { return fireBurst(i, t, true); },
        inferno,
        blizzard,
        cocytus,
        aquaStorm,
        poison,
        earthquake,
        gravity,
        windClaw,
        tornado,
        genocide,
        riot,
        thunderbolt,
        inspire,
        holyRays,
        holyFlare,
        experion,
        darkNova,
        bloodRay,
        deathWish,
    };
    // Healing is picked by its own number, 26. Other numbers must lie in 4..24, as the index is
    // not checked. The conditional yields a temporary function object, which the const reference
    // keeps alive until the strip is drawn.
    const auto& draw = number == 26 ? std::function<Image(int, double)>(healing) : kSpells[number - 4];
    return strip(S, cells, S, draw);
}

Image drawBeam() {
    Field f(640, 48);
    for (int x = 0; x < 640; ++x) {
        // A white core wrapped in two twisting strands.
        for (const int strand : {0, 1}) {
            // The strands are half a wave apart, so they mirror each other about y 24 and cross
            // where the sine is zero.
            const double y = 24 + 9 * std::sin(x * 0.09 + strand * kPi);
            f.blob(x, y, 4, 0.5);
        }
    }
    // A narrow strong stroke gives the core and a wide faint one the halo.
    f.stroke({0, 24}, {640, 24}, 7, 1.2);
    f.stroke({0, 24}, {640, 24}, 16, 0.25);
    roughen(f, Rng::hash("beam"), 0.08, 0.2);
    return glow(f, kBeam);
}

Image drawSpark(int number) {
    Field f(48, 48);
    // Number 2 is a star with long upright arms and shorter, thinner diagonals; other numbers give
    // the burst of ten uneven rays below.
    if (number == 2) {
        f.stroke({4, 24}, {44, 24}, 2.5, 1.0);
        f.stroke({24, 4}, {24, 44}, 2.5, 1.0);
        f.stroke({12, 12}, {36, 36}, 1.5, 0.6);
        f.stroke({12, 36}, {36, 12}, 1.5, 0.6);
        f.blob(24, 24, 9, 1.0);
        return glow(f, kGoldAura);
    }
    Rng rng("impact");
    for (int r = 0; r < 10; ++r) {
        const double ang = r * kPi / 5 + rng.uniform(-0.2, 0.2);
        f.stroke({24 + std::cos(ang) * 6, 24 + std::sin(ang) * 6}, {24 + std::cos(ang) * 21, 24 + std::sin(ang) * 21},
                 2, 0.9);
    }
    f.ring(24, 24, 12, 2.5, 0.7);
    f.blob(24, 24, 8, 1.1);
    return glow(f, kArcane);
}

Image drawBuffAura() {
    return strip(96, 3, 96, [](int i, double) {
        Field f(96, 96);
        // Golden chevrons climbing over the caster's head.
        for (int k = 0; k < 3; ++k) {
            // Three cells of 7 pixels make 21, close to the 22 between chevrons, so a looped strip
            // would climb on almost without a jump.
            const double y = 80 - k * 22 - i * 7;
            f.stroke({30, y + 12}, {48, y}, 3, 0.9 - k * 0.15);
            f.stroke({48, y}, {66, y + 12}, 3, 0.9 - k * 0.15);
        }
        f.blob(48, 60 - i * 6, 26, 0.3);
        // The remainder wraps the sparks within 80 pixels as they rise 15 per cell.
        for (int s = 0; s < 6; ++s) f.blob(20 + s * 11, 90 - std::fmod(s * 23 + i * 15, 80), 2.2, 1.0);
        return glow(f, kGoldAura);
    });
}

Image drawSummon() {
    return strip(60, 4, 60, [](int i, double t) {
        // The circle is centred at y 96 here and at 48 after flattening, where the pillar of light
        // starts.
        Field tall(60, 120);
        tall.ring(30, 96, 24, 2.5, 0.9);
        tall.ring(30, 96, 17, 1.5, 0.7);
        for (int k = 0; k < 6; ++k) {
            const double ang = k * kPi / 3 + i * 0.4;
            tall.blob(30 + std::cos(ang) * 24, 96 + std::sin(ang) * 24, 3, 1.0);
        }
        Field f = flattened(tall);
        // A pillar of light that rises out of the circle.
        const double top = 48 - 46 * t;
        f.stroke({30, 48}, {30, top}, 9 * (1 - t * 0.4), 0.5);
        f.stroke({30, 48}, {30, top}, 3, 0.8);
        return glow(f, kArcane);
    });
}

Image drawRecite() {
    return strip(96, 12, 96, [](int i, double) {
        Field tall(96, 192);
        // The circle draws itself around the caster's feet, then an inner ring and its runes glow.
        const double drawn = std::min(1.0, (i + 1) / 8.0) * 2 * kPi;
        const Pt c{48, 124};
        // Starts at the top of the circle. At radius 42 a step of 0.05 is about 2 pixels, less
        // than the blob radius, so the dots join into a line.
        for (double a = 0; a < drawn; a += 0.05)
            tall.blob(c.x + std::cos(a - kPi / 2) * 42, c.y + std::sin(a - kPi / 2) * 42, 2.6, 0.9);
        // Cell 7 is the first in which the outer circle is closed; from there the inner ring
        // brightens from 0.35 to 0.75 in cell 11.
        if (i >= 7) tall.ring(c.x, c.y, 32, 1.8, 0.35 + 0.1 * (i - 7));
        // One more rune appears per cell up to eight, set 45 degrees apart between the two rings,
        // and the whole set turns by 0.15 radians per cell.
        const int runes = std::min(8, i + 1);
        for (int r = 0; r < runes; ++r) {
            const double a = r * kPi / 4 + i * 0.15;
            const Pt p{c.x + std::cos(a) * 37, c.y + std::sin(a) * 37};
            tall.stroke({p.x - 3, p.y - 4}, {p.x + 3, p.y + 4}, 1.4, 0.9);
            tall.stroke({p.x + 3, p.y - 4}, {p.x - 3, p.y}, 1.4, 0.9);
        }
        Field f = flattened(tall);
        // Motes of power rising round the figure, more as the chant goes on.
        Rng rng(Rng::hash("recite motes"));
        // The seed is fixed and a mote takes the same number of draws, so those already shown keep
        // their column when another joins. They rise 6 pixels per cell and wrap after 64.
        for (int m = 0; m < 4 + i; ++m) {
            const double side = rng.chance(0.5) ? -1 : 1, x = 48 + side * rng.uniform(16, 40);
            f.blob(x, 70 - std::fmod(rng.uniform(0, 60) + i * 6, 64), 2.2, 1.0);
        }
        return glow(f, kArcane);
    });
}

Image drawSiegeWeapon(int number) {
    // Index 0 of a ramp is the darkest shade and 4 the lightest, which is how the shadows and
    // highlights below are chosen.
    const Ramp wood(kWood), iron(hex(0x6A7080), 5, -0.6, 0.7), stone(hex(0x8A8478), 5, -0.7, 0.6);
    if (number == 1) {
        // A ram under a plank roof on four wheels, its iron head towards the enemy on the left.
        return strip(100, 2, 30, [&](int i, double) {
            Image img(100, 30);
            fillPolygon(img, {{20, 8}, {30, 1}, {86, 1}, {94, 8}}, wood[1]);
            for (int x = 30; x < 86; x += 6) drawLine(img, {double(x), 2}, {x - 2.0, 7}, wood[0]);
            drawLine(img, {30, 1}, {86, 1}, wood[3]);
            for (const int x : {30, 60, 84}) fillRect(img, x, 8, 2, 12, wood[2]);
            fillRect(img, 10, 11, 84, 5, wood[2]);
            drawLine(img, {10, 11}, {93, 11}, wood[3]);
            fillPolygon(img, {{1, 13.5}, {12, 9}, {12, 18}}, iron[2]);
            drawLine(img, {1, 13}, {12, 9}, iron[4]);
            fillRect(img, 18, 19, 76, 3, wood[1]);
            for (const int x : {28, 76}) {
                shadeEllipse(img, x, 24, 5.5, 5.5, wood);
                for (int s = 0; s < 2; ++s) {
                    // Two spokes at right angles look the same after a quarter turn, so the 45
                    // degree step makes the two cells alternate between an upright and a diagonal
                    // cross, and the wheel can roll in a loop.
                    const double a = (i * 45 + s * 90) * kPi / 180;
                    drawLine(img, {x - 4.5 * std::cos(a), 24 - 4.5 * std::sin(a)},
                             {x + 4.5 * std::cos(a), 24 + 4.5 * std::sin(a)}, wood[0]);
                }
                drawRing(img, x, 24, 5, 1, iron[1]);
            }
            fillRect(img, 56, 0, 1, 1, kPlayerBlue);
            // Comes last so that it works on the finished silhouette.
            outline(img);
            return img;
        });
    }
    // Shot and bolt fly from right to left: the rightmost cell is shown first (rising), the
    // leftmost last (falling). Streaks trail behind the direction of flight.
    return strip(100, 3, 200, [&](int i, double) {
        // The cell is 100 pixels high in a strip of 200, so the drawing fills the upper half.
        Image img(100, 100);
        const double climb = (i - 1) * 0.45;  // cell 0 falls, cell 1 flies level, cell 2 rises
        // A unit vector pointing left. As y grows downwards, a positive climb gives a negative y,
        // which is up on the picture.
        const Pt dir{-std::cos(climb), -std::sin(climb)};
        for (int s = 0; s < 5; ++s) {
            const double off = (s - 2) * 5;
            // Starts 20 pixels behind the centre and steps sideways by off, from -10 to 10, so the
            // five streaks run parallel to the flight.
            const Pt from{50 - dir.x * 20 - dir.y * off, 50 - dir.y * 20 + dir.x * off};
            drawLine(img, from, {from.x - dir.x * (22 + 6 * (s % 2)), from.y - dir.y * (22 + 6 * (s % 2))},
                     hex(0xD8D0C0));
        }
        if (number == 2) {
            Image rock(100, 100);
            fillEllipse(rock, 50, 50, 16, 14, kInk);
            bevel(img, rock, stone);
            shadeEllipse(img, 50, 50, 15, 13, stone);
            for (int c = 0; c < 3; ++c) {
                // The scratches lie about a third of a turn apart and turn by 0.8 radians per
                // cell, so the rock seems to tumble.
                const double a = c * 2.1 + i * 0.8;
                drawLine(img, {50 + std::cos(a) * 4, 50 + std::sin(a) * 4},
                         {50 + std::cos(a) * 13, 50 + std::sin(a) * 11}, stone[0]);
            }
        } else {
            const Pt tip{50 + dir.x * 34, 50 + dir.y * 34}, tail{50 - dir.x * 30, 50 - dir.y * 30};
            drawThickLine(img, tail, tip, 3.5, wood[2]);
            drawLine(img, tail, tip, wood[4]);
            // dir turned by a right angle, used to give the head and the feathers their width at
            // whatever angle the bolt flies.
            const Pt side{-dir.y, dir.x};
            fillPolygon(img,
                        {{tip.x + dir.x * 10, tip.y + dir.y * 10},
                         {tip.x + side.x * 5, tip.y + side.y * 5},
                         {tip.x - side.x * 5, tip.y - side.y * 5}},
                        iron[3]);
            // The sign f mirrors the feather to the other side of the shaft.
            for (const int f : {-1, 1})
                fillPolygon(img,
                            {tail,
                             {tail.x - dir.x * 8 + side.x * 7 * f, tail.y - dir.y * 8 + side.y * 7 * f},
                             {tail.x + dir.x * 8, tail.y + dir.y * 8}},
                            hex(0xE8E0D0));
        }
        outline(img);
        return img;
    });
}

}  // namespace artgen
