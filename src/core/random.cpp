#include "core/random.h"

namespace zk {

int RandomSource::next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
}

int RandomInRange(RandomSource& random, int low, int high) {
    const int span = high - low + 1;
    if (span <= 0) return low;  // a caller's reversed bounds must not divide by zero
    const int r = random.next();
    return low + (random.clock().localMillisecond() + r) % span;
}

}  // namespace zk
