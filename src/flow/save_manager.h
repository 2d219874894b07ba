#pragma once
#include <string>

namespace zk {

class Game;

// The five save slots "Save/Save1.dat" to "Save/Save5.dat" under the program folder.
class SaveManager {
public:
    explicit SaveManager(std::string programDir) : programDir_(std::move(programDir)) {}
    virtual ~SaveManager() = default;

    // Writes the running game into a slot; 1 on success. Until the game's records have a
    // file format this writes nothing and reports failure.
    virtual int save(Game& game, int slot);
    // Removes a slot's file; 1 if a file was removed.
    virtual int deleteSlot(int slot);

    // "Save/Save1.dat" for slot 0 up to "Save/Save5.dat" for slot 4; empty for other slots.
    static std::string slotFile(int slot);

protected:
    const std::string& programDir() const { return programDir_; }

private:
    std::string programDir_;
};

}  // namespace zk
