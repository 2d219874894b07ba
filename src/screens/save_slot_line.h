#pragma once
// One line of the slot lists of the title and the system menu.
#include "flow/save_file.h"

namespace zk {

class Toolkit;

// Draws slot 0..4's line from its summary on row 190 + 20 x slot; true if the slot holds a
// game. The lists lay an invisible button over the line and, where they load, enable it only
// on this result.
bool DrawSlotLine(Toolkit& toolkit, int slot, const SaveSummary& summary);

}  // namespace zk
