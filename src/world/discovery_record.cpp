/*
 * Keeps one flag per item and per skill id, using templates that take the array length from its
 * type, so both tables share the same range checks. Marking only ever sets a flag; clearing takes
 * a reset or a read over the old values.
 */
#include "world/discovery_record.h"

#include <algorithm>

#include "world/save_block.h"

namespace zk {
namespace {

template <size_t N>
void Mark(std::array<int32_t, N>& flags, int id) {
    if (id >= 0 && static_cast<size_t>(id) < N) flags[static_cast<size_t>(id)] = 1;
}

template <size_t N>
bool IsMarked(const std::array<int32_t, N>& flags, int id) {
    return id >= 0 && static_cast<size_t>(id) < N && flags[static_cast<size_t>(id)] != 0;
}

// Marking writes nothing but 1, so any other value must have come in with a read.
template <size_t N>
bool AreFlags(const std::array<int32_t, N>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](int32_t f) { return f == 0 || f == 1; });
}

}  // namespace

void DiscoveryRecord::reset() { *this = DiscoveryRecord{}; }

void DiscoveryRecord::markItem(int item) { Mark(items_, item); }
void DiscoveryRecord::markSkill(int skill) { Mark(skills_, skill); }
bool DiscoveryRecord::isItemKnown(int item) const { return IsMarked(items_, item); }
bool DiscoveryRecord::isSkillKnown(int skill) const { return IsMarked(skills_, skill); }

bool DiscoveryRecord::isWellFormed() const { return AreFlags(items_) && AreFlags(skills_); }

void DiscoveryRecord::write(BlockWriter& writer) const { writer(items_), writer(skills_); }

// Reads in the order write uses; both must change together.
bool DiscoveryRecord::read(BlockReader& in) {
    return ReadBlock(in, kBlockSize, [&](BlockReader& reader) { reader(items_), reader(skills_); });
}

}  // namespace zk
