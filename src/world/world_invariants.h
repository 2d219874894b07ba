#pragma once
// The rules the running game's tables must keep between turns, whatever happened in them.
// A debugging aid for long automatic games: a broken rule names the first record at fault.
#include <string>

namespace zk {

class World;

// Empty while every rule holds; otherwise what is broken, in a maintainer's words:
// - every army slot of a territory is packed at the front and names an existing army, and no
//   army stands in two slots;
// - every platoon of an army is led by an existing general, packed at the front, and no
//   general leads two platoons or leads one while on standby;
// - funds within 0..99999; each general's HP and MP within 0..maximum.
std::string BrokenInvariant(const World& world);

}  // namespace zk
