/*
 * Picks a drawing routine from a manifest entry's name alone. Fixed names map straight to a
 * routine, while families such as Weapon and World share a prefix and are told apart by the number
 * after it. Resources and backgrounds have separate lookups, and both throw on a name they do not
 * know.
 */
#include "pictures.h"

#include <stdexcept>

#include "art.h"
#include "sheets.h"

namespace artgen {

namespace {

// Reads at most two characters after the prefix, and std::stoi throws if no number starts there.
int numberAfter(const std::string& name, size_t prefix) { return std::stoi(name.substr(prefix, 2)); }

}  // namespace

Image drawResource(const PictureSpec& spec, const Glyphs& glyphs) {
    const std::string& n = spec.name;
    if (n == "Icon") return drawIcon();
    if (n == "Title") return drawTitle(glyphs);
    if (n == "Area") return drawAreaTiles();
    if (n.starts_with("Frame")) return drawBorder(n[5] - '0');
    if (n == "Hand") return drawHandSheet();
    if (n == "Body") return drawBodySheet();
    if (n == "Vehicle") return drawVehicleSheet();
    if (n == "Recite") return drawRecite();
    if (n.starts_with("Weapon")) return drawSiegeWeapon(numberAfter(n, 6));
    if (n.starts_with("Magic")) {
        const int m = numberAfter(n, 5);
        if (m == 1) return drawBeam();
        if (m <= 3) return drawSpark(m);
        if (m == 25) return drawBuffAura();
        if (m == 27) return drawSummon();
        return drawSpell(m, int(spec.cells.size()));
    }
    throw std::runtime_error("no drawing for resource " + n);
}

Image drawBackground(const PictureSpec& spec) {
    const std::string& n = spec.name;
    if (n == "Opening.img") return drawOpening();
    if (n == "Ending.img") return drawEnding();
    if (n.starts_with("World")) return drawWorldMap(numberAfter(n, 5));
    // Names count from 1 and terrains from 0, so "Field1.img" draws terrain 0.
    if (n.starts_with("Field")) return drawBattlefield(numberAfter(n, 5) - 1);
    throw std::runtime_error("no drawing for background " + n);
}

}  // namespace artgen
