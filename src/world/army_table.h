#pragma once
// Every army of both sides: up to three platoons, each led by one general.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace zk {

class BlockReader;
class BlockWriter;

class World;

inline constexpr int kArmyCount = 72;  // index 0 (none) to 71
inline constexpr int kPlatoonsPerArmy = 3;
// The last save format whose armies carry no formation settings.
inline constexpr int kLastOldArmyFormat = 251;

struct Army {
    std::array<char, 16> name;
    std::array<int32_t, kPlatoonsPerArmy> leaders;  // general indices, occupied platoons first
    // The general each platoon position was filled with; moved along with leaders.
    std::array<int32_t, kPlatoonsPerArmy> originalLeaders;
    uint8_t shape;             // 布陣形状: 0 縦列, 1 三翼, 2 密集
    uint8_t armyPosition;      // 部隊位置: 0 前方, 1 後方
    uint8_t generalPosition;   // 武将位置: 0 前方, 1 後方
    uint8_t soldiersTakePart;  // 兵士参戦: 0 あり, 1 なし
    uint8_t reserved44;        // written as 0 at creation and conversion
    std::array<uint8_t, 3> reserved45;
    int32_t ready;

    bool operator==(const Army&) const = default;
};

static_assert(sizeof(Army) == 52);
static_assert(offsetof(Army, name) == 0);
static_assert(offsetof(Army, leaders) == 16);
static_assert(offsetof(Army, originalLeaders) == 28);
static_assert(offsetof(Army, shape) == 40);
static_assert(offsetof(Army, armyPosition) == 41);
static_assert(offsetof(Army, generalPosition) == 42);
static_assert(offsetof(Army, soldiersTakePart) == 43);
static_assert(offsetof(Army, reserved44) == 44);
static_assert(offsetof(Army, reserved45) == 45);
static_assert(offsetof(Army, ready) == 48);

template <typename Io, typename A>
requires std::same_as<std::remove_const_t<A>, Army>
void Transfer(Io& io, A& a) {
    io(a.name), io(a.leaders), io(a.originalLeaders), io(a.shape), io(a.armyPosition), io(a.generalPosition);
    io(a.soldiersTakePart), io(a.reserved44), io(a.reserved45), io(a.ready);
}

class ArmyTable {
public:
    static constexpr size_t kBlockSize = kArmyCount * sizeof(Army);  // 3744
    static constexpr size_t kOldRecordSize = 44;
    static constexpr size_t kOldBlockSize = kArmyCount * kOldRecordSize;  // 3168

    explicit ArmyTable(World& world) : world_(world) {}
    ArmyTable(const ArmyTable&) = delete;
    ArmyTable& operator=(const ArmyTable&) = delete;

    // The record of army a; an index outside 1..71 reads an empty record.
    const Army& at(int a) const;
    // The record to change (formation settings, battle setup), or nullptr outside 1..71.
    Army* find(int a);
    bool exists(int a) const { return leaderAt(a, 0) != 0; }

    // The general leading platoon p (0..2), 0 for none.
    int leaderAt(int a, int p) const;
    std::string_view name(int a) const;
    void setName(int a, std::string_view text);
    void setReady(int a, int value);

    // Raises a new army led by general g, named after him, in the first free slot of the
    // current territory (or as the intruder of the engagement in progress). The player's
    // armies take the lowest free index, the enemy's the highest. Returns the index, 0 when
    // every record is in use.
    int create(int g);
    // Puts g at the head of a new army if a has no platoon, else into its first free platoon
    // position; a full army does not change.
    void addPlatoon(int a, int g);
    // Takes platoon p out; the platoons behind it move up. An army left without platoons
    // leaves every territory slot and is cleared. The general himself is not changed.
    void removePlatoon(int a, int p);
    // Clears the army together with its three leaders and their soldiers.
    void deleteArmy(int a);

    bool allLeadersReady(int a) const;
    int platoonCount(int a) const;
    int soldierTotal(int a) const;
    int highestLevel(int a) const;
    int highestIntellect(int a) const;
    // The leaders' effective 武力, and with half of the first leader's for each further platoon
    // (plunder).
    int sumMight(int a) const;
    int sumMightPlus(int a) const;
    // The first leader's figure with half of each further leader's (commands and hiring).
    int leadIntellect(int a) const;
    int leadCharm(int a) const;

    void reset();

    // Always writes the current 3744-byte form. Reads that form for files newer than the
    // old format, else the 3168-byte old form, converted.
    // The records of a loaded game replace these.
    void takeRecordsOf(const ArmyTable& loaded) { armies_ = loaded.armies_; }
    void write(BlockWriter& out) const;
    bool read(BlockReader& in, int saveVersion);

private:
    template <typename Figure>
    int sumOverLeaders(int a, Figure figure) const;
    template <typename Figure>
    int leadFigure(int a, Figure figure) const;

    World& world_;
    std::array<Army, kArmyCount> armies_{};
};

}  // namespace zk
