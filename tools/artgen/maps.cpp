// World maps, one per stage, painted around the stage's territories: every territory's tile
// stands in a clearing on land of its terrain, roads join the territories that border each
// other, mountains fill the land between territories and sea the rest. The top band under the
// strategy HUD's panels is left free of symbols.
#include "maps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art.h"
#include "materials.h"
#include "noise.h"
#include "random.h"
#include "shapes.h"
#include "world/stage_template.h"

namespace artgen {

namespace {

constexpr int W = kMapWidth, H = kMapHeight;
constexpr double kPi = std::numbers::pi;

// One territory in map pixels. A lakeRadius of 0 means no lake, which is what classify() tests
// before it looks at lakeCentre.
struct Site {
    Pt centre;
    Ground ground;
    Pt lakeCentre;  // only for lake territories
    double lakeRadius = 0;
};

// Sea, Lake and Mountain are never returned here; classify() adds those from distance and noise.
Ground groundOf(uint8_t terrain) {
    switch (terrain) {
    case zk::kForest: return Ground::Forest;
    case zk::kWasteland: return Ground::Waste;
    case zk::kDesert: return Ground::Desert;
    default: return Ground::Grass;  // a lake territory stands on grass at the water's edge
    }
}

double distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Projects p onto the line and clamps to the segment's ends. For a (0,0) and b (10,0), p (3,4)
// gives t 0.3 and distance 4, while p (13,4) stops at t 1 and gives 5. When a and b coincide, t is
// 0 and the result is the plain distance to a.
double segmentDistance(Pt p, Pt a, Pt b) {
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

// Rectangles where the HUD's panels sit over the map: nothing is drawn there but plain ground.
bool underHud(double x, double y) { return y < 60 || (x > 425 && y < 86); }

// Roads bend: a quadratic curve through a control point pushed sideways from the midpoint.
struct Road {
    // The curve starts at a and ends at b but only leans towards control: at t 0.5 it is halfway
    // between the chord's midpoint and control.
    Pt a, control, b;
    Pt at(double t) const {
        const double u = 1 - t;
        return {u * u * a.x + 2 * u * t * control.x + t * t * b.x, u * u * a.y + 2 * u * t * control.y + t * t * b.y};
    }
};

// The constructor makes the whole plan (sites, roads, lakes, then the ground of every pixel) and
// paint() draws from it. Both take numbers from the same rng_, so adding or removing a draw in the
// planning changes every later random choice on that map.
class MapPainter {
public:
    // The seed depends on the stage number alone, so a stage gets the same map on every run.
    explicit MapPainter(int stage)
        : stage_(zk::StageTemplateFor(stage)),
          rng_("world map " + std::to_string(stage)),
          relief_(rng_.next()),
          coast_(rng_.next()),
          warp_(rng_.next()) {
        // The centre lies 20 pixels right of and below mapX, mapY. Clearings, roads and distances
        // are all measured from it.
        for (const zk::StageTerritory& t : stage_)
            sites_.push_back({{t.mapX + 20.0, t.mapY + 20.0}, groundOf(t.terrain), {}, 0});
        // Starting j at i + 1 gives each pair one road at most. Only the entry with the lower
        // index first is read, so the table has to hold the border there.
        for (int i = 0; i < zk::kTerritoriesPerStage; ++i)
            for (int j = i + 1; j < zk::kTerritoriesPerStage; ++j)
                if (stage_[size_t(i)].adjacent[size_t(j)])
                    roads_.push_back(makeRoad(sites_[size_t(i)].centre, sites_[size_t(j)].centre));
        // Lakes wait until all roads exist, because placeLake() measures its room against them,
        // and they must be placed before classify() turns them into ground.
        for (int i = 0; i < zk::kTerritoriesPerStage; ++i)
            if (stage_[size_t(i)].terrain == zk::kLake) placeLake(i);
        classify();
    }

    Image paint();
    const std::vector<Ground>& ground() const { return ground_; }

private:
    // Shifts the midpoint at right angles to the chord, to either side. For a chord of 100 pixels
    // the control point moves 12 to 28 pixels and the road itself bows half as far, 6 to 14. The
    // ends must differ, since the shift is divided by their distance.
    Road makeRoad(Pt a, Pt b) {
        const Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const double len = distance(a, b), bend = rng_.uniform(0.12, 0.28) * len * (rng_.chance(0.5) ? 1 : -1);
        return {a, {mid.x - (b.y - a.y) / len * bend, mid.y + (b.x - a.x) / len * bend}, b};
    }

    // The lake lies on the side of the territory farthest from its roads and its neighbours.
    void placeLake(int i) {
        Site& s = sites_[size_t(i)];
        double best = -1, bestAngle = 0;
        // Tries 16 directions, 22.5 degrees apart, with a probe 46 pixels from the centre.
        for (int k = 0; k < 16; ++k) {
            const double ang = k * kPi / 8;
            const Pt probe{s.centre.x + std::cos(ang) * 46, s.centre.y + std::sin(ang) * 46};
            double clearance = 200;
            for (const Site& o : sites_)
                if (&o != &s) clearance = std::min(clearance, distance(probe, o.centre) - 30);
            // Road points count from their full distance plus 4, where a neighbour's centre has 30
            // taken off, so neighbours push the lake away harder. The territory's own roads start
            // at its centre, 46 pixels from any probe, so with a road the clearance cannot exceed
            // 50.
            for (const Road& r : roads_)
                for (double t = 0; t <= 1; t += 0.05) clearance = std::min(clearance, distance(probe, r.at(t)) + 4);
            // A penalty and not a ban: a side under the panels can still win when the others are
            // more crowded.
            if (underHud(probe.x, probe.y)) clearance -= 40;
            // The comparison is strict, so the first direction wins a tie. If no clearance is
            // above -1, angle 0 stays.
            if (clearance > best) best = clearance, bestAngle = ang;
        }
        // A cramped site still gets a lake of radius 18. The centre is placed 24 pixels beyond the
        // radius, so the unroughened shore stays 24 pixels from the territory's centre whatever
        // the size.
        s.lakeRadius = std::clamp(best, 18.0, 30.0);
        s.lakeCentre = {s.centre.x + std::cos(bestAngle) * (24 + s.lakeRadius),
                        s.centre.y + std::sin(bestAngle) * (24 + s.lakeRadius)};
    }

    double roadDistance(Pt p) const {
        double d = 1e9;
        for (const Road& r : roads_)
            for (int k = 0; k < 24; ++k) d = std::min(d, segmentDistance(p, r.at(k / 24.0), r.at((k + 1) / 24.0)));
        return d;
    }

    void classify();
    void paintGround(Image& img);
    void paintRoads(Image& img);
    void paintSymbols(Image& img);
    void paintCompass(Image& img);

    // A symbol stands on (x, y) and rises up to 18 pixels above it.
    bool symbolsAllowed(double x, double y) const {
        // Tests the symbol's top against the panels: at x 100, y 77 is refused because its top is
        // at 59, and y 78 passes. The margins also keep the roadNear_ lookup below inside the
        // picture, so this test must come first.
        if (underHud(x, y - 18) || x < 24 || x > W - 24 || y > H - 24) return false;
        for (const Site& s : sites_)
            if (std::abs(x - s.centre.x) < 30 && std::abs(y - s.centre.y) < 30) return false;
        // The mask is filled by classify(); before that it is all zero and would let symbols onto
        // roads.
        return roadNear_[size_t(int(y)) * W + size_t(int(x))] == 0;
    }

    // Held by reference, so the template must outlive the painter.
    const zk::StageTemplate& stage_;
    // Members are initialised in the order declared. rng_ must stay above the noise fields, which
    // are seeded from it in the constructor.
    Rng rng_;
    Noise relief_, coast_, warp_;
    std::vector<Site> sites_;
    std::vector<Road> roads_;
    // Starts as sea, and classify() relies on that by skipping the pixels that are not land.
    std::vector<Ground> ground_ = std::vector<Ground>(W * H, Ground::Sea);
    // Index of the owning territory, or -1 at sea.
    std::vector<int8_t> region_ = std::vector<int8_t>(W * H, -1);
    std::vector<uint8_t> roadNear_ = std::vector<uint8_t>(W * H, 0);
};

// Measures every pixel's distance to the roads first, then settles land or sea, the owner and the
// ground in a second pass. A later rule overrides an earlier one: terrain, then mountain, then
// lake.
void MapPainter::classify() {
    // Road corridors, measured once: they keep land under every road and symbols off it.
    std::vector<float> roadDist(W * H, 1e9f);
    for (const Road& r : roads_)
        for (int k = 0; k < 48; ++k) {
            const Pt a = r.at(k / 48.0), b = r.at((k + 1) / 48.0);
            // Only pixels within 50 of the chord's bounding box are measured, to save work; the
            // others keep 1e9 and count as far from any road. Without noise a road makes land out
            // to about 41 pixels, which the box covers.
            const int x0 = int(std::min(a.x, b.x)) - 50, x1 = int(std::max(a.x, b.x)) + 50;
            const int y0 = int(std::min(a.y, b.y)) - 50, y1 = int(std::max(a.y, b.y)) + 50;
            for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
                for (int x = std::max(0, x0); x < std::min(W, x1); ++x) {
                    float& d = roadDist[size_t(y) * W + x];
                    d = std::min(d, float(segmentDistance({x + 0.5, y + 0.5}, a, b)));
                }
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            const Pt p{x + 0.5, y + 0.5};
            // Land rises around every territory and along every road, with a ragged coast.
            double land = 0, nearest = 1e9;
            int owner = 0;
            // The warped point only decides which territory owns the pixel and where mountains
            // begin, so borders wander while the coast follows true distances. The offset of 9
            // gives the y shift a different pattern from the x shift.
            const Pt warped{p.x + 40 * (warp_.fractal(x * 0.008, y * 0.008, 3) - 0.5),
                            p.y + 40 * (warp_.fractal(x * 0.008 + 9, y * 0.008, 3) - 0.5)};
            for (size_t s = 0; s < sites_.size(); ++s) {
                const double d = distance(p, sites_[s].centre);
                // Falls from 1 at the centre to 0 at 120 pixels. With neutral coast noise it meets
                // the 0.32 limit below at about 82 pixels.
                land = std::max(land, 1 - d / 120);
                const double dw = distance(warped, sites_[s].centre);
                if (dw < nearest) nearest = dw, owner = int(s);
            }
            land = std::max(land, 1 - double(roadDist[i]) / 60);
            land += 0.55 * (coast_.fractal(x * 0.012, y * 0.012, 5) - 0.5);
            // Set before sea pixels are skipped, so that wave symbols also keep off the bridges.
            roadNear_[i] = roadDist[i] < 5 ? 1 : 0;
            // Leaves the pixel at its starting values, Sea and region -1.
            if (land < 0.32) continue;
            region_[i] = int8_t(owner);
            Ground g = sites_[size_t(owner)].ground;
            // Mountains fill the wilds between territories and run in ridges away from the roads.
            const double ridge = coast_.fractal(x * 0.01 + 31, y * 0.01, 3);
            // Either far from every territory, or on a noise ridge that may come closer. At 60
            // pixels from the nearest site with a ridge value of 0.7, a pixel 20 from a road
            // becomes mountain and one 15 from it does not.
            if ((nearest > 76 && roadDist[i] > 14) || (ridge > 0.64 && nearest > 46 && roadDist[i] > 18))
                g = Ground::Mountain;
            const Site& s = sites_[size_t(owner)];
            // Only the owner's lake is looked at, so a lake ends at its territory's border and
            // cannot reach into the sea. The noise in the radius roughens the shore.
            if (s.lakeRadius > 0 &&
                distance(p, s.lakeCentre) < s.lakeRadius * (0.85 + 0.3 * coast_.at(x * 0.08, y * 0.08)))
                g = Ground::Lake;
            ground_[i] = g;
        }
}

// Expects tone from 0 to 1, the first colour to the second; paintGround() clamps it.
Rgb groundColour(Ground g, double tone) {
    switch (g) {
    case Ground::Sea: return mix(hex(0x2C5A8C), hex(0x3A72A4), tone);
    case Ground::Grass: return mix(hex(0x6E9444), hex(0x86A852), tone);
    case Ground::Forest: return mix(hex(0x3E6A34), hex(0x4E7C3C), tone);
    case Ground::Waste: return mix(hex(0x9A7A50), hex(0xB08E5E), tone);
    case Ground::Desert: return mix(hex(0xD6BC80), hex(0xE6D098), tone);
    case Ground::Lake: return mix(hex(0x3A78B4), hex(0x4A8CC4), tone);
    case Ground::Mountain: return mix(hex(0x8A7C66), hex(0xA09078), tone);
    }
    return kInk;
}

void MapPainter::paintGround(Image& img) {
    // Outside the picture counts as sea, so land that touches the edge gets the shoreline colour
    // too.
    auto ground = [&](int x, int y) {
        return x < 0 || y < 0 || x >= W || y >= H ? Ground::Sea : ground_[size_t(y) * W + x];
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Ground g = ground(x, y);
            const bool water = g == Ground::Sea || g == Ground::Lake;
            // Relief shading from a height field lit from the upper left.
            const double h0 = relief_.fractal(x * 0.02, y * 0.02, 4),
                         h1 = relief_.fractal((x + 2) * 0.02, (y + 2) * 0.02, 4);
            // Water takes under half the relief contrast of land, 4 against 9, so it looks
            // flatter. The last term adds fine grain.
            double tone = 0.5 + (h0 - h1) * (water ? 4 : 9) + (relief_.at(x * 0.3, y * 0.3) - 0.5) * 0.25;
            Rgb c = groundColour(g, std::clamp(tone, 0.0, 1.0));
            if (water) {
                // Shallows along every shore.
                int shore = 99;
                // Looks outwards along the two axes only and stops at the first distance with
                // land, up to 8 pixels. Sea meeting a lake is not a shore.
                for (int r = 1; r <= 8 && shore == 99; ++r)
                    for (const auto& [dx, dy] : {std::pair{r, 0}, {-r, 0}, {0, r}, {0, -r}})
                        if (ground(x + dx, y + dy) != g && ground(x + dx, y + dy) != Ground::Sea &&
                            ground(x + dx, y + dy) != Ground::Lake)
                            shore = r;
                // Fades with distance: 8/12 of the light colour next to land, 1/12 at 8 pixels.
                if (shore < 99) c = mix(c, hex(0x7AB4C8), (9 - shore) / 12.0);
            } else {
                const bool coast = ground(x - 1, y) == Ground::Sea || ground(x + 1, y) == Ground::Sea ||
                                   ground(x, y - 1) == Ground::Sea || ground(x, y + 1) == Ground::Sea ||
                                   ground(x - 1, y) == Ground::Lake || ground(x + 1, y) == Ground::Lake ||
                                   ground(x, y - 1) == Ground::Lake || ground(x, y + 1) == Ground::Lake;
                if (coast)
                    c = hex(0x5A4A36);
                else if (region_[size_t(y) * W + x] >= 0) {
                    // Dotted borders between territories.
                    const int8_t r = region_[size_t(y) * W + x];
                    // Compares only with the right and lower neighbours, so one side of a border
                    // is marked and the line stays one pixel wide. Sea neighbours are left out
                    // because they have region -1.
                    const bool border =
                        (x + 1 < W && region_[size_t(y) * W + x + 1] != r && ground(x + 1, y) != Ground::Sea) ||
                        (y + 1 < H && region_[size_t(y + 1) * W + x] != r && ground(x, y + 1) != Ground::Sea);
                    // Two pixels on and two off along a row or column.
                    if (border && (x + y) % 4 < 2 && !underHud(x, y)) c = scale(c, 0.62);
                }
            }
            img.set(x, y, c);
        }
    // Each territory's tile stands in a clearing of trodden ground.
    for (const Site& s : sites_) {
        const Rgb clearing = s.ground == Ground::Desert  ? hex(0xC8AA70)
                             : s.ground == Ground::Waste ? hex(0xA88A60)
                                                         : hex(0x98B064);
        // Solid out to 21 pixels, then thinned by dithering until it ends at 28. The clearing
        // colour is pure at the centre and mixed half with the ground at the rim. Lake pixels are
        // kept, so a clearing never fills in the water.
        for (int y = int(s.centre.y) - 30; y < int(s.centre.y) + 30; ++y)
            for (int x = int(s.centre.x) - 30; x < int(s.centre.x) + 30; ++x) {
                const double d = distance({x + 0.5, y + 0.5}, s.centre) / 28;
                if (d < 1 && img.inside(x, y) && ground(x, y) != Ground::Lake &&
                    (d < 0.75 || dither(x, y, (1 - d) * 4)))
                    img.set(x, y, mix(clearing, img.at(x, y), d * 0.5));
            }
    }
}

void MapPainter::paintRoads(Image& img) {
    for (const Road& r : roads_) {
        // The bend makes a road slightly longer than its chord, so 1.3 steps per pixel keeps the
        // spots close enough to overlap.
        const int steps = int(distance(r.a, r.b) * 1.3);
        for (int k = 0; k <= steps; ++k) {
            const Pt p = r.at(double(k) / steps);
            // A bent road can leave the picture, so the lookup is clamped to its edge.
            const Ground g =
                ground_[size_t(std::clamp(int(p.y), 0, H - 1)) * W + size_t(std::clamp(int(p.x), 0, W - 1))];
            if (g == Ground::Sea || g == Ground::Lake) {
                fillEllipse(img, p.x, p.y, 2, 2, hex(0x8A6440));  // a bridge of planks
                continue;
            }
            fillEllipse(img, p.x, p.y, 2.2, 2.2, hex(0x6A4A2C));
        }
        // A second pass, because the next dark spots would cover light dots set in the first.
        // Steps 0 to 3 are lit, 4 to 7 are not, and so on.
        for (int k = 0; k <= steps; ++k) {
            const Pt p = r.at(double(k) / steps);
            if ((k / 4) % 2 == 0) img.set(int(p.x), int(p.y), hex(0xD8BC88));
        }
    }
}

// Map symbols: trees, crags, dunes, mountain peaks and waves, drawn back to front.
void MapPainter::paintSymbols(Image& img) {
    struct Mark {
        int x, y;
        Ground g;
    };
    std::vector<Mark> marks;
    // Makes one candidate in each step x step square, shifted at random inside it, so symbols look
    // scattered without bunching up. It is dropped when it falls off the map, lands on other
    // ground or loses the draw against keep.
    auto scatter = [&](Ground g, int step, double keep) {
        for (int y = 0; y < H; y += step)
            for (int x = 0; x < W; x += step) {
                const int jx = x + rng_.range(0, step - 1), jy = y + rng_.range(0, step - 1);
                if (jx >= W || jy >= H || ground_[size_t(jy) * W + jx] != g || !rng_.chance(keep)) continue;
                if (symbolsAllowed(jx, jy)) marks.push_back({jx, jy, g});
            }
    };
    // All calls share rng_, so their order is part of the picture. Small steps make dense cover:
    // trees every 8 pixels in forest, every 26 on grass.
    scatter(Ground::Forest, 8, 0.9);
    scatter(Ground::Grass, 26, 0.35);
    scatter(Ground::Waste, 18, 0.6);
    scatter(Ground::Desert, 22, 0.7);
    scatter(Ground::Mountain, 17, 0.95);
    scatter(Ground::Sea, 34, 0.6);
    // Lower marks are drawn later and overlap those behind them. No two marks share a pixel, so
    // comparing x after y leaves no ties and the order is the same on every build.
    std::sort(marks.begin(), marks.end(),
              [](const Mark& a, const Mark& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const Ramp tree(hex(0x3C7A38), 5, -0.7, 0.5), peak(hex(0x9C8C74), 5, -0.7, 0.6), crag(hex(0x7A6A58), 5, -0.6, 0.5);
    for (const Mark& m : marks) {
        const double x = m.x, y = m.y;
        switch (m.g) {
        case Ground::Forest:
        case Ground::Grass: {
            const double r = m.g == Ground::Forest ? rng_.uniform(3.5, 5.0) : 3.5;
            fillRect(img, m.x, m.y, 1, 3, hex(0x4A3020));
            fillEllipse(img, x + 1.5, y + 1.5, r, r * 0.7, hex(0x24401E));  // shadow
            shadeEllipse(img, x, y - r * 0.4, r, r * 0.9, tree);
            break;
        }
        case Ground::Mountain: {
            const double w = rng_.uniform(10, 15), h = w * rng_.uniform(0.9, 1.3);
            // Fills the whole peak in one shade, then lays the left face over it up to just short
            // of the middle.
            fillPolygon(img, {{x - w, y}, {x, y - h}, {x + w, y}}, peak[1]);
            fillPolygon(img, {{x - w, y}, {x, y - h}, {x - w * 0.1, y}}, peak[3]);
            // The cap's outer corners lie on the slopes, since at 0.7 of the height a peak is 0.3
            // of its base wide on each side. The two lower inner points make a jagged snow line.
            fillPolygon(img,
                        {{x - w * 0.3, y - h * 0.7},
                         {x, y - h},
                         {x + w * 0.3, y - h * 0.7},
                         {x + w * 0.1, y - h * 0.62},
                         {x - w * 0.1, y - h * 0.72}},
                        hex(0xF0F0F4));
            // Outlines come last so that neither the faces nor the snow cover them.
            drawLine(img, {x - w, y}, {x, y - h}, peak[0]);
            drawLine(img, {x, y - h}, {x + w, y}, peak[0]);
            break;
        }
        case Ground::Waste:
            fillPolygon(img, {{x - 4, y + 1}, {x - 2, y - 3}, {x + 2, y - 4}, {x + 4, y + 1}}, crag[2]);
            drawLine(img, {x - 2, y - 3}, {x + 4, y + 1}, crag[0]);
            drawLine(img, {x - 4, y + 1}, {x - 2, y - 3}, crag[4]);
            break;
        case Ground::Desert:
            drawCurve(img, {x - 7, y + 1}, {x, y - 4}, {x + 7, y + 1}, 1, hex(0xB8985C));
            drawCurve(img, {x - 5, y + 2}, {x, y - 2}, {x + 3, y + 2}, 1, hex(0xF0DCA8));
            break;
        case Ground::Sea:
            drawCurve(img, {x - 5, y}, {x - 2.5, y - 3}, {x, y}, 1, hex(0x8CBCD8));
            drawCurve(img, {x, y}, {x + 2.5, y - 3}, {x + 5, y}, 1, hex(0x8CBCD8));
            break;
        // scatter() is never called for lakes, so no such mark arrives here.
        case Ground::Lake: break;
        }
    }
}

// A compass rose in the open sea farthest from any territory.
void MapPainter::paintCompass(Image& img) {
    Pt best{560, 420};
    double bestScore = -1;
    // The limits keep all samples, up to 30 pixels from the candidate, inside the picture, and the
    // compass below the panels.
    for (int y = 110; y < H - 50; y += 10)
        for (int x = 60; x < W - 60; x += 10) {
            double score = 1e9;
            for (const Site& s : sites_) score = std::min(score, distance({double(x), double(y)}, s.centre));
            int sea = 0;
            for (int dy = -30; dy <= 30; dy += 10)
                for (int dx = -30; dx <= 30; dx += 10)
                    sea += ground_[size_t(y + dy) * W + size_t(x + dx)] == Ground::Sea;
            // There are 49 samples, so open sea all round is worth 294 pixels of distance. Water
            // is preferred but not required: a map with little sea still gets its compass.
            score += sea * 6;
            if (score > bestScore) bestScore = score, best = {double(x), double(y)};
        }
    const Rgb dark = hex(0x3A2E24), light = hex(0xF0E4C4);
    drawRing(img, best.x, best.y, 22, 2, dark);
    drawRing(img, best.x, best.y, 22, 1, light);
    for (int k = 0; k < 8; ++k) {
        // Starts at -90 degrees, which is up because y grows downwards. Even points are 28 long
        // and odd ones 14; k 0 is north and the only red one.
        const double a = k * kPi / 4 - kPi / 2, len = k % 2 ? 14 : 28;
        const Pt tip{best.x + std::cos(a) * len, best.y + std::sin(a) * len};
        // Each point is two triangles that share the line from centre to tip, one light and one
        // dark, which makes it look folded.
        const Pt l{best.x + std::cos(a - kPi / 2) * 4, best.y + std::sin(a - kPi / 2) * 4};
        const Pt r{best.x + std::cos(a + kPi / 2) * 4, best.y + std::sin(a + kPi / 2) * 4};
        fillPolygon(img, {l, tip, best}, k == 0 ? hex(0xC83C30) : light);
        fillPolygon(img, {r, tip, best}, k == 0 ? hex(0x8A2420) : dark);
    }
}

// The order matters: roads cover the clearings, the symbols and the compass go on top, and the
// paper tint comes last so that it ages everything alike.
Image MapPainter::paint() {
    Image img(W, H);
    paintGround(img);
    paintRoads(img);
    paintSymbols(img);
    paintCompass(img);
    // Old paper: everything drawn a little towards parchment, darker towards the edges.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
            // Uses the larger of the two edge distances, cubed, so the middle stays nearly even:
            // halfway out the darkening is under 3 percent, at the border 22 percent.
            const double vignette = 1 - 0.22 * std::pow(std::max(std::abs(dx), std::abs(dy)), 3);
            img.set(x, y, opaque(scale(mix(img.at(x, y), kParchment, 0.12), vignette)));
        }
    return img;
}

}  // namespace

Image drawWorldMap(int stage) { return MapPainter(stage).paint(); }

// Makes the same plan that drawWorldMap() paints, since both start from the stage's seed. The
// result is a copy, taken before the temporary painter is destroyed, with pixel (x, y) at y *
// kMapWidth + x.
std::vector<Ground> planWorldMap(int stage) { return MapPainter(stage).ground(); }

}  // namespace artgen
