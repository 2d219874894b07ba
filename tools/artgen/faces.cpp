// Portraits of generals, 48 x 48: three men and three women of each of the seven races, each
// race with the traits the player should know it by (an elf's long ears, a dwarf's beard or
// braids, the third eye, a dragon's horns and scales, a demon's horns and red eyes, a god's
// halo). Painted at four times the size and reduced, so edges come out soft.
#include <cmath>

#include "art.h"
#include "manifest.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr double K = 4;  // working scale
enum Race { Human, Elf, Dwarf, Trieye, Dragon, Demon, Divine };

struct Look {
    Rgb skin, hair, eyes, clothes, backdrop;
};

// Per race, three looks (one per variant): skin, hair, eye, clothing and backdrop colours.
Look lookFor(int race, int variant) {
    static const Look kLooks[7][3] = {
        {{hex(0xF2C8A0), hex(0x4A3024), hex(0x4A6A9A), hex(0x3A5AA0), hex(0x8AA8C8)},
         {hex(0xD8A47A), hex(0x1E1A1C), hex(0x5A3A24), hex(0x8A3A30), hex(0xC8A888)},
         {hex(0xF6D6B8), hex(0xD8B060), hex(0x3A8A5A), hex(0x4A6A3A), hex(0x98B890)}},
        {{hex(0xF8E0CC), hex(0xF0DC90), hex(0x3AA08A), hex(0x3A7A4A), hex(0x9AC8A0)},
         {hex(0xF4D8C4), hex(0xD8DCE8), hex(0x5A7AC8), hex(0x5A6AA0), hex(0xA8B8D8)},
         {hex(0xF0D4BC), hex(0x5A8A4A), hex(0x8A6A2A), hex(0x7A5A30), hex(0xC8D0A0)}},
        {{hex(0xE8B494), hex(0xA84A24), hex(0x4A6A8A), hex(0x6A4A30), hex(0xC8A078)},
         {hex(0xDCA888), hex(0x5A3A22), hex(0x3A5A3A), hex(0x5A6070), hex(0xA8A098)},
         {hex(0xEEC0A0), hex(0xB8B4B0), hex(0x4A5A7A), hex(0x8A3A2A), hex(0xC89878)}},
        {{hex(0xD8D0E8), hex(0x3A2A5A), hex(0xC83A8A), hex(0x4A3A7A), hex(0xA898C8)},
         {hex(0xC8DCE0), hex(0x1A5A6A), hex(0xE0A020), hex(0x2A5A6A), hex(0x88B8C0)},
         {hex(0xE0D4D8), hex(0xE8E8F0), hex(0x6A3AC8), hex(0x6A2A5A), hex(0xC0A8C8)}},
        {{hex(0xD8C8A0), hex(0xB83A2A), hex(0xE8B020), hex(0x3A6A4A), hex(0x98B088)},
         {hex(0xC8D4B0), hex(0x2A6A6A), hex(0xF0D040), hex(0x5A4A30), hex(0xA8B898)},
         {hex(0xE0C8A8), hex(0x3A2A2A), hex(0xE87020), hex(0x7A2A2A), hex(0xC89880)}},
        {{hex(0xB8A0C0), hex(0x2A2232), hex(0xE02030), hex(0x3A2040), hex(0x6A4A70)},
         {hex(0xD87A6A), hex(0x1E1418), hex(0xF0C020), hex(0x2A2A2A), hex(0x8A4A4A)},
         {hex(0xA8B0B8), hex(0xE8E8F0), hex(0xE02060), hex(0x4A1A3A), hex(0x5A5070)}},
        {{hex(0xFCE8DC), hex(0xF8F0D0), hex(0xE0A830), hex(0xF0F0F8), hex(0xF0E4B8)},
         {hex(0xF4DCC8), hex(0xE8E8F4), hex(0x60A0E0), hex(0xD8C080), hex(0xD8E4F0)},
         {hex(0xF8E4D0), hex(0xF0C060), hex(0xC08030), hex(0xE8E8F0), hex(0xF0D8C0)}},
    };
    return kLooks[race][variant - 1];
}

