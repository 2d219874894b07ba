#pragma once
// The rules the running game's tables must keep between turns, whatever happened in them.
// Checked between turns of long automatic games, where a broken rule names the first record
// at fault, and on every save file before the game takes it.
#include <string>

namespace zk {

class World;

// Empty while every rule holds; otherwise what is broken, in a maintainer's words:
// - every army slot of a territory is packed at the front and names an existing army, and no
//   army stands in two slots;
// - every platoon of an army is led by an existing general, packed at the front, and no
//   general leads two platoons or leads one while on standby;
// - every territory level within 0..the cap of the territory's kind;
// - funds within 0..99999; each general's HP and MP within 0..maximum;
// - each player general's level within 1..the most his skills may let him reach, each enemy
//   general's within the levels the enemy strengths and stages raise them at.
std::string BrokenInvariant(const World& world);

}  // namespace zk
