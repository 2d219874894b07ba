#pragma once

namespace zk {

class Battle;
struct ScreenContext;

// The formation screen over the battlefield before the fighting: the four settings of the
// player's army, each click set out on the field at once, and the confirmation that lets the
// enemy choose (when he chooses last) and opens the first order menu.
void UpdateFormationPanel(ScreenContext& context, Battle& battle);

}  // namespace zk