// Shapes in portrait units (0..48), drawn at the working scale.
struct Brush {
    Image& img;
    void ellipse(double cx, double cy, double rx, double ry, Rgb c) const {
        fillEllipse(img, cx * K, cy * K, rx * K, ry * K, c);
    }
    void shaded(double cx, double cy, double rx, double ry, const Ramp& r) const {
        shadeEllipse(img, cx * K, cy * K, rx * K, ry * K, r);
    }
    void polygon(std::vector<Pt> pts, Rgb c) const {
        for (Pt& p : pts) p = {p.x * K, p.y * K};
        fillPolygon(img, pts, c);
    }
    void line(Pt a, Pt b, double width, Rgb c) const {
        drawThickLine(img, {a.x * K, a.y * K}, {b.x * K, b.y * K}, width * K, c);
    }
    void curve(Pt a, Pt m, Pt b, double width, Rgb c) const {
        drawCurve(img, {a.x * K, a.y * K}, {m.x * K, m.y * K}, {b.x * K, b.y * K}, width * K, c);
    }
};

void drawEye(const Brush& b, double x, double y, bool male, Rgb iris, bool slit, bool right) {
    const Rgb lash = hex(0x2A1A1A);
    b.ellipse(x, y, 2.4, 1.5, hex(0xF8F4F0));
    b.ellipse(x, y + 0.1, 1.4, 1.4, iris);
    if (slit)
        b.ellipse(x, y + 0.1, 0.35, 1.2, hex(0x1A1010));
    else
        b.ellipse(x, y + 0.1, 0.7, 0.7, hex(0x1A1010));
    b.ellipse(x - 0.5, y - 0.5, 0.35, 0.35, hex(0xFFFFFF));
    // Upper lid; a woman's heavier, with a flick of lashes at the outer corner.
    b.curve({x - 2.6, y - 0.6}, {x, y - 2.4}, {x + 2.6, y - 0.6}, male ? 0.6 : 0.9, lash);
    if (!male) b.line({right ? x + 2.4 : x - 2.4, y - 0.8}, {right ? x + 3.4 : x - 3.4, y - 1.8}, 0.5, lash);
}

