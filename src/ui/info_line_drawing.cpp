/*
 * Paints a finished information line as it stands: positions come from the line, text colour from
 * the caller.
 */
#include "ui/info_line_drawing.h"

#include "ui/toolkit.h"

namespace zk {

void DrawInfoLine(Toolkit& toolkit, const InfoLine& line) {
    for (const InfoText& text : line.texts) toolkit.drawShadowText(text.x, text.y, text.text);
    for (const InfoNumber& number : line.numbers) toolkit.drawNumber(0, number.right, number.y, number.value);
}

}  // namespace zk
