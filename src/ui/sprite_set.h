#pragma once
// The battle's figure pictures: twelve slots painted from the three figure sheets, their
// walking animation and the flags their bearers carry; beside them the generals' face and
// flag pictures and the world map's territory tiles.
#include <array>

#include "ui/figure_painter.h"
#include "ui/picture_book.h"
#include "ui/territory_tiles.h"

namespace zk {

class World;

class SpriteSet {
public:
    static constexpr int kSlotCount = 12;
    static constexpr int kSlotsPerSide = 6;
    static constexpr int kAnimationCycle = 24;  // steps of one full walk

    // Figures are drawn into target (the game's BackBuffer).
    SpriteSet(World& world, Canvas& target, FigureSheets sheets = FigureSheets::FromEmbedded(),
              TerritoryTiles tiles = TerritoryTiles());
    SpriteSet(const SpriteSet&) = delete;
    SpriteSet& operator=(const SpriteSet&) = delete;

    // Slots 0..5 are the player's side (facing left), 6..11 the enemy's (facing right); in
    // each side the first three hold the platoons' generals, the next three their soldiers.
    // Repaints the slot for general g, or for his soldiers.
    void prepareFigure(int slot, int g);
    // A general's equipment changed: his picture is repainted into the first general slot of
    // his side (a battle repaints every slot it uses when it is set up).
    void onEquipmentChanged(int g);

    // One step of the walk; once per battle frame.
    void animate();
    int animationCounter() const { return counter_; }

    // Draws the slot's current frame with its feet at (x, y + 30); the side follows from the
    // slot. With a general (not 0) the figure carries his flag on a pole.
    void drawFigure(int slot, int x, int y, int general = 0);

    const FigureSlot& slot(int i) const { return slots_[i]; }
    // The generals' faces and flags.
    PictureBook& pictures() { return pictures_; }
    const TerritoryTiles& tiles() const { return tiles_; }

private:
    static Facing facingOf(int slot) { return slot < kSlotsPerSide ? Facing::kLeft : Facing::kRight; }
    void drawFlag(int slot, int x, int y, int general);

    World& world_;
    Canvas& target_;
    FigureSheets sheets_;
    TerritoryTiles tiles_;
    PictureBook pictures_;
    std::array<FigureSlot, kSlotCount> slots_;
    int counter_ = 0;
};

}  // namespace zk