Image paintFace(const FaceSpec& spec) {
    Image img(int(48 * K), int(48 * K));
    const Brush b{img};
    const Look look = lookFor(spec.race, spec.variant);
    const Race race = Race(spec.race);
    const bool male = spec.male;
    const Ramp skin(look.skin, 7, -0.55, 0.4), hair(look.hair, 5, -0.6, 0.5), cloth(look.clothes, 5, -0.6, 0.5);
    const Rgb line = scale(look.skin, 0.55);

    // Backdrop: a soft light behind the head.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::hypot(x - 24 * K, y - 20 * K) / (34 * K);
            img.set(x, y,
                    opaque(mix(mix(look.backdrop, hex(0xFFFFFF), 0.25), scale(look.backdrop, 0.55), std::min(1.0, d))));
        }
    if (race == Divine) {
        // Wings folded behind the shoulders.
        for (const int s : {-1, 1})
            for (int f = 0; f < 4; ++f)
                b.ellipse(24 + s * (15 + f * 2.5), 34 - f * 4.0, 4.5, 8.0, mix(hex(0xFFFFFF), look.backdrop, f * 0.12));
    }
    const double jaw = male ? 10.5 : 9.2, headY = 22, face = race == Dwarf ? 1.12 : 1.0;
    // Long hair falls behind the shoulders.
    const bool longHair = !male || (spec.variant == 3 && race != Dwarf) || race == Elf;
    if (longHair)
        b.polygon({{24 - 13 * face, 16},
                   {24 + 13 * face, 16},
                   {24 + 14 * face, male ? 38.0 : 44.0},
                   {24 - 14 * face, male ? 38.0 : 44.0}},
                  hair[1]);
    // The crown of the hair, behind the head.
    b.ellipse(24, headY - 4, jaw * face + 1.6, 10.5, hair[2]);
    b.ellipse(24 - 2, headY - 10, jaw * face * 0.6, 3.5, hair[3]);
    // Shoulders and clothes.
    b.polygon({{2, 48}, {8, 39}, {18, 36}, {30, 36}, {40, 39}, {46, 48}}, cloth[2]);
    b.polygon({{18, 36}, {24, 44}, {30, 36}}, cloth[3]);
    b.line({18, 36.5}, {24, 43}, 1.0, cloth[4]);
    b.line({30, 36.5}, {24, 43}, 1.0, cloth[0]);
    if (race == Divine || spec.variant == 1) b.line({8, 40}, {40, 40}, 0.8, hex(0xE2B440));  // gold trim
    // Neck.
    b.polygon({{20, 28}, {28, 28}, {28.5, 38}, {24, 40}, {19.5, 38}}, skin[2]);
    // Ears: round for men and dwarves, long and pointed for elves, pointed for demons.
    for (const int s : {-1, 1}) {
        const double ex = 24 + s * jaw * face;
        if (race == Elf)
            b.polygon({{ex - s * 1.0, 20}, {ex + s * 9.0, 12}, {ex + s * 1.0, 26}}, skin[3]);
        else if (race == Demon)
            b.polygon({{ex - s * 1.0, 20}, {ex + s * 5.0, 15}, {ex, 26}}, skin[3]);
        else
            b.ellipse(ex, 23, 1.8, 3.0, skin[3]);
    }
    // Head, lit from the upper left, with a chin: narrow for a woman, broad for a man.
    b.shaded(24, headY, jaw * face, 12, skin);
    b.polygon({{24 - jaw * face * 0.85, 26},
               {24 + jaw * face * 0.85, 26},
               {24 + (male ? 5.0 : 3.0) * face, 33.5},
               {24 - (male ? 5.0 : 3.0) * face, 33.5}},
              skin[3]);
    b.ellipse(24, 32.5, (male ? 5.0 : 3.2) * face, 2.2, skin[3]);
    if (race == Dragon)  // scales along the cheekbones
        for (const int s : {-1, 1})
            for (int i = 0; i < 4; ++i)
                b.ellipse(24 + s * (7.5 + i % 2), 24 + i * 1.6, 0.9, 0.7, mix(look.skin, hex(0x3A8A5A), 0.6));
    // Eyes and brows.
    const bool slit = race == Dragon;
    for (const int s : {-1, 1}) {
        drawEye(b, 24 + s * 4.3, 23, male, look.eyes, slit, s > 0);
        const double thick = male ? 1.0 : 0.55, lift = race == Demon ? 1.2 : 0;
        b.line({24 + s * 2.0, 19.5 + lift}, {24 + s * 6.5, 19.0 - lift}, thick, scale(look.hair, 0.7));
    }
    // Nose and mouth.
    b.curve({24.3, 24.5}, {25.4, 27.5}, {24, 28.2}, race == Dwarf ? 1.0 : 0.5, line);
    if (race == Dwarf) b.ellipse(24.4, 27.2, 1.8, 1.4, skin[4]);
    const Rgb lips = male ? mix(look.skin, hex(0x8A4A40), 0.5) : hex(0xD05A6A);
    b.curve({21.8, 30.6}, {24, male ? 31.2 : 31.6}, {26.2, 30.6}, male ? 0.6 : 0.9, lips);
    if (!male) b.ellipse(24, 31.4, 1.2, 0.5, mix(lips, hex(0xFFFFFF), 0.2));
    if (race == Demon)
        for (const int s : {-1, 1})
            b.polygon({{24 + s * 1.2, 30.8}, {24 + s * 2.0, 30.8}, {24 + s * 1.6, 32.6}}, hex(0xFFFFFF));
    if (!male || race == Dwarf) {
        for (const int s : {-1, 1}) b.ellipse(24 + s * 6, 27, 1.8, 1.0, mix(look.skin, hex(0xE07070), 0.35));  // blush
    }
    // Beards: every dwarf man, and the third human.
    if (male && (race == Dwarf || (race == Human && spec.variant == 3))) {
        const double reach = race == Dwarf ? 47 : 36;
        b.polygon({{24 - jaw * face, 24},
                   {24 - jaw * face * 0.9, 30},
                   {24 - 6, reach - 3},
                   {24, reach},
                   {24 + 6, reach - 3},
                   {24 + jaw * face * 0.9, 30},
                   {24 + jaw * face, 24},
                   {24 + 5, 30},
                   {24, 29},
                   {24 - 5, 30}},
                  hair[2]);
        b.curve({20, 29.5}, {24, 28}, {28, 29.5}, 1.4, hair[2]);  // moustache
        for (int i = -2; i <= 2; ++i) b.line({24.0 + i * 2.5, 31}, {24.0 + i * 2.0, reach - 4}, 0.4, hair[1]);
    }
    // The fringe over the brow.
    const int style = spec.variant;
    if (male) {
        if (style == 2)
            for (int i = 0; i < 5; ++i)
                b.polygon({{14.0 + i * 4.5, 14}, {16.0 + i * 4.5, 5.5 + (i % 2) * 2}, {18.5 + i * 4.5, 14}},
                          hair[2]);  // spikes
        b.polygon({{24 - jaw * face - 1, 22}, {24 - jaw * face - 1, 13}, {34, 12}, {31, 17}, {25, 15}, {20, 18.5}},
                  hair[2]);
    } else {
        b.polygon({{24 - jaw * face - 1.5, 30},
                   {24 - jaw * face - 1.5, 13},
                   {24 + jaw * face + 1.5, 13},
                   {24 + jaw * face + 1.5, 30},
                   {24 + jaw * face - 1, 30},
                   {24 + jaw * face - 1.5, 19},
                   {27, 15.5},
                   {22, 18},
                   {24 - jaw * face + 1, 20},
                   {24 - jaw * face + 1, 30}},
                  hair[2]);
        b.curve({18, 12}, {20, 16}, {17.5, 22}, 0.6, hair[4]);
        if (race == Dwarf)  // braids over the shoulders
            for (const int s : {-1, 1})
                for (int i = 0; i < 5; ++i) b.ellipse(24 + s * 11.5, 31.0 + i * 3.2, 2.0, 1.8, hair[i % 2 ? 1 : 3]);
        else
            b.ellipse(30, 11.5, 2.2, 1.6,
                      style == 1   ? hex(0xF06090)
                      : style == 2 ? hex(0xE2B440)
                                   : hex(0x60A0F0));  // ornament
    }
    b.curve({17, 10.5}, {22, 8}, {28, 9.5}, 0.8, hair[4]);  // highlight
    if (race == Trieye) {
        // The third eye, upright in the middle of the brow.
        b.ellipse(24, 15.5, 2.0, 2.9, scale(look.skin, 0.8));
        b.ellipse(24, 15.5, 1.4, 2.3, hex(0xF8F4F0));
        b.ellipse(24, 15.5, 1.0, 1.6, look.eyes);
        b.ellipse(24, 15.5, 0.4, 0.9, hex(0x1A1010));
        b.curve({22.4, 15.5}, {24, 12.6}, {25.6, 15.5}, 0.5, hex(0x2A1A1A));
    }
    // Horns and halos on top of the hair.
    const Ramp horn(race == Demon ? hex(0x3A3038) : hex(0xE8DCC0), 5, -0.6, 0.6);
    if (race == Dragon)
        for (const int s : {-1, 1}) {
            b.curve({24 + s * 7.0, 13}, {24 + s * 13.0, 8}, {24 + s * 17.0, 11}, 2.2, horn[1]);
            b.curve({24 + s * 7.0, 12.6}, {24 + s * 13.0, 7.6}, {24 + s * 16.0, 10.4}, 0.8, horn[4]);
        }
    if (race == Demon)
        for (const int s : {-1, 1}) {
            b.curve({24 + s * 6.0, 11}, {24 + s * 14.0, 9}, {24 + s * 12.0, 1}, 2.6, horn[2]);
            b.curve({24 + s * 6.0, 10.6}, {24 + s * 13.0, 8.6}, {24 + s * 11.6, 1.6}, 0.7, horn[4]);
        }
    if (race == Divine) {
        drawRing(img, 24 * K, 3.6 * K, 8 * K, 1.6 * K, hex(0xF8D850));
        drawRing(img, 24 * K, 3.6 * K, 8 * K, 0.6 * K, hex(0xFFF8D0));
    }
    if (race == Elf) b.curve({15, 13}, {24, 11}, {33, 13}, 0.9, hex(0xE2D070));  // circlet
    if (race == Dwarf && male && spec.variant == 2) {
        // A horned iron helmet.
        b.ellipse(24, headY - 6, jaw * face + 1.6, 7.0, hex(0x7A8290));
        b.line({24 - jaw * face - 1.5, headY - 4.0}, {24 + jaw * face + 1.5, headY - 4.0}, 1.4, hex(0xA8B0BC));
        for (const int s : {-1, 1})
            b.curve({24 + s * 9.0, 12}, {24 + s * 16.0, 10}, {24 + s * 15.0, 3}, 2.0, hex(0xE8DCC0));
    }
    return img;
}

}  // namespace

Image drawFace(const FaceSpec& face) {
    Image img = paintFace(face).reduced(int(K));
    // A dark frame line round the portrait.
    for (int i = 0; i < kFaceSize; ++i) {
        img.set(i, 0, kInk), img.set(i, kFaceSize - 1, kInk);
        img.set(0, i, kInk), img.set(kFaceSize - 1, i, kInk);
    }
    return img;
}

}  // namespace artgen
