#pragma once
#include <cstdint>

namespace zk {

// Paces frames against a running deadline: each frame is due a period after the one before
// was due, not after the last one ended, so a timer of coarse grain and sleeps that overshoot
// cost no drift and frames come at exactly their rate on average. A frame that began late by
// less than a period is made up for by the next; one that began later starts the count anew
// from its own start, so a stall is never followed by a burst of frames.
class FramePacer {
public:
    static constexpr uint32_t kFrameMilliseconds = 40;

    // How long to sleep, now, before the frame that began at frameStart is over.
    uint32_t waitFor(uint32_t frameStart, uint32_t now);

private:
    bool started_ = false;
    uint32_t due_ = 0;  // when the last frame was due to end
};

}  // namespace zk
