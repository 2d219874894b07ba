#pragma once
#include <cstdint>

#include "core/clock.h"

namespace zk {

// The game's only source of chance: a linear congruential generator that starts at 1 and is
// never reseeded, mixed with the millisecond of the local time at each draw.
class RandomSource {
public:
    explicit RandomSource(Clock& clock) : clock_(clock) {}

    // Next raw output, 0..32767.
    int next();
    uint32_t state() const { return state_; }
    Clock& clock() { return clock_; }

private:
    Clock& clock_;
    uint32_t state_ = 1;
};

// low + (local millisecond + next output) mod (high - low + 1). Callers pass low <= high.
int RandomInRange(RandomSource& random, int low, int high);

// upper if value >= upper; else lower if value < lower; else value. The upper bound comes first.
constexpr int Clamp(int value, int upper, int lower) {
    return value >= upper ? upper : (value < lower ? lower : value);
}

}  // namespace zk
