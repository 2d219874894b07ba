/*
 * Turns pad readings into cursor moves, clicks and a key press. Two pads can first be merged into
 * one state; each update then moves a fractional cursor position, appends a move if the whole
 * pixel changed, and compares the buttons with the previous state. Calls must therefore come in
 * time order.
 */
#include "platform/game_pad.h"

#include <algorithm>
#include <cmath>

#include "core/canvas.h"

namespace zk {

namespace {

// A stick's reading as a pace from -1 to 1: nothing within the dead zone, and the square of
// the rest, so that small tilts aim finely.
float Pace(float reading) {
    const float beyond = std::fabs(reading) - GamePad::kDeadZone;
    if (beyond <= 0) return 0;
    // A reading of 0.6 gives a share of 0.5 and so a pace of 0.25, or 150 pixels a second.
    const float share = std::min(1.0f, beyond / (1.0f - GamePad::kDeadZone));
    return std::copysign(share * share, reading);
}

// Each axis is chosen on its own; a tie keeps a.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

PadState Together(const PadState& a, const PadState& b) {
    return {Stronger(a.stickX, b.stickX),
            Stronger(a.stickY, b.stickY),
            a.up || b.up,
            a.down || b.down,
            a.left || b.left,
            a.right || b.right,
            a.a || b.a,
            a.b || b.b,
            a.start || b.start};
}

void GamePad::update(const PadState& now, uint32_t milliseconds, int x, int y, std::vector<InputEvent>& events) {
    // Restart from the pixel's centre only if something else moved the cursor; otherwise the kept
    // fraction lets slow tilts add up.
    if (x != shownX_ || y != shownY_) {
        x_ = static_cast<float>(x) + 0.5f;
        y_ = static_cast<float>(y) + 0.5f;
    }
    // After a long gap, full tilt still moves at most 60 pixels.
    const float seconds = static_cast<float>(std::min<uint32_t>(milliseconds, 100)) / 1000.0f;
    const float padX = static_cast<float>(static_cast<int>(now.right) - static_cast<int>(now.left));
    const float padY = static_cast<float>(static_cast<int>(now.down) - static_cast<int>(now.up));
    x_ += (Pace(now.stickX) * kFastest + padX * kPadPace) * seconds;
    y_ += (Pace(now.stickY) * kFastest + padY * kPadPace) * seconds;
    x_ = std::clamp(x_, 0.0f, Canvas::kScreenWidth - 0.01f);
    y_ = std::clamp(y_, 0.0f, Canvas::kScreenHeight - 0.01f);
    const int toX = static_cast<int>(x_);
    const int toY = static_cast<int>(y_);
    if (toX != x || toY != y) events.push_back({InputKind::MouseMove, toX, toY});
    shownX_ = toX;
    shownY_ = toY;
    // Only a change from up to down counts, so a held button clicks once.
    if (now.a && !before_.a) events.push_back({InputKind::LeftDown, toX, toY});
    if (now.b && !before_.b) events.push_back({InputKind::RightDown, toX, toY});
    if (now.start && !before_.start) events.push_back({InputKind::KeyF1, 0, 0});
    before_ = now;
}

}  // namespace zk
