#pragma once
// The items and skills the player has come across, for the encyclopaedia. Kept from cycle to
// cycle; only a new game clears it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zk {

class BlockReader;
class BlockWriter;

inline constexpr int kDiscoverableItems = 250;   // item ids 0..249
inline constexpr int kDiscoverableSkills = 120;  // skill ids 0..119

class DiscoveryRecord {
public:
    static constexpr size_t kBlockSize = (kDiscoverableItems + kDiscoverableSkills) * sizeof(int32_t);  // 1480

    void reset();
    // Ids outside the record are ignored.
    void markItem(int item);
    void markSkill(int skill);
    bool isItemKnown(int item) const;
    bool isSkillKnown(int skill) const;

    // Every flag is 0 or 1, as marking leaves them.
    bool isWellFormed() const;

    // The item flags, then the skill flags, each a 4-byte int.
    void write(BlockWriter& out) const;
    bool read(BlockReader& in);

    bool operator==(const DiscoveryRecord&) const = default;

private:
    std::array<int32_t, kDiscoverableItems> items_{};
    std::array<int32_t, kDiscoverableSkills> skills_{};
};

}  // namespace zk
