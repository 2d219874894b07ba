#pragma once
#include "world/info_line.h"

namespace zk {

class Toolkit;

// Shows an item's or a skill's information line in the help panels at the top of the screen:
// the texts shadowed in the colour set before, the numbers right-aligned in number colour.
void DrawInfoLine(Toolkit& toolkit, const InfoLine& line);

}  // namespace zk
