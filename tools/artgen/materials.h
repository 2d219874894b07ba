#pragma once
#include "color.h"

namespace artgen {

// The colours that mean something in the game, shared by every picture so the map tiles,
// flags, figures and faces agree.

// Battle sides: the player's figures face left and wear blue, the enemy's face right and wear red.
inline constexpr Rgb kPlayerBlue = hex(0x3A6EE8);
inline constexpr Rgb kEnemyRed = hex(0xD2382C);
enum class Side { Player, Enemy };
inline Rgb sideColour(Side s) { return s == Side::Player ? kPlayerBlue : kEnemyRed; }

// Territory owners: 0 the player, 1..7 the factions of the seven races, in race order.
inline constexpr Rgb kOwnerColours[8] = {
    hex(0x3A6EE8),  // player
    hex(0xD8402E),  // humans
    hex(0x3DAE48),  // elves
    hex(0xE8902A),  // dwarves
    hex(0x9C52D6),  // three-eyed
    hex(0x2CB8B8),  // dragonkin
    hex(0x5A4660),  // demons
    hex(0xF2E6A2),  // divine
};

inline constexpr Rgb kSkin = hex(0xEEBC96);
inline constexpr Rgb kSteel = hex(0xA8B2C4);
inline constexpr Rgb kGold = hex(0xE2B440);
inline constexpr Rgb kWood = hex(0x8A5A30);
inline constexpr Rgb kBoot = hex(0x5A3A26);
inline constexpr Rgb kStone = hex(0xA49C90);
inline constexpr Rgb kParchment = hex(0xE8D8B0);

}  // namespace artgen
