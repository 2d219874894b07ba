/*
 * Brings a saved game in through the save manager and reads the pictures anew only after it
 * succeeds, so a failed load or import keeps the current ones.
 */
#include "screens/game_loading.h"

#include "flow/save_manager.h"
#include "screens/screen_context.h"
#include "ui/sprite_set.h"

namespace zk {

void ReloadPictures(ScreenContext& context) { context.sprites.pictures().loadPictures(context.scenarioDir); }

bool LoadSlot(ScreenContext& context, int slot) {
    if (!context.saves.load(slot)) return false;
    ReloadPictures(context);
    return true;
}

bool ImportFile(ScreenContext& context, const std::string& path) {
    if (!context.saves.import(path)) return false;
    ReloadPictures(context);
    return true;
}

}  // namespace zk
