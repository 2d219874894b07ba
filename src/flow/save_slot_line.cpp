/*
 * Draws one row of a save-slot list, either the saved game's details in columns or a dashed line
 * in the disabled colour, and tells the caller which.
 */
#include "flow/save_slot_line.h"

#include <string>

#include "ui/toolkit.h"
#include "world/record_text.h"

namespace zk {

// Slots count from 0: slot 2 is drawn at y 230 as "SaveFile3". False means an empty slot.
bool DrawSlotLine(Toolkit& toolkit, int slot, const SaveSummary& summary) {
    const int y = 190 + 20 * slot;
    Canvas& canvas = toolkit.canvas();
    toolkit.DrawShadowText(28, y + 1, "SaveFile" + std::to_string(slot + 1));
    if (summary.isEmpty()) {
        canvas.setTextColour(colours::kDisabled);
        toolkit.DrawShadowText(110, y + 1, "------------------------------------------");
        // The colour stays set on the canvas, so it is put back for later text.
        canvas.setTextColour(colours::kText);
        return false;
    }
    toolkit.DrawShadowText(110, y + 1, "Lv");
    toolkit.DrawNumber(130, 0, y, summary.level);
    toolkit.DrawShadowText(150, y, TextOf(summary.name));
    toolkit.DrawShadowText(290, y + 1, "Stage");
    toolkit.DrawNumber(0, 285, y, summary.stage);
    toolkit.DrawShadowText(380, y + 1, "Turn");
    toolkit.DrawNumber(0, 375, y, summary.turn);
    toolkit.DrawShadowText(430, y, EnemyLevelWord(summary.enemyLevel));
    toolkit.DrawShadowText(480, y, AutosaveWord(summary.autosave));
    return true;
}

}  // namespace zk
