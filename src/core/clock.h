#pragma once
#include <cstdint>

namespace zk {

// The time sources the game reads: the frame loop's millisecond tick count and the
// millisecond part of the local time that seeds every random draw.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t ticks() = 0;        // milliseconds, wraps like a 32-bit tick count
    virtual int localMillisecond() = 0;  // 0..999
};

}  // namespace zk
