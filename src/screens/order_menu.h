#pragma once

namespace zk {

class Battle;
struct ScreenContext;

// The order menu that pauses the fighting: for each of the player's platoons the three
// standing orders and the general's three skills, each offered only while the battle can
// carry it out, and the confirmation that issues the changed orders. Draws nothing while the
// menu is closed.
void UpdateOrderMenu(ScreenContext& context, Battle& battle);

}  // namespace zk
