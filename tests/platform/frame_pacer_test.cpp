// The frame pacing of the windows: a running deadline, tried on a clock of a real system's
// kind, whose tick count moves in whole milliseconds and whose sleeps overshoot.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zk {
namespace {

// A simulated system: microseconds pass, the tick count shows whole milliseconds, every sleep
// lasts up to 1.9 ms longer than asked, and a frame's work takes 2 to 9 ms.
class SimulatedSystem {
public:
    uint32_t ticks() const { return static_cast<uint32_t>(micros_ / 1000); }
    void sleep(uint32_t milliseconds) { micros_ += milliseconds * 1000ULL + next() % 1900; }
    void work() { micros_ += 2000 + next() % 7000; }
    void stall(uint32_t milliseconds) { micros_ += milliseconds * 1000ULL; }
    uint64_t micros() const { return micros_; }

private:
    // The same draws on every run: nothing random decides a test.
    uint32_t next() {
        state_ = state_ * 1103515245u + 12345u;
        return state_ >> 8;
    }
    uint64_t micros_ = 1'000'000;
    uint32_t state_ = 7;
};

constexpr uint64_t kHourMicros = 3'600'000'000ULL;

// Frames made in a simulated hour by the pacer, and by the old way of sleeping out the rest of
// 40 ms after each frame.
int FramesInAnHour(SimulatedSystem& system, bool runningDeadline) {
    FramePacer pacer;
    const uint64_t end = system.micros() + kHourMicros;
    int frames = 0;
    while (system.micros() < end) {
        const uint32_t start = system.ticks();
        system.work();
        if (runningDeadline) {
            system.sleep(pacer.waitFor(start, system.ticks()));
        } else {
            const auto left = static_cast<int32_t>(FramePacer::kFrameMilliseconds - (system.ticks() - start));
            if (left > 0) system.sleep(static_cast<uint32_t>(left));
        }
        ++frames;
    }
    return frames;
}

TEST(FramePacer, KeepsTwentyFiveFramesASecondOverAnHourWithoutDrift) {
    SimulatedSystem system;
    const int frames = FramesInAnHour(system, true);
    EXPECT_NEAR(frames, 90000, 1) << "25.00 frames a second";
    SimulatedSystem same;
    EXPECT_LT(FramesInAnHour(same, false), 89000) << "sleeping out each frame's rest drifts on this clock";
}

TEST(FramePacer, MakesUpForALateFrameButNeverBurstsAfterAStall) {
    SimulatedSystem system;
    FramePacer pacer;
    const auto frame = [&](uint32_t extraWork) {
        const uint32_t start = system.ticks();
        system.work();
        system.stall(extraWork);
        system.sleep(pacer.waitFor(start, system.ticks()));
        return system.ticks() - start;
    };
    for (int i = 0; i < 10; ++i) frame(0);
    const uint32_t began = system.ticks();
    EXPECT_GT(frame(40), 40u);  // a few ms late: the next frame is shorter
    EXPECT_LT(frame(0), 38u);
    for (int i = 0; i < 8; ++i) frame(0);
    EXPECT_NEAR(system.ticks() - began, 10 * 40, 3) << "and the count holds";

    frame(500);  // half a second lost: the count starts anew, no frames are crowded to catch up
    for (int i = 0; i < 20; ++i) EXPECT_GE(frame(0), 38u) << "frame " << i;
}

}  // namespace
}  // namespace zk
