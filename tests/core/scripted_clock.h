#pragma once
#include <deque>

#include "core/clock.h"
#include "core/random.h"

namespace zk::test {

// A clock that steers the random draws: each forced draw names the range the rules draw from
// and the value it is to give; the millisecond is chosen to make the generator's next output
// land on it. Draws that are not forced see millisecond 0, so they repeat from run to run.
class ScriptedClock : public Clock {
public:
    uint32_t ticks() override { return 0; }
    int localMillisecond() override {
        if (forced.empty() || source == nullptr) return 0;
        const Draw d = forced.front();
        forced.pop_front();
        const int span = d.high - d.low + 1;
        const int produced = static_cast<int>((source->state() >> 16) & 0x7FFF);
        return (((d.value - d.low) - produced) % span + span) % span;
    }
    struct Draw {
        int low;
        int high;
        int value;
    };
    std::deque<Draw> forced;
    RandomSource* source = nullptr;
};

}  // namespace zk::test
