#include "platform/frame_pacer.h"

namespace zk {

uint32_t FramePacer::waitFor(uint32_t frameStart, uint32_t now) {
    // Tick counts wrap; their differences do not.
    const auto lateBy = static_cast<int32_t>(frameStart - due_);
    if (!started_ || lateBy > static_cast<int32_t>(kFrameMilliseconds)) due_ = frameStart;
    started_ = true;
    due_ += kFrameMilliseconds;
    const auto left = static_cast<int32_t>(due_ - now);
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

}  // namespace zk
