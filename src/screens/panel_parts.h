#pragma once
// Pieces the panels reached from the world map share: the frame that marks a chosen tab or
// mode, and the buttons that name an item or a skill and explain it while hovered.
#include <string_view>

#include "ui/menu_layer.h"
#include "ui/toolkit.h"

namespace zk {

// The seven combat figures' labels, in the order the panels list them.
inline constexpr const char* kCombatLabels[7] = {"物攻", "物防", "魔攻", "魔防", "命中", "回避", "行速"};

// A yellow frame just outside the w x h button at (x, y).
void DrawHighlightFrame(Toolkit& toolkit, int x, int y, int w, int h);

// A button labelled with the item's name; while hovered, the item's information line.
ButtonResult ItemButton(Toolkit& toolkit, int x, int y, int w, int item, Layer layer, bool enabled);
// The same for a skill.
ButtonResult SkillButton(Toolkit& toolkit, int x, int y, int w, int skill, Layer layer, bool enabled);

// The two help panels at the top of the screen that carry help and information lines.
void DrawHelpPanels(Toolkit& toolkit);
// The world map's help line, on its own backing at the top beside the territory's name.
void DrawMapHelpLine(Toolkit& toolkit, std::string_view text);

}  // namespace zk
