// The generals' own acts: the chant, the siege weapons, the beam and area spells, the buffs,
// healing and summoning. Nothing is drawn here: each frame leaves in the side's `pictures`
// what a screen shows of each act, and the sounds in the battle's queue.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr std::string_view kMagicPictures[] = {
    "Magic01", "Magic02", "Magic03", "Magic04", "Magic05", "Magic06", "Magic07", "Magic08", "Magic09",
    "Magic10", "Magic11", "Magic12", "Magic13", "Magic14", "Magic15", "Magic16", "Magic17", "Magic18",
    "Magic19", "Magic20", "Magic21", "Magic22", "Magic23", "Magic24", "Magic25", "Magic26", "Magic27",
};
constexpr std::string_view kWeaponPictures[] = {"Weapon01", "Weapon02", "Weapon03"};
constexpr std::string_view kRecite = "Recite";

std::string_view MagicPicture(int n) { return kMagicPictures[n - 1]; }

// Cells of 192 pixels in the burst pictures "Magic04" .. "Magic26".
constexpr int kBurstCells[] = {4, 5, 4, 5, 5, 6, 5, 6, 6, 4, 6, 6, 5, 5, 5, 5, 5, 5, 5, 6, 6, 0, 4};
int BurstCellsOf(int picture) { return kBurstCells[picture - 4]; }

// How many 192-pixel frames a burst of the area spells 44 .. 64 lasts.
constexpr int kSpellCells[] = {4, 4, 5, 5, 5, 6, 5, 6, 6, 4, 6, 6, 5, 5, 5, 5, 5, 5, 5, 6, 6};

// Row lines an area spell reaches: the middle 15, 20 or all 25 段, by the spell's place in its
// element's row of three.
struct Band {
    int top;
    int bottom;
};
constexpr Band kBands[] = {{150, 360}, {105, 390}, {75, 435}};
constexpr Band kWholeField = kBands[2];

constexpr int kBurstSize = 192;
constexpr int kBurstPositions[][2] = {{224, 150}, {24, 150},  {224, 50}, {424, 150}, {224, 250}, {24, 50},
                                      {424, 50},  {424, 250}, {24, 250}, {124, 150}, {324, 150}};
constexpr int kLastBurstPosition = 10;

constexpr int kChantCell = 96;
constexpr int kLastChantFrame = 1056;  // the twelfth cell stays until the chant ends

constexpr int kBeamStep = 40;
constexpr int kBeamEnd = 960;
constexpr int kBeamPictureWidth = 640;
constexpr int kRamStep = 10;
constexpr int kRamEnd = 730;
constexpr int kShotFrames = 11;
// The shots of 投石器 and 床子弩 fall ever further above and below the middle of the field.
constexpr int kShotOffsets[] = {0, 20, -20, 40, -40, 60, -60, 80, -80, 100, -100};
// Where the shot flies over its eleven frames, two frames a place, and the cell it shows.
constexpr int kShotPath[][3] = {{600, 200, 200}, {500, 150, 200}, {400, 100, 100},
                                {300, 100, 100}, {200, 150, 0},   {100, 200, 0}};

constexpr int kBuffCell = 96;
constexpr int kBuffCycle = 288;
constexpr int kHealingFrames = 4 * kBurstSize;
constexpr int kSummonCell = 60;
constexpr int kSummonCycle = 240;
constexpr int kPlatoonSoldiers = 30;
constexpr int kLastSummonSlot = 92;
// Around the general: level with him, then one row above, one below, two above, ...
constexpr int kSummonRows[] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5};

inline constexpr int kTrainingLimit = 19990;

bool InBand(const Band& band, int y) { return y >= band.top && y <= band.bottom; }

}  // namespace

void Battle::runEffects() {
    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            side(s).pictures[p] = EffectPicture{};
            const int a = unit(s, p).action;
            if (a >= kFirstWeapon && a <= kLastSkillOrder) runEffect(s, p);
        }
    }
    for (int s = 0; s < kBattleSides; ++s) runArchery(s);
}

