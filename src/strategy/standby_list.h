#pragma once
// The player's generals who lead no army wait in the standby list, ordered by standbyOrder
// (2 to 100; 0 = not waiting).
namespace zk {

class World;

// The lowest place in 2..100 that none of the player's generals holds, 0 when all are taken.
int FreeStandbyOrder(const World& world);

// Puts general g at the lowest free place; when every place is taken he keeps his value.
void SendToStandby(World& world, int g);

}  // namespace zk
