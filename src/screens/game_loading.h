#pragma once
// Bringing a saved game in from the title or the system menu. The generals' face and flag
// pictures follow the generals: whenever the generals table is replaced, they are read anew.
#include <string>

namespace zk {

struct ScreenContext;

// Reads the Face and Flag folders again and matches them to the generals now in the table.
void ReloadPictures(ScreenContext& context);
// Loads slot 0..4; false, with nothing changed, when its file is missing or damaged.
bool LoadSlot(ScreenContext& context, int slot);
// Loads a file the player chose (a UTF-8 path); false, with nothing changed, when it is
// damaged or holds a game with autosave on.
bool ImportFile(ScreenContext& context, const std::string& path);

}  // namespace zk
