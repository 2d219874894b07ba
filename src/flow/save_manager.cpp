#include "flow/save_manager.h"

#include <filesystem>

namespace zk {

int SaveManager::save(Game&, int) { return 0; }

int SaveManager::deleteSlot(int slot) {
    const std::string file = slotFile(slot);
    if (file.empty()) return 0;
    std::error_code error;
    // Only a save file goes; a folder of the same name is not the game's to remove.
    if (!std::filesystem::is_regular_file(programDir_ + "/" + file, error)) return 0;
    return std::filesystem::remove(programDir_ + "/" + file, error) ? 1 : 0;
}

std::string SaveManager::slotFile(int slot) {
    if (slot < 0 || slot > 4) return {};
    return "Save/Save" + std::to_string(slot + 1) + ".dat";
}

}  // namespace zk
