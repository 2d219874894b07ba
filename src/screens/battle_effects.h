#pragma once
// What the generals' acts and the archers' volleys look like over the battlefield: the chant
// around a caster, the bursts, the beam, the auras and the summoning circles of the spells,
// the siege weapons, and every arrow in flight or coming down.
#include <array>
#include <string>
#include <string_view>

#include "battle/battle_unit.h"
#include "ui/sprite.h"

namespace zk {

class Battle;
class Canvas;

class BattleEffectsView {
public:
    // The chant, the 27 spell pictures and the three siege weapons.
    static constexpr int kPictureCount = 31;

    // Reads the pictures; only the first call does anything.
    void load();
    // Over the figures, in the order the battle ran the acts: the player's generals, the
    // enemy's, then the player's arrows and the enemy's.
    void draw(Canvas& canvas, const Battle& battle) const;

private:
    const Sprite* find(std::string_view name) const;

    std::array<std::string, kPictureCount> names_{};
    std::array<Sprite, kPictureCount> sprites_{};
    bool loaded_ = false;
};

// An arrow of side s as a dark shaft 10 pixels long from its tail at (arrow.x, arrow.y), rising,
// level or falling with its flight, with a pale head.
void DrawArrow(Canvas& canvas, int s, const Arrow& arrow);

}  // namespace zk
