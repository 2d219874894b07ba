/*
 * Works out which button the keyboard goes to from the buttons recorded on the screen. MoveFocus
 * gathers the live ones in recorded order, finds the one under the cursor, then steps through the
 * list or, for an arrow, measures between centres. It keeps no state: the position passed in is
 * all it knows of the focus.
 */
#include "ui/keyboard_focus.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace zk {

namespace {

bool Live(const RecordedButton& b, Layer layer) { return b.enabled && b.layer == static_cast<int>(layer); }

// The right and bottom edges are outside, so touching buttons never share a point.
bool Holds(const RecordedButton& b, ScreenPoint p) {
    return p.x >= b.x && p.x < b.x + b.w && p.y >= b.y && p.y < b.y + b.h;
}

ScreenPoint CentreOf(const RecordedButton& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

// The distance along the move and across it, for a button that lies that way; false for one
// that does not.
bool Lies(FocusMove move, ScreenPoint from, ScreenPoint to, int& along, int& across) {
    // Along is positive on the arrow's side: Up from y 100 to y 60 gives 40.
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    switch (move) {
    case FocusMove::Left: along = -dx, across = dy; break;
    case FocusMove::Right: along = dx, across = dy; break;
    case FocusMove::Up: along = -dy, across = dx; break;
    case FocusMove::Down: along = dy, across = dx; break;
    default: return false;
    }
    across = std::abs(across);
    return along > 0;
}

// The nearest live button the arrow points at: within a quarter turn of it if any lies there,
// else anywhere on that side.
const RecordedButton* NearestThatWay(const std::vector<const RecordedButton*>& live, FocusMove move, ScreenPoint from) {
    const RecordedButton* best = nullptr;
    bool bestInCone = false;
    int bestCost = std::numeric_limits<int>::max();
    for (const RecordedButton* b : live) {
        int along = 0, across = 0;
        if (!Lies(move, from, CentreOf(*b), along, across)) continue;
        const bool inCone = across <= along;
        // Straying sideways counts double: 40 along and 10 across costs 60, so a button 50
        // straight ahead wins.
        const int cost = along + 2 * across;
        // A button in the cone beats one outside it at whatever cost; on equal cost the earlier
        // one stays.
        if ((inCone && !bestInCone) || (inCone == bestInCone && cost < bestCost)) {
            best = b;
            bestInCone = inCone;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace

const RecordedButton* LiveButtonAt(const UiRecord& record, Layer layer, ScreenPoint at) {
    for (const RecordedButton& b : record.buttons)
        if (Live(b, layer) && Holds(b, at)) return &b;
    return nullptr;
}

ScreenPoint MoveFocus(const UiRecord& record, Layer layer, FocusMove move, ScreenPoint from) {
    std::vector<const RecordedButton*> live;
    int current = -1;
    for (const RecordedButton& b : record.buttons) {
        if (!Live(b, layer)) continue;
        if (current < 0 && Holds(b, from)) current = static_cast<int>(live.size());
        live.push_back(&b);
    }
    if (live.empty()) return from;
    const int count = static_cast<int>(live.size());
    const RecordedButton* to = nullptr;
    if (move == FocusMove::Next) {
        // With no button under the cursor current is -1, so Next gives the first button; after the
        // last it wraps round.
        to = live[(current + 1) % count];
    } else if (move == FocusMove::Previous) {
        to = live[current <= 0 ? count - 1 : current - 1];
    } else {
        // Measured from its centre, the current button lies 0 along and so cannot choose itself.
        to = NearestThatWay(live, move, current >= 0 ? CentreOf(*live[current]) : from);
    }
    return to != nullptr ? CentreOf(*to) : from;
}

}  // namespace zk
