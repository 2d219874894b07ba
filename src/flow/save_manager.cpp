/*
 * Moves whole games between the running world and files, and remembers which slot files belong to
 * the running game and at which turn it was last on disk. Game writes go through writeGame and
 * loads through takeOver, and both fail until attach has supplied the world and the sound
 * settings. A load is checked in a scratch game first, so a refused file leaves the running one as
 * it was.
 */
#include "flow/save_manager.h"

#include <filesystem>

#include "core/file_bytes.h"
#include "core/random.h"
#include "core/utf8_path.h"
#include "platform/os/durable_file.h"

namespace zk {
namespace {

constexpr int kSaveCountLimit = 10000;

}  // namespace

bool SaveManager::writeSlot(int slot, bool counted) {
    const std::string file = slotFile(slot);
    if (file.empty()) return false;
    std::error_code error;
    // The result is ignored: an existing folder also gives false, and without a folder the write
    // below fails anyway.
    std::filesystem::create_directories(PathFromUtf8(saveDir_ + "/Save"), error);
    return writeGame(slotPath(slot), counted);
}

bool SaveManager::own(int slot, bool written) {
    if (written && slot >= 0 && slot < kSlotCount) ownSlots_ |= 1u << slot;
    return written;
}

bool SaveManager::deleteSlot(int slot) {
    const std::string file = slotFile(slot);
    if (file.empty()) return false;
    std::error_code error;
    // Only a save file goes; a folder of the same name is not the game's to remove.
    if (!std::filesystem::is_regular_file(PathFromUtf8(slotPath(slot)), error)) return false;
    return std::filesystem::remove(PathFromUtf8(slotPath(slot)), error);
}

bool SaveManager::load(int slot) {
    if (slotFile(slot).empty()) return false;
    return loadFile(slotPath(slot), slot);
}

bool SaveManager::exportTo(const std::string& path) { return writeGame(exportFileName(path), true); }

bool SaveManager::import(const std::string& path) { return loadFile(path, -1); }

void SaveManager::refreshSummaries() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::vector<unsigned char> bytes;
        // The file gets the same full check as in a load, so damage beyond the header also empties
        // the summary.
        const auto loaded = ReadFileBytes(slotPath(slot), kSaveFileSize, bytes) ? ReadSavedGame(bytes) : nullptr;
        summaries_[static_cast<size_t>(slot)] = loaded ? loaded->summary : SaveSummary{};
    }
}

const SaveSummary& SaveManager::summary(int slot) const {
    static const SaveSummary kEmpty;
    return (slot >= 0 && slot < kSlotCount) ? summaries_[static_cast<size_t>(slot)] : kEmpty;
}

std::string SaveManager::slotFile(int slot) {
    if (slot < 0 || slot >= kSlotCount) return {};
    return "Save/Save" + std::to_string(slot + 1) + ".dat";
}

std::string SaveManager::exportFileName(const std::string& path) {
    const size_t nameStart = path.find_last_of('/') + 1;  // 0 when there is no folder part
    const size_t dot = path.rfind('.');
    // The dot must lie in the name: in "my.dat/game" it is at 2 but the name starts at 7, so
    // ".dat" is added. Only four characters are compared, so "game.data" stays as it is.
    const bool hasDatExtension = dot != std::string::npos && dot >= nameStart && path.compare(dot, 4, ".dat") == 0;
    return hasDatExtension ? path : path + ".dat";
}

bool SaveManager::writeGame(const std::string& path, bool counted) {
    if (world_ == nullptr || sound_ == nullptr) return false;
    int32_t& count = world_->campaign.saveCount;
    const int32_t before = count;
    // Raised before the game is turned into bytes, because the file holds the count itself; a
    // failed write puts the old value back.
    if (counted) count = Clamp(count + 1, kSaveCountLimit, 0);
    const std::vector<uint8_t> bytes = WriteSavedGame(*world_, *sound_);
    if (ReplaceFileSafely(PathFromUtf8(path), bytes, failAfter_)) {
        savedAt_ = turnNow();
        return true;
    }
    count = before;
    return false;
}

void SaveManager::startRunningGame() {
    ownSlots_ = 0;
    // The -1 values stand for no turn in play, so a new game counts as unsaved until its first
    // write.
    savedAt_ = {};
    ++runningGame_;
}

bool SaveManager::turnsUnsaved() const { return world_ != nullptr && !(savedAt_ == turnNow()); }

SaveManager::TurnMark SaveManager::turnNow() const {
    if (world_ == nullptr) return {};
    const CampaignState& c = world_->campaign;
    return {c.cycle, c.stage, c.turn};
}

bool SaveManager::loadFile(const std::string& path, int origin) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, kSaveFileSize, bytes)) return false;
    const auto loaded = ReadSavedGame(bytes);
    return loaded && takeOver(*loaded, origin);
}

bool SaveManager::takeOver(const LoadedGame& loaded, int origin) {
    if (world_ == nullptr || sound_ == nullptr) return false;
    // A chosen file may not bring in a game with autosave on: its own slot is unknown, so the
    // rule that its file dies with an unorderly end could not hold.
    if (origin < 0 && loaded.summary.autosave != 0) return false;
    TakeOverLoadedGame(*world_, *sound_, loaded, origin);
    // Replaces the set instead of adding to it, since the previous game's slots are not this
    // one's: origin 3 gives 8, an import 0.
    ownSlots_ = origin >= 0 && origin < kSlotCount ? 1u << origin : 0;
    // Must follow the take-over, as turnNow reads the world that it replaces.
    savedAt_ = turnNow();
    ++runningGame_;
    return true;
}

}  // namespace zk
