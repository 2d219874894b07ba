#include "screens/battle_status.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "battle/battle.h"
#include "screens/shown_names.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

namespace {

using Shades = std::array<Colour, 3>;  // the outer pair of lines darkest
constexpr Shades kEmpty = {Rgb(102, 0, 0), Rgb(136, 0, 0), Rgb(170, 0, 0)};
constexpr Shades kHp = {Rgb(0, 102, 0), Rgb(0, 136, 0), Rgb(0, 170, 0)};
constexpr Shades kMorale = {Rgb(0, 17, 119), Rgb(0, 51, 187), Rgb(0, 85, 255)};
constexpr Colour kLine = colours::kBlack;
constexpr Colour kPlateText = Rgb(170, 170, 170);

constexpr int kHpTop = 18;
constexpr int kMoraleTop = 25;
constexpr int kBarLength = 100;
constexpr int kStripTop = 17;
constexpr int kStripWidth = 101;
constexpr int kStripHeight = 14;
// Each platoon's strip: the left of its frame, and the start of its bars, which grow away
// from the centre.
constexpr int kFrameX[kBattleSides][kGeneralSlots] = {{324, 429, 534}, {215, 110, 5}};
constexpr int kBarStart[kBattleSides][kGeneralSlots] = {{325, 430, 535}, {315, 210, 105}};

// Six lines from `top`, over `length` pixels from the start pixel, away from the centre.
void Bar(Canvas& canvas, int side, int start, int top, int length, const Shades& shades) {
    if (length <= 0) return;
    const int x0 = side == 0 ? start : start - length + 1;
    const int x1 = side == 0 ? start + length - 1 : start;
    for (int pair = 0; pair < 3; ++pair) {
        canvas.hLine(x0, x1, top + pair, shades[pair]);
        canvas.hLine(x0, x1, top + 5 - pair, shades[pair]);
    }
}

struct MpGauge {
    int centre;
    int halfWidth;
    int y;
};

MpGauge MpGaugeOf(const BattleUnit& u) { return {u.x + 10 * u.size, u.maxMp / 5, u.y}; }

// The gauge's inside rows over `length` pixels from its left: two shades, outer rows first.
void MpFill(Canvas& canvas, const MpGauge& gauge, int length, const Shades& shades) {
    if (length <= 0) return;
    const int x0 = gauge.centre - gauge.halfWidth;
    const int x1 = x0 + length - 1;
    canvas.hLine(x0, x1, gauge.y + 26, shades[0]);
    canvas.hLine(x0, x1, gauge.y + 29, shades[0]);
    canvas.hLine(x0, x1, gauge.y + 27, shades[1]);
    canvas.hLine(x0, x1, gauge.y + 28, shades[1]);
}

void MpFrame(Canvas& canvas, const MpGauge& gauge) {
    const int left = gauge.centre - gauge.halfWidth - 1;
    const int right = gauge.centre + gauge.halfWidth + 1;
    const int top = gauge.y + 25;
    const int bottom = gauge.y + 30;
    canvas.hLine(left, right, top, kLine);
    canvas.hLine(left, right, bottom, kLine);
    canvas.vLine(left, top, bottom, kLine);
    canvas.vLine(right, top, bottom, kLine);
    canvas.vLine(gauge.centre - gauge.halfWidth, top, bottom, kLine);
    canvas.vLine(gauge.centre + gauge.halfWidth, top, bottom, kLine);
}

// The plate's slanted edge leaves the strips at this column and reaches its underline at
// the bottom row; each side's plate runs away from the centre.
constexpr int kPlateTop = 32;
constexpr int kPlateBottom = 53;
constexpr int kSlantStart[kBattleSides] = {324, 316};
constexpr int kCommanderBarTop = 50;  // under the name, over the underline
constexpr int kCommanderBarRows = 3;

// The commander's name and level under his side's strips, joined to them by a slanted line,
// over a translucent backing that follows the slant; under the name, a bar of his own HP,
// since his fall ends the battle whatever the platoons' strips say.
void CommanderPlate(Toolkit& toolkit, const Battle& battle, const World& world, int side) {
    const int g = battle.side(side).leaders[0];
    if (g == 0) return;
    Canvas& canvas = toolkit.canvas();
    const Phrase name = GeneralName(toolkit.texts(), world, g);
    const int n = static_cast<int>(name.shown.size());
    const int away = side == 0 ? 1 : -1;  // from the centre outwards
    const int slantEnd = kSlantStart[side] + away * (kPlateBottom - kPlateTop);
    const int farEnd = side == 0 ? 395 + 8 * n : 245 - 8 * n;
    for (int y = kPlateTop; y < kPlateBottom; ++y) {
        const int inner = kSlantStart[side] + away * (y - kPlateTop + 1);
        canvas.darkenRect(std::min(inner, farEnd), y, std::abs(farEnd - inner) + 1, 1);
    }

    const BattleUnit& commander = battle.unit(side, 0);
    const int barLeft = std::min(slantEnd, farEnd) + 2;
    const int barLength = std::abs(farEnd - slantEnd) - 3;
    const int filled = commander.maxHp > 0 ? barLength * std::max(commander.hp, 0) / commander.maxHp : 0;
    for (int row = 0; row < kCommanderBarRows; ++row) {
        const int y = kCommanderBarTop + row;
        const int shade = row == 1 ? 2 : 1;  // the middle row lit
        canvas.hLine(barLeft, barLeft + barLength - 1, y, kEmpty[shade]);
        // Filled from the centre outwards, as the strips above are.
        if (filled > 0) {
            const int x0 = side == 0 ? barLeft : barLeft + barLength - filled;
            canvas.hLine(x0, x0 + filled - 1, y, kHp[shade]);
        }
    }

    canvas.setTextColour(kPlateText);
    canvas.line(kSlantStart[side], kPlateTop, slantEnd, kPlateBottom, kLine);
    canvas.hLine(slantEnd, farEnd, kPlateBottom, kLine);
    if (side == 0) {
        toolkit.drawShadowText(345, 34, "Lv");
        toolkit.drawShadowText(395, 33, name);
        toolkit.drawNumber(0, 380, 33, world.generals.at(g).level);
    } else {
        toolkit.drawShadowText(260, 34, "Lv");
        toolkit.drawShadowText(245 - 8 * n, 33, name);
        toolkit.drawNumber(0, 295, 33, world.generals.at(g).level);
    }
    canvas.setTextColour(colours::kText);
}

}  // namespace

