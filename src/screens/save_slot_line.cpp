/*
 * Draws one save's summary as a row of text and numbers and tells the caller whether there is a
 * game behind it.
 */
#include "screens/save_slot_line.h"

#include <string>

#include "ui/toolkit.h"
#include "world/record_text.h"

namespace zk {

bool DrawSlotLine(Toolkit& toolkit, int slot, const SaveSummary& summary) {
    // Slots count from 0 but their labels from 1: slot 4 stands on row 270 as SaveFile5.
    const int y = 190 + 20 * slot;
    Canvas& canvas = toolkit.canvas();
    toolkit.drawShadowText(28, y + 1, "SaveFile" + std::to_string(slot + 1));
    if (summary.isEmpty()) {
        // The text colour stays set on the canvas, so it is put back before returning; otherwise
        // whatever is drawn next would look disabled too.
        canvas.setTextColour(colours::kDisabled);
        toolkit.drawShadowText(110, y + 1, "------------------------------------------");
        canvas.setTextColour(colours::kText);
        return false;
    }
    toolkit.drawShadowText(110, y + 1, "Lv");
    toolkit.drawNumber(130, 0, y, summary.level);
    toolkit.drawShadowText(150, y, Typed(TextOf(summary.name)));
    toolkit.drawShadowText(290, y + 1, "Stage");
    toolkit.drawNumber(0, 285, y, summary.stage);
    toolkit.drawShadowText(380, y + 1, "Turn");
    toolkit.drawNumber(0, 375, y, summary.turn);
    toolkit.drawShadowText(430, y, EnemyLevelWord(summary.enemyLevel));
    toolkit.drawShadowText(480, y, AutosaveWord(summary.autosave));
    return true;
}

}  // namespace zk
