#pragma once
// The save file: a 431-byte header of campaign values, whose first 36 bytes are the slot
// list's summary, then the blocks of the tables, the item store, the discovery record, the
// sound settings and the money. Files of versions 251 to 256 are read; 256 is written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sound/sound_player.h"
#include "world/world.h"

namespace zk {

inline constexpr int32_t kSaveVersion = 256;
inline constexpr int32_t kOldestSaveVersion = 251;
inline constexpr int32_t kFirstVersionWithSoundSettings = 255;
inline constexpr size_t kSaveHeaderSize = 431;
inline constexpr size_t kSoundSettingsSize = 12;
inline constexpr size_t kSaveFileSize = 76977;

// The sound player's choices, which the save file carries but the world model knows nothing
// of. The game hands its sound player in.
class SoundSettingsBlock {
public:
    virtual ~SoundSettingsBlock() = default;
    virtual SoundSettings settings() const = 0;
    virtual void takeSettings(const SoundSettings& settings) = 0;
};

// What the slot lists show of a file: header items 1 to 7. Stage 0 is an empty slot.
struct SaveSummary {
    int32_t version = 0;
    int32_t autosave = 0;
    std::array<char, 15> name{};  // the commander's, zero-terminated Shift-JIS
    uint8_t level = 0;
    int32_t enemyLevel = 0;
    int32_t stage = 0;
    int32_t turn = 0;

    bool isEmpty() const { return stage == 0; }
    bool operator==(const SaveSummary&) const = default;
};

// A save file read and checked in full, kept apart from the running game until it is taken
// over in one step.
struct LoadedGame {
    SaveSummary summary;
    World world;
    std::optional<SoundSettings> soundSettings;  // none before version 255: those in force stay
};

// The file length of each readable version, 0 for a version that cannot be read.
size_t SaveFileSize(int32_t version);

// The game as a version-256 file. The header takes the commander's name and level from
// general 1.
std::vector<uint8_t> WriteSavedGame(const World& world, const SoundSettingsBlock& sound);

// Reads a whole file into a scratch game and checks it: the length its version calls for,
// a readable version, header values and indices within their ranges, the item store and
// the discovery record as the game keeps them, and the world's invariants
// (world/world_invariants.h). Null when refused. Touches nothing else, so
// it also serves to try arbitrary bytes.
std::unique_ptr<LoadedGame> ReadSavedGame(std::span<const uint8_t> bytes);

// The running game becomes the loaded one: campaign values, tables, store, record, money and
// (from version 255) the sound settings, which the world map puts in force on entry. origin
// is the slot 0..4, or -1 for a file the player chose.
void TakeOverLoadedGame(World& running, SoundSettingsBlock& sound, const LoadedGame& loaded, int origin);

// The word of the slot lists for an enemy level 1..5: "初敵" to "極敵"; empty otherwise.
std::string_view EnemyLevelWord(int enemyLevel);
// "オートセーブ/OFF" or "オートセーブ/ON ".
std::string_view AutosaveWord(int autosave);

}  // namespace zk
