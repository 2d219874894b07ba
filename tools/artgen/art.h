#pragma once
#include <string>

#include "image.h"

namespace artgen {

class Glyphs;
struct FaceSpec;

// Entry points of the drawing code, one per kind of asset.
Image drawAreaTiles();          // 320 x 120: city, castle and facility in the eight owner colours
Image drawFlag(int number);     // 1..20, 20 x 15
Image drawIcon(int size = 32);  // size x size; 32 for the window, 16 to 256 for the desktop
Image drawBorder(int frame);    // "Frame1".."Frame4" around the world map
Image drawTitle(const Glyphs& glyphs);

Image drawSpell(int number, int cells);  // "Magic04".."Magic24", "Magic26": cells of 192 x 192
Image drawBeam();                        // "Magic01"
Image drawSpark(int number);             // "Magic02", "Magic03"
Image drawBuffAura();                    // "Magic25"
Image drawSummon();                      // "Magic27"
Image drawRecite();
Image drawSiegeWeapon(int number);  // "Weapon01".."Weapon03"

Image drawFace(const FaceSpec& face);
Image drawWorldMap(int stage);       // 1..5, fitted to the stage's territories
Image drawBattlefield(int terrain);  // 0..4: grassland, forest, wasteland, desert, lake
Image drawOpening();
Image drawEnding();

}  // namespace artgen
