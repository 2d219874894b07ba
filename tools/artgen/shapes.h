#pragma once
#include <optional>
#include <vector>

#include "color.h"
#include "image.h"

namespace artgen {

struct Pt {
    double x = 0, y = 0;
};

// Filled shapes cover the pixels whose centres fall inside them.
void fillRect(Image& img, int x, int y, int w, int h, Rgb c);
void fillEllipse(Image& img, double cx, double cy, double rx, double ry, Rgb c);
void fillPolygon(Image& img, const std::vector<Pt>& points, Rgb c);
// A one-pixel line with no gaps, for the crisp edges of small sprites.
void drawLine(Image& img, Pt a, Pt b, Rgb c);
// A line of any width with round ends.
void drawThickLine(Image& img, Pt a, Pt b, double width, Rgb c);
// A quadratic curve from a through the pull of control to b, of the given width.
void drawCurve(Image& img, Pt a, Pt control, Pt b, double width, Rgb c);
void drawRing(Image& img, double cx, double cy, double radius, double width, Rgb c);

// 4 x 4 ordered dithering: true where a level t (0..1) lights pixel (x, y). Mixing two colours
// by it gives the in-between tones of a small palette without blur.
bool dither(int x, int y, double t);

// Sphere lighting: each pixel of the ellipse takes the shade of the ramp that its surface
// facing towards the light (from the upper left) deserves, dithered between neighbouring shades.
void shadeEllipse(Image& img, double cx, double cy, double rx, double ry, const Ramp& ramp);

// Paints the visible pixels of mask in the ramp's base shade, with a lit rim where the shape
// faces up or left and a shadowed rim where it faces down or right: how a flat silhouette
// reads as a solid at figure size.
void bevel(Image& img, const Image& mask, const Ramp& ramp, int x = 0, int y = 0);

// Draws ink on every transparent pixel beside a visible one, so a sprite stands out from any ground.
void outline(Image& img, Rgb ink = kInk);

// Recolours the visible pixels of img inside a box with the result of f(x, y, old colour).
template <typename F>
void recolour(Image& img, int x0, int y0, int w, int h, F f) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.visible(x, y)) img.set(x, y, f(x, y, img.at(x, y)));
}

// Runs a shader over a box: where it returns a colour, that colour is painted.
template <typename F>
void paint(Image& img, int x0, int y0, int w, int h, F shader) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (const std::optional<Rgb> c = shader(x, y)) img.set(x, y, *c);
}

}  // namespace artgen
