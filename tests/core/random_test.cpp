#include "core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace zk {
namespace {

// A clock stopped at one millisecond of the local time.
class StoppedClock : public Clock {
public:
    explicit StoppedClock(int millisecond) : millisecond_(millisecond) {}
    uint32_t ticks() override { return 0; }
    int localMillisecond() override { return millisecond_; }

private:
    int millisecond_;
};

TEST(RandomSource, StartsAtOneWithTheClassicConstants) {
    // The well-known first outputs of this generator from state 1.
    StoppedClock clock(0);
    RandomSource random(clock);
    std::vector<int> outputs;
    for (int i = 0; i < 5; ++i) outputs.push_back(random.next());
    EXPECT_EQ(outputs, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(RandomInRange, AddsTheLocalMillisecondToTheNextOutput) {
    struct Case {
        int millisecond, low, high, expected;
    };
    // The first output is 41.
    const Case cases[] = {
        {0, 0, 99, 41},     // 41 mod 100
        {70, 0, 99, 11},    // (70 + 41) mod 100
        {999, 10, 19, 10},  // 10 + 1040 mod 10
        {500, 3, 3, 3},     // a range of one value
        {0, -5, 5, -5 + 41 % 11},
    };
    for (const Case& c : cases) {
        StoppedClock clock(c.millisecond);
        RandomSource random(clock);
        EXPECT_EQ(RandomInRange(random, c.low, c.high), c.expected)
            << "ms " << c.millisecond << " range " << c.low << ".." << c.high;
    }
}

TEST(RandomInRange, OfOneValueIsThatValueWhateverTheClockAndState) {
    StoppedClock clock(917);
    RandomSource random(clock);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomInRange(random, 3, 3), 3);
    EXPECT_NE(random.state(), 1u) << "each draw still advances the generator";
}

TEST(Clamp, TakesTheUpperBoundFirst) {
    struct Case {
        int value, upper, lower, expected;
    };
    const Case cases[] = {
        {150, 100, 0, 100},
        {100, 100, 0, 100},
        {-1, 100, 0, 0},
        {0, 100, 0, 0},
        {42, 100, 0, 42},
        // Crossed bounds: the upper test comes first.
        {5, 0, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clamp(c.value, c.upper, c.lower), c.expected) << c.value << " in " << c.lower << ".." << c.upper;
}

}  // namespace
}  // namespace zk