void Battle::runEffect(int s, int p) {
    BattleUnit& g = unit(s, p);
    GeneralAct& act = side(s).acts[p];
    const int a = g.action;
    if (act.reciting) {
        if (a >= kFirstSpell) {
            // Over the general's head: higher for a rider, and beside a dragon's neck.
            const int dx = g.size == 1 ? 38 : (g.size == 3 && s == 1 ? 13 : 28);
            const int dy = g.size == 3 ? 53 : (g.size == 2 ? 43 : 33);
            side(s).pictures[p] = {kRecite, act.effectFrame, kChantCell, kChantCell, g.x - dx, g.y - dy};
        }
        // The enemy chants more slowly: a new cell every 9 frames against 6.
        if (act.effectStep == (s == 0 ? 5 : 8)) {
            act.effectFrame = std::min(act.effectFrame + kChantCell, kLastChantFrame);
            act.effectStep = 0;
        } else {
            ++act.effectStep;
        }
        return;
    }
    // The siege weapons and ヴァリウス strike the enemy's territory: on the enemy's side they
    // do nothing, and the enemy never chooses them.
    if (s == 0 && a == kVarius) {
        runBeam(p);
    } else if (s == 0 && a == kBatteringRam) {
        runRam(p);
    } else if (s == 0 && (a == kCatapult || a == kBallista)) {
        runSiegeShot(p);
    } else if (a >= kFirstAreaSpell && a <= kLastAreaSpell) {
        runAreaSpell(s, p);
    } else if (a >= kFirstBuff && a <= kLastBuff) {
        runBuff(s, p);
    } else if (a == kHealing) {
        runHealing(s, p);
    } else if (a == kSummon) {
        summonSoldier(s, p);
    }
}

void Battle::endEffect(int s, int p) {
    BattleUnit& g = unit(s, p);
    g.action = g.baseOrder;
    if (!side(s).orderPending[p]) g.pendingOrder = g.baseOrder;
    resetEffect(s, p, true, false);
}

void Battle::afterStrike(int s, int p, int e, bool physical) {
    const int o = 1 - s;
    if (unit(o, e).hp < 1) {
        killUnit(o, e, p, physical);
    } else {
        pushBack(o, e, p, physical);
    }
}

void Battle::lowerEnemyDefence(int amount) {
    const int t = world_.campaign.battleTerritory;
    const Territory* territory = world_.territories.find(t);
    if (territory != nullptr && territory->owner != 0)
        world_.territories.addLevel(t, TerritoryLevel::kDefence, -amount);
}

// ヴァリウス: a beam along the caster's row line to the left edge of the field.
void Battle::runBeam(int p) {
    BattleUnit& g = unit(0, p);
    GeneralAct& act = side(0).acts[p];
    if (act.effectFrame == 0) playSound(MagicSound(1));
    act.effectFrame += kBeamStep;
    // The picture is as wide as the field: once the beam is longer it covers everything left
    // of the caster, so it is shown at the picture's width and never read past its edge.
    const int w = std::min(act.effectFrame, kBeamPictureWidth);
    side(0).pictures[p] = {MagicPicture(1), kBeamPictureWidth - w, w, 48, g.x - w, g.y - 16};
    if (act.effectFrame < kBeamEnd) return;
    for (int e = 0; e < kBattleSlots; ++e) {
        const BattleUnit& it = unit(1, e);
        if (!OnField(1, it) || it.y != g.y || it.x >= g.x) continue;
        magicDamage(0, p, e, kVarius);
        afterStrike(0, p, e, false);
    }
    lowerEnemyDefence(effMagAttack(0, p) / 10);
    playSound(MagicSound(6));
    endEffect(0, p);
}

// 破城槌: the ram rolls in from the right edge along the general's row line.
void Battle::runRam(int p) {
    BattleUnit& g = unit(0, p);
    GeneralAct& act = side(0).acts[p];
    act.effectStep += kRamStep;
    act.effectFrame = act.effectFrame == 0 ? 100 : 0;
    side(0).pictures[p] = {kWeaponPictures[0], act.effectFrame, 100, 30, kFieldWidth - act.effectStep, g.y};
    if (act.effectStep % 80 == 0) playSound(WeaponSound(1));
    if (act.effectStep < kRamEnd) return;
    for (int e = 0; e < kBattleSlots; ++e) {
        const BattleUnit& it = unit(1, e);
        if (!it.alive() || it.y != g.y || it.x >= g.x) continue;
        physicalDamage(0, p, e, kBatteringRam);
        afterStrike(0, p, e, true);
    }
    lowerEnemyDefence(g.physAttack / 10);
    playSound(MagicSound(6));
    endEffect(0, p);
}

