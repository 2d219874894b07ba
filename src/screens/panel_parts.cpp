/*
 * Draws small pieces that several panels share and keeps no state of its own; the button helpers
 * hand the toolkit's result back, so acting on a click stays with the caller.
 */
#include "screens/panel_parts.h"

#include "ui/info_line.h"
#include "world/item_catalogue.h"
#include "world/skill_catalogue.h"

namespace zk {

namespace {
constexpr Colour kHighlight = Rgb(255, 255, 0);
}

void DrawHighlightFrame(Toolkit& toolkit, int x, int y, int w, int h) {
    Canvas& canvas = toolkit.canvas();
    // For a 30 x 20 button at (10, 20) the lines lie on rows 19 and 40 and columns 9 and 40, so
    // none of the button's own pixels is painted over.
    canvas.hLine(x - 1, x + w, y - 1, kHighlight);
    canvas.hLine(x - 1, x + w, y + h, kHighlight);
    canvas.vLine(x - 1, y - 1, y + h, kHighlight);
    canvas.vLine(x + w, y - 1, y + h, kHighlight);
}

ButtonResult ItemButton(Toolkit& toolkit, int x, int y, int w, int item, Layer layer, bool enabled) {
    const ButtonResult result = toolkit.button(x, y, w, 20, ItemCatalogue::lookup(item).name, layer, enabled);
    // A click is a different result from hovering, so the frame that reports the click draws no
    // information line.
    if (result == ButtonResult::Hovered) DrawInfoLine(toolkit, ItemInfoLine(item));
    return result;
}

ButtonResult SkillButton(Toolkit& toolkit, int x, int y, int w, int skill, Layer layer, bool enabled) {
    const ButtonResult result = toolkit.button(x, y, w, 20, SkillCatalogue::lookup(skill).name, layer, enabled);
    if (result == ButtonResult::Hovered) DrawInfoLine(toolkit, SkillInfoLine(skill));
    return result;
}

void DrawHelpPanels(Toolkit& toolkit) {
    toolkit.drawPanel(15, 10, 610, 45);
    toolkit.drawPanel(15, 60, 415, 20);
}

void DrawMapHelpLine(Toolkit& toolkit, std::string_view text) { toolkit.drawBackedText(145, 10, text); }

}  // namespace zk
