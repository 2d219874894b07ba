#pragma once
// The five save slots "Save/Save1.dat" to "Save/Save5.dat" under the save folder, files
// of the player's choosing, and the summaries the slot lists show.
#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "flow/save_file.h"

namespace zk {

class SaveManager {
public:
    static constexpr int kSlotCount = 5;

    // saveDir is the folder that holds "Save".
    explicit SaveManager(std::string saveDir) : saveDir_(std::move(saveDir)) {}
    virtual ~SaveManager() = default;
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // The game whose files these are: what a save writes and a load replaces. Until then
    // every save and load fails.
    void attach(World& world, SoundSettingsBlock& sound) {
        world_ = &world;
        sound_ = &sound;
    }

    // Writes the running game into slot 0..4, creating the "Save" folder when it is missing.
    // Counts the save (up to 10000) only when it succeeds; on failure the slot's previous
    // file is left whole.
    bool save(int slot) { return own(slot, writeSlot(slot, true)); }
    // The copy of a game with autosave on made as each of the player's turns begins: written
    // like a save, but not counted as one (few saves earn a bonus, and the player made none).
    bool keep(int slot) { return own(slot, writeSlot(slot, false)); }
    // Removes a slot's file; true if a file was removed.
    virtual bool deleteSlot(int slot);
    // Replaces the running game with the slot's game. A missing or damaged file changes
    // nothing and gives false.
    bool load(int slot);

    // Writes the game to a file of the player's choosing (a UTF-8 path); ".dat" is appended
    // unless the name's extension begins with it.
    bool exportTo(const std::string& path);
    // Loads a file of the player's choosing; refused, with nothing changed, when the file is
    // damaged or holds a game with autosave on.
    bool import(const std::string& path);

    // Reads every slot's summary afresh, for a slot list about to be shown. A missing or
    // damaged file gives an empty summary, so that its slot cannot be chosen for loading.
    void refreshSummaries();
    const SaveSummary& summary(int slot) const;

    // What of the running game is on disk. A new game owns no file yet; a save, a kept copy or
    // a load makes the slot's file its own, and only such a file may an unorderly end or a
    // lost game delete: never the old game of a slot the new one has not yet written.
    void startRunningGame();
    bool ownsSlot(int slot) const { return slot >= 0 && slot < kSlotCount && (ownSlots_ >> slot & 1) != 0; }
    // Whether a turn began since the running game was last saved, kept or loaded: ending
    // it now loses turns.
    bool turnsUnsaved() const;
    // Changes with every new game and every load, telling one running game from the next.
    int runningGame() const { return runningGame_; }

    // The decision of a load (origin 0..4) or an import (-1) on a file read and checked in
    // full, and the take-over when it is yes; the ones above read the files.
    bool takeOver(const LoadedGame& loaded, int origin);

    // "Save/Save1.dat" for slot 0 up to "Save/Save5.dat" for slot 4; empty for other slots.
    static std::string slotFile(int slot);
    // The name an export writes to for the chosen path.
    static std::string exportFileName(const std::string& path);

    // Lets tests cut every following write off after this many bytes.
    void failWritesAfter(size_t bytes) { failAfter_ = bytes; }

protected:
    // Writes the game into the slot, counted as a save or not; tests put a stand-in here.
    virtual bool writeSlot(int slot, bool counted);

private:
    // The turn a game was saved or loaded at: its cycle, stage and turn.
    struct TurnMark {
        int32_t cycle = -1;
        int32_t stage = -1;
        int32_t turn = -1;
        bool operator==(const TurnMark&) const = default;
    };

    bool writeGame(const std::string& path, bool counted);
    bool own(int slot, bool written);
    TurnMark turnNow() const;
    bool loadFile(const std::string& path, int origin);
    std::string slotPath(int slot) const { return saveDir_ + "/" + slotFile(slot); }

    std::string saveDir_;
    World* world_ = nullptr;
    SoundSettingsBlock* sound_ = nullptr;
    std::array<SaveSummary, kSlotCount> summaries_{};
    size_t failAfter_ = std::numeric_limits<size_t>::max();
    unsigned ownSlots_ = 0;  // one bit per slot whose file the running game wrote or loaded
    TurnMark savedAt_;
    int runningGame_ = 0;
};

}  // namespace zk
