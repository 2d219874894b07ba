#include "flow/save_file.h"

#include <algorithm>
#include <concepts>
#include <type_traits>

#include "world/race_catalogue.h"
#include "world/record_text.h"
#include "world/save_block.h"
#include "world/world_invariants.h"

namespace zk {
namespace {

constexpr int kStages = 5;

// The header values that have no place of their own in the campaign: the version, the
// commander's name and level, and the second copies of stage, turn and enemy level.
struct HeaderExtras {
    int32_t version = 0;
    std::array<char, 15> name{};
    uint8_t level = 0;
    int32_t stageAgain = 0;
    int32_t turnAgain = 0;
    int32_t enemyLevelAgain = 0;
    std::array<uint8_t, 260> reserved{};
};

// The one description of the header, walked by both BlockWriter and BlockReader.
template <typename Io, typename C>
void TransferHeader(Io& io, HeaderExtras& x, C& c) {
    io(x.version), io(c.autosave), io(x.name), io(x.level), io(c.enemyLevel), io(c.stage), io(c.turn);
    io(c.currentTerritory), io(x.stageAgain), io(c.cycle), io(x.turnAgain), io(c.totalTurns);
    io(c.stageCopy), io(c.heldTerritoryTally), io(c.developCount), io(c.defendCount), io(c.researchCount);
    io(c.rebellionChance), io(c.conscriptCount), io(c.hireLevelTally), io(c.saveCount);
    io(c.fieldedGeneralTally), io(c.conquestPlatoonTally), io(c.dismissalCount), io(c.pastDevelopmentIncome);
    io(c.developmentIncomeTally), io(c.saveSlot), io(x.enemyLevelAgain), io(c.bonusStock), io(x.reserved);
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// The values the running game would index by or show as they stand. The copies of stage,
// turn and enemy level must agree, or the slot list would show another game than the one
// that loads.
bool HeaderIsSound(const HeaderExtras& x, const CampaignState& c) {
    return Within(c.autosave, 0, 1) && Within(c.enemyLevel, 1, kEnemyLevels) && Within(c.stage, 1, kStages) &&
           Within(c.turn, 0, CampaignState::kCounterLimit) && Within(c.cycle, 0, CampaignState::kCounterLimit) &&
           Within(c.currentTerritory, 0, kTerritoriesPerStage) && x.stageAgain == c.stage && x.turnAgain == c.turn &&
           x.enemyLevelAgain == c.enemyLevel;
}

template <size_t N>
bool AllWithin(const std::array<int32_t, N>& values, int low, int high) {
    return std::all_of(values.begin(), values.end(), [&](int32_t v) { return Within(v, low, high); });
}

// Every reference from one record to another, and every small code the game looks up in a
// table, points inside that table.
bool IndicesInRange(const World& w) {
    for (int t = 1; t <= kTerritoriesPerStage; ++t) {
        const Territory& r = w.territories.at(t);
        if (r.owner > 7 || r.kind > kMilitaryFacility || r.terrain > kLake) return false;
        if (!AllWithin(r.armies, 0, kArmyCount - 1)) return false;
    }
    for (int a = 1; a < kArmyCount; ++a) {
        const Army& r = w.armies.at(a);
        if (!AllWithin(r.leaders, 0, kGeneralCount - 1) || !AllWithin(r.originalLeaders, 0, kGeneralCount - 1))
            return false;
        if (r.shape > 2 || r.armyPosition > 1 || r.generalPosition > 1 || r.soldiersTakePart > 1) return false;
    }
    for (int g = 1; g < kGeneralCount; ++g) {
        if (w.generals.at(g).race >= kRaceCount) return false;
    }
    return Within(w.funds.get(), 0, Funds::kLimit);
}

// Music, effects and mouse sounds, 4 bytes each.
template <typename Io, typename S>
requires std::same_as<std::remove_const_t<S>, SoundSettings>
void Transfer(Io& io, S& s) { io(s.music), io(s.effects), io(s.mouse); }
static_assert(sizeof(SoundSettings) == kSoundSettingsSize);

bool AreSwitches(const SoundSettings& s) { return AllWithin(std::array{s.music, s.effects, s.mouse}, 0, 1); }

}  // namespace

size_t SaveFileSize(int32_t version) {
    if (version < kOldestSaveVersion || version > kSaveVersion) return 0;
    size_t size = kSaveHeaderSize + TerritoryTable::kBlockSize + GeneralTable::kBlockSize + SoldierTable::kBlockSize +
                  ItemStorage::kBlockSize + DiscoveryRecord::kBlockSize + sizeof(int32_t);
    size += version > kLastOldArmyFormat ? ArmyTable::kBlockSize : ArmyTable::kOldBlockSize;
    if (version >= kFirstVersionWithSoundSettings) size += kSoundSettingsSize;
    return size;
}

std::vector<uint8_t> WriteSavedGame(const World& world, const SoundSettingsBlock& sound) {
    const CampaignState& c = world.campaign;
    HeaderExtras x;
    x.version = kSaveVersion;
    SetText(x.name, world.generals.name(1));
    x.level = world.generals.at(1).level;
    x.stageAgain = c.stage;
    x.turnAgain = c.turn;
    x.enemyLevelAgain = c.enemyLevel;
    BlockWriter out;
    out.reserve(kSaveFileSize);
    TransferHeader(out, x, c);
    world.territories.write(out);
    world.armies.write(out);
    world.generals.write(out);
    world.soldiers.write(out);
    world.items.write(out);
    world.discoveries.write(out);
    const SoundSettings settings = sound.settings();
    Transfer(out, settings);
    world.funds.write(out);
    return out.take();
}

std::unique_ptr<LoadedGame> ReadSavedGame(std::span<const uint8_t> bytes) {
    // The version comes first and tells the length: a file of another needs no scratch game.
    int32_t version = 0;
    if (bytes.size() < kSaveHeaderSize) return nullptr;
    BlockReader versionField(bytes);
    versionField(version);
    if (bytes.size() != SaveFileSize(version)) return nullptr;
    auto loaded = std::make_unique<LoadedGame>();
    World& w = loaded->world;
    HeaderExtras x;
    BlockReader header(bytes.first(kSaveHeaderSize));
    TransferHeader(header, x, w.campaign);
    if (!HeaderIsSound(x, w.campaign)) return nullptr;

    BlockReader in(bytes.subspan(kSaveHeaderSize));
    if (!w.territories.read(in) || !w.armies.read(in, x.version) || !w.generals.read(in) || !w.soldiers.read(in) ||
        !w.items.read(in) || !w.discoveries.read(in))
        return nullptr;
    if (x.version >= kFirstVersionWithSoundSettings) {
        if (!in.has(kSoundSettingsSize)) return nullptr;
        SoundSettings settings;
        Transfer(in, settings);
        if (!AreSwitches(settings)) return nullptr;
        loaded->soundSettings = settings;
    }
    if (!w.funds.read(in)) return nullptr;
    if (!IndicesInRange(w) || !w.items.isWellFormed() || !w.discoveries.isWellFormed()) return nullptr;
    // Values each in range may still contradict one another; the game never writes such a file.
    if (!BrokenInvariant(w).empty()) return nullptr;

    const CampaignState& c = w.campaign;
    loaded->summary = SaveSummary{x.version, c.autosave, x.name, x.level, c.enemyLevel, c.stage, c.turn};
    return loaded;
}

void TakeOverLoadedGame(World& running, SoundSettingsBlock& sound, const LoadedGame& loaded, int origin) {
    // The loaded campaign brings fresh values for the engagement and turn in progress, which
    // the file does not hold: the game resumes with the player's orders.
    running.takeSavedGameOf(loaded.world);
    CampaignState& c = running.campaign;
    c.saveSlot = origin;
    c.resumeOrders();
    if (loaded.soundSettings) sound.takeSettings(*loaded.soundSettings);
}

std::string_view EnemyLevelWord(int enemyLevel) {
    static constexpr std::string_view kWords[] = {"初敵", "弱敵", "中敵", "強敵", "極敵"};
    return Within(enemyLevel, 1, kEnemyLevels) ? kWords[enemyLevel - 1] : std::string_view{};
}

std::string_view AutosaveWord(int autosave) { return autosave ? "オートセーブ/ON " : "オートセーブ/OFF"; }

}  // namespace zk