void DrawBattleStatus(Toolkit& toolkit, const Battle& battle, const World& world) {
    Canvas& canvas = toolkit.canvas();
    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            if (battle.unit(s, p).alive()) MpFrame(canvas, MpGaugeOf(battle.unit(s, p)));
        }
    }
    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            if (battle.side(s).leaders[p] == 0) continue;
            const int x = kFrameX[s][p];
            const int right = x + kStripWidth - 1;
            const int bottom = kStripTop + kStripHeight - 1;
            canvas.hLine(x, right, kStripTop, kLine);
            canvas.hLine(x, right, bottom, kLine);
            canvas.vLine(x, kStripTop, bottom, kLine);
            canvas.vLine(right, kStripTop, bottom, kLine);
            canvas.hLine(x, right, kStripTop + 7, kLine);
        }
    }
    for (int s = 0; s < kBattleSides; ++s) CommanderPlate(toolkit, battle, world, s);

    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            const BattleUnit& general = battle.unit(s, p);
            if (general.alive()) {
                const MpGauge gauge = MpGaugeOf(general);
                MpFill(canvas, gauge, 2 * gauge.halfWidth, kEmpty);
                MpFill(canvas, gauge, general.mp * 2 / 5, kMorale);
            }
            if (battle.side(s).leaders[p] == 0) continue;
            const PlatoonGauge gauge = battle.platoonGauge(s, p);
            const int start = kBarStart[s][p];
            Bar(canvas, s, start, kHpTop, kBarLength, kEmpty);
            Bar(canvas, s, start, kMoraleTop, kBarLength, kEmpty);
            Bar(canvas, s, start, kHpTop, gauge.hpPercent, kHp);
            Bar(canvas, s, start, kMoraleTop, gauge.moralePercent, kMorale);
        }
    }
}

}  // namespace zk
