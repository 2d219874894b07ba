#include "world/funds.h"

#include "world/save_block.h"

namespace zk {

void Funds::add(int delta) {
    // Widen first: a large payment must not wrap past the limits before the clamp.
    const int64_t sum = int64_t{value_} + delta;
    value_ = sum > kLimit ? kLimit : (sum < 0 ? 0 : static_cast<int32_t>(sum));
}

void Funds::write(BlockWriter& writer) const { writer(value_); }

bool Funds::read(BlockReader& in) {
    return ReadBlock(in, sizeof(value_), [&](BlockReader& reader) { reader(value_); });
}

}  // namespace zk
