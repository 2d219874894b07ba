/*
 * Builds a played game whose saved parts hold telling values, and turns it into save file bytes
 * that tests can damage, read back or rewrite as an older version. SavedWorldTest fills its world
 * and its StoredSettings in the constructor, so file() gives the same bytes until a test changes
 * one of the two. The offsets in the at namespace, with PutInt and IntAt, reach single values
 * inside those bytes.
 */
#pragma once
// A world with something in every block, and a save file of it to damage or age.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "flow/save_file.h"
#include "world/record_text.h"
#include "world/save_block.h"
#include "world/world_fixture.h"

namespace zk::test {

// Where the blocks of a version-256 file begin.
namespace at {
inline constexpr size_t kSaveCount = 88;
inline constexpr size_t kSaveSlot = 112;
// From here on each start is the one before plus the size of that block, as 4039 = 431 + 3608 and
// 76973 = 76961 + 12, so a block that changes size moves every offset after it.
inline constexpr size_t kTerritories = 431;
inline constexpr size_t kArmies = 4039;
inline constexpr size_t kGenerals = 7783;
inline constexpr size_t kSoldiers = 47631;
inline constexpr size_t kItems = 75181;
inline constexpr size_t kDiscoveries = 75481;
inline constexpr size_t kSound = 76961;
inline constexpr size_t kFunds = 76973;
}  // namespace at

// The three sound switches, kept as plain values.
class StoredSettings : public SoundSettingsBlock {
public:
    SoundSettings settings() const override { return {values[0], values[1], values[2]}; }
    void takeSettings(const SoundSettings& s) override { values = {s.music, s.effects, s.mouse}; }
    std::array<int32_t, 3> values{1, 1, 1};
};

// Writes the four bytes lowest first, whatever the byte order of the machine: 257 becomes 1, 1, 0,
// 0. Nothing is checked, so the caller keeps offset + 4 within the vector.
inline void PutInt(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

inline int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
    return static_cast<int32_t>(value);
}

// The file as an older version of the game wrote it: no sound settings before 255, and up to
// 251 the armies without their formation settings.
inline std::vector<uint8_t> OlderFile(const World& world, std::vector<uint8_t> bytes, int version) {
    PutInt(bytes, 0, version);
    // Iterators are taken anew for each use, because erase and insert make older ones invalid.
    const auto begin = [&](size_t offset) { return bytes.begin() + static_cast<std::ptrdiff_t>(offset); };
    // The sound block goes first: it lies behind the armies, and shortening those would move it
    // away from at::kSound.
    if (version < kFirstVersionWithSoundSettings)
        bytes.erase(begin(at::kSound), begin(at::kSound + kSoundSettingsSize));
    if (version <= kLastOldArmyFormat) {
        BlockWriter old;
        for (int a = 0; a < kArmyCount; ++a) {
            const Army& r = world.armies.at(a);
            old(r.name), old(r.leaders), old(r.originalLeaders), old(r.ready);
        }
        bytes.erase(begin(at::kArmies), begin(at::kArmies + ArmyTable::kBlockSize));
        bytes.insert(begin(at::kArmies), old.bytes().begin(), old.bytes().end());
    }
    return bytes;
}

// A world in which every saved part differs from a new game's.
class SavedWorldTest : public WorldTest {
protected:
    SavedWorldTest() { playAWhile(); }

    std::vector<uint8_t> file() const { return WriteSavedGame(world, settings); }

    StoredSettings settings;

private:
    void playAWhile();
};

inline void SavedWorldTest::playAWhile() {
    CampaignState& c = world.campaign;
    c.stage = c.stageCopy = 3;
    c.turn = 17;
    c.totalTurns = 120;
    c.cycle = 2;
    c.enemyLevel = 4;
    c.currentTerritory = 1;
    int tally = 11;
    // The counters get 11 to 23 in this order, no two alike, so a field written or read in
    // another's place shows. saveCount is the eighth and gets 18.
    for (int32_t* t : {&c.heldTerritoryTally, &c.developCount, &c.defendCount, &c.researchCount, &c.rebellionChance,
                       &c.conscriptCount, &c.hireLevelTally, &c.saveCount, &c.fieldedGeneralTally,
                       &c.conquestPlatoonTally, &c.dismissalCount, &c.pastDevelopmentIncome, &c.developmentIncomeTally})
        *t = tally++;
    c.bonusStock[7] = 2;

    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        Territory& r = *world.territories.find(t);
        r.owner = static_cast<uint8_t>(t % 8);
        r.kind = kCity;
        r.terrain = static_cast<uint8_t>(t % 5);
        r.development = static_cast<int8_t>(t * 3);
        r.weaponStock[0] = 21;
    }
    SetText(world.territories.find(1)->name, "ザルクモア");
    makeGeneral(1, kElf, 12, "アルス");
    makeGeneral(2, kDwarf, 5, "ボルグ");
    makeGeneral(150, kDemon, 20, "魔将");
    world.armies.create(1);
    world.armies.addPlatoon(1, 2);
    world.armies.create(150);
    world.items.adjust(21, 3);
    world.items.adjust(1, 12);
    world.discoveries.markSkill(9);
    world.funds.set(12345);
    settings.values = {0, 1, 0};
}

}  // namespace zk::test