// 投石器 and 床子弩: shots over the whole field, one for every ten points of 物攻.
void Battle::runSiegeShot(int p) {
    const BattleUnit& g = unit(0, p);
    GeneralAct& act = side(0).acts[p];
    const int weapon = g.action;
    const int offset = act.effectStep <= kLastBurstPosition ? kShotOffsets[act.effectStep] : 0;
    const auto& place = kShotPath[std::min(act.effectFrame, kShotFrames - 1) / 2];
    side(0).pictures[p] = {kWeaponPictures[weapon - kFirstWeapon], place[2], 100, 100, place[0], place[1] + offset};
    if (++act.effectFrame < kShotFrames) return;
    playSound(WeaponSound(weapon - kFirstWeapon + 1));
    for (int e = 0; e < kBattleSlots; ++e) {
        if (!OnField(1, unit(1, e)) || !InBand(kWholeField, unit(1, e).y) || !hitRoll(0, p, e, weapon)) continue;
        physicalDamage(0, p, e, weapon);
        afterStrike(0, p, e, true);
    }
    nextBurst(0, p, effPhysAttack(0, p) / 10);
}

void Battle::nextBurst(int s, int p, int bursts) {
    GeneralAct& act = side(s).acts[p];
    // A power that has fallen below the bursts already made (a buff running out) ends the
    // act too, rather than letting it burst for ever.
    if (act.effectStep >= bursts) {
        endEffect(s, p);
    } else {
        act.effectFrame = 0;
        ++act.effectStep;
    }
}

int Battle::spellAnimation(int s, int p, int picture) {
    GeneralAct& act = side(s).acts[p];
    if (act.effectFrame == 0) playSound(MagicSound(picture));
    // A burst may last longer than its picture has cells ("Magic06" has four for the five of
    // インフェルノ): that frame shows nothing, and nothing is read past the picture's edge.
    const int cell = act.effectFrame / kBurstSize;
    if (act.effectStep <= kLastBurstPosition && cell < BurstCellsOf(picture)) {
        const auto& at = kBurstPositions[act.effectStep];
        side(s).pictures[p] = {MagicPicture(picture), cell * kBurstSize, kBurstSize, kBurstSize, at[0], at[1]};
    }
    act.effectFrame += kBurstSize;
    return act.effectFrame;
}

void Battle::runAreaSpell(int s, int p) {
    const int a = unit(s, p).action;
    const int k = a - kFirstAreaSpell;
    if (spellAnimation(s, p, a - 40) < kSpellCells[k] * kBurstSize) return;
    const int o = 1 - s;
    const Band band = kBands[k % 3];
    for (int e = 0; e < kBattleSlots; ++e) {
        if (!OnField(o, unit(o, e)) || !InBand(band, unit(o, e).y) || !hitRoll(s, p, e, a)) continue;
        magicDamage(s, p, e, a);
        afterStrike(s, p, e, false);
    }
    nextBurst(s, p, effMagAttack(s, p) / 10);
}

void Battle::runHealing(int s, int p) {
    if (spellAnimation(s, p, 26) < kHealingFrames) return;
    const int amount = effMagAttack(s, p) / 10;
    for (int i = 0; i < kBattleSlots; ++i) {
        if (unit(s, i).alive()) healUnit(s, i, amount);
    }
    nextBurst(s, p, effMagAttack(s, p) / 10);
}

