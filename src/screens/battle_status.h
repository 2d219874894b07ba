#pragma once

namespace zk {

class Battle;
class Toolkit;
class World;

// The battle's gauges: an MP gauge under every living general, a strip with the HP and morale
// bars of every platoon along the top (the player's right of the centre, the enemy's left of
// it), and the two commanders' names and levels beneath. Changes nothing in the battle.
void DrawBattleStatus(Toolkit& toolkit, const Battle& battle, const World& world);

}  // namespace zk