// A buff lasts while the general pays 1 MP every third frame; the whole side enjoys it while
// his action is the buff's code (combat_rules.cpp).
void Battle::runBuff(int s, int p) {
    BattleUnit& g = unit(s, p);
    GeneralAct& act = side(s).acts[p];
    if (act.effectFrame == 0) playSound(MagicSound(25));
    side(s).pictures[p] = {MagicPicture(25), act.effectFrame,          kBuffCell,
                           kBuffCell,        g.x - (48 - 10 * g.size), g.y - (10 * g.size + 100)};
    act.effectFrame += kBuffCell;
    if (act.effectFrame >= kBuffCycle) {
        g.mp -= 1;
        act.effectFrame = 0;
        const int general = side(s).leaders[p];
        if (s == 0 && world_.generals.at(general).experience < kTrainingLimit) {
            world_.generals.gainExperience(general, 10);
            world_.generals.gain(general, kFigureMaxMp, 10, true, random_);
            world_.generals.gain(general, kFigureMagic, 5, true, random_);
            world_.generals.gain(general, kFigureIntellect, 5, true, random_);
        }
    }
    if (g.mp < 1) endEffect(s, p);
}

// サモンライズ: one attempt every 4 frames to call up a soldier of the platoon's class just in
// front of the general.
void Battle::summonSoldier(int s, int p) {
    const BattleUnit& g = unit(s, p);
    GeneralAct& act = side(s).acts[p];
    Summoning& summoning = side(s).summoning;
    const int general = side(s).leaders[p];
    if (act.effectFrame == 0) {
        const bool withSoldiers = world_.armies.at(side(s).army).soldiersTakePart != 1;
        if (countAlive(s, p, false) >= kPlatoonSoldiers || !withSoldiers) {
            summoning = Summoning{};
            endEffect(s, p);
            return;
        }
        int u = kFirstSoldierSlot;
        while (u <= kLastSummonSlot && unit(s, u).hp >= 1) ++u;
        if (u <= kLastSummonSlot) {
            BattleUnit scratch;
            makeUnit(scratch, general, false);
            const int size = scratch.size;
            summoning.size = size;
            summoning.x = s == 0 ? g.x - 20 * size : g.x + 20 * g.size;
            if (act.effectStep <= kLastBurstPosition) {
                summoning.y = g.y + kSummonRows[act.effectStep] * kRowHeight * (size == 3 ? 2 : 1);
            }
            if (summoningPlaceFree(s, u)) {
                BattleUnit& m = unit(s, u);
                makeUnit(m, general, false);
                m.hp = m.maxHp;
                m.action = m.baseOrder = m.pendingOrder = g.baseOrder;
                m.x = summoning.x;
                m.y = summoning.y;
            }
        }
        playSound(MagicSound(27));
    }
    const int offset = summoning.size == 1 ? 20 : summoning.size == 2 ? 10 : 0;
    side(s).pictures[p] = {MagicPicture(27), act.effectFrame,      kSummonCell,
                           kSummonCell,      summoning.x - offset, summoning.y - (summoning.size == 1 ? 15 : offset)};
    act.effectFrame += kSummonCell;
    if (act.effectFrame < kSummonCycle) return;
    const int attempts = effMagAttack(s, p) / 10;
    if (act.effectStep >= attempts) summoning = Summoning{};
    nextBurst(s, p, attempts);
}

bool Battle::summoningPlaceFree(int s, int u) const {
    const Summoning& at = side(s).summoning;
    if (at.x < 0 || at.x > 660 - 20 * at.size || at.y < kTopRowY || at.y > kBottomRowY) return false;
    BattleUnit shape;
    shape.x = at.x;
    shape.y = at.y;
    shape.size = at.size;
    const UnitBox b = BoxOf(shape);
    for (int t = 0; t < kBattleSides; ++t) {
        for (int j = 0; j < kBattleSlots; ++j) {
            const BattleUnit& other = unit(t, j);
            if ((t == s && j == u) || !OnField(t, other)) continue;
            const UnitBox a = BoxOf(other);
            if (!RowOverlap(b, a)) continue;
            const bool across = (a.left <= b.left && b.left < a.right) || (a.left < b.right && b.right <= a.right);
            if (across) return false;
            // Nobody is called up behind the enemy's lines.
            if (t != s && (s == 0 ? other.x >= at.x : other.x <= at.x)) return false;
        }
    }
    return true;
}

}  // namespace zk
