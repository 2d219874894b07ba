// Movement, melee, death and morale. The order of work is part of the rules: slot by slot,
// side 0's slot i before side 1's slot i, each figure finishing its steps (and the blows and
// deaths they cause) before the next one moves.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "core/random.h"
#include "world/world.h"

namespace zk {
namespace {

// Plays one frame of the fight for both armies. simulate calls actOf for each slot, where the
// figure's action sets its steps, MP upkeep and morale; advanceStep and retreatStep then move it
// pixel by pixel. Contact leads through hitRoll and physicalDamage to pushBack or killUnit, and
// reaching the far edge to breakThrough. The shared units and state_ change at once, so later
// slots in the same frame see the result. Slots below kGeneralSlots hold the generals, slot 0 the
// commander whose loss ends the battle.
inline constexpr int kExperienceLimit = 20000;
// Breakthroughs and losses teach 100 experience, up to this much.
inline constexpr int kSmallLessonLimit = 19900;

// Pixels a figure of speed v moves this frame: 6, 8, 10 or 12 over six frames.
int Steps(int v, int tick) {
    if (v < 0) return 0;
    // Each threshold adds its pixel on a different remainder of tick % 3. Speed 20 gives 2, 2 and
    // 1 pixels for remainders 0, 1 and 2, which makes 10 over six frames.
    return 1 + (v >= 10 && tick % 3 == 0) + (v >= 20 && tick % 3 == 1) + (v >= 30 && tick % 3 == 2);
}

}  // namespace

void Battle::simulate() {
    battleTick_ = battleTick_ < 6 ? battleTick_ + 1 : 1;
    for (int i = 0; i < kBattleSlots; ++i) {
        actOf(0, i);
        actOf(1, i);
    }
}

void Battle::actOf(int s, int i) {
    BattleUnit& u = unit(s, i);
    if (!OnField(s, u)) return;
    const int tick = battleTick_;
    const bool sixth = tick == 1;
    const bool even = tick % 2 == 0;
    auto advance = [&](int v, bool attacking) {
        for (int n = Steps(v, tick); n > 0; --n) advanceStep(s, i, attacking);
    };
    auto retreat = [&](int v) {
        // Ticks 2, 4 and 6 meet each remainder of tick % 3 once, so a retreat covers exactly half
        // the forward distance: 5 pixels instead of 10 at speed 20.
        if (!even) return;
        for (int n = Steps(v, tick); n > 0; --n) retreatStep(s, i);
    };
    switch (u.action) {
    case kAdvance:
        advance(u.speed, true);
        if (sixth) changeMorale(s, i, -1);
        break;
    case kDefend:
        if (sixth) changeMorale(s, i, 1);
        break;
    case kRetreat:
        retreat(u.speed);
        if (sixth) changeMorale(s, i, 2);
        break;
    case kFullAdvance:
        // Ten more speed reaches the next threshold in Steps, 2 pixels more per six frames; a
        // figure already at 30 gains nothing.
        advance(u.speed + 10, true);
        if (sixth) tacticUpkeep(s, i, -1);
        break;
    case kGuardedAdvance:
        advance(u.speed, true);
        if (sixth) tacticUpkeep(s, i, -1);
        break;
    case kFullRetreat:
        retreat(u.speed + 10);
        if (sixth) tacticUpkeep(s, i, 2);
        break;
    case kGuardedRetreat:
        retreat(u.speed);
        if (sixth) tacticUpkeep(s, i, 2);
        break;
    case kRecoverHp:
        if (sixth) {
            healUnit(s, i, 1);
            tacticUpkeep(s, i, -1);
        }
        break;
    case kRecoverMorale:
        if (sixth) tacticUpkeep(s, i, 3);
        break;
    case kArchery:
        if (sixth) changeMorale(s, i, -1);
        break;
    case kTortoise:
        if (even) advance(u.speed, false);
        if (sixth) tacticUpkeep(s, i, -1);
        break;
    case kAbsoluteDefence:
        if (sixth) tacticUpkeep(s, i, 1);
        break;
    default:
        if (u.action >= kFirstWeapon && u.action <= kLastSkillOrder && sixth) changeMorale(s, i, -1);
        break;
    }
}

// Edges are compared for equality, which works because an advance changes x by one pixel per step;
// a longer stride could jump past a contact or the breakthrough line.
void Battle::advanceStep(int s, int i, bool attacking) {
    BattleUnit& u = unit(s, i);
    if (u.x == kOffFieldX[s]) return;
    const int o = 1 - s;
    const UnitBox a = BoxOf(u);
    bool blocked = false;
    int target = -1;
    const auto& own = side(s).units;
    const auto& enemy = side(o).units;
    for (int j = 0; j < kBattleSlots; ++j) {
        if (j != i) {
            const UnitBox b = BoxOf(own[j]);
            if ((s == 0 ? a.left == b.right : a.right == b.left) && RowOverlap(a, b)) {
                blocked = true;  // a comrade stands directly ahead
                u.charge = 0;
            }
        }
        const UnitBox e = BoxOf(enemy[j]);
        if ((s == 0 ? a.left == e.right : a.right == e.left) && RowContact(a, e)) {
            if (attacking) {
                blocked = true;
                // Only the first touching enemy in slot order is struck.
                target = j;
                break;
            }
            // 亀甲前進 does not strike; it shoves, and two tortoises hold each other.
            if (enemy[j].action == kTortoise) blocked = true;
            pushBack(o, j, i, true);
        }
    }
    if (target >= 0) {
        state_.struckThisFrame = true;
        if (!hitRoll(s, i, target, 0)) {
            u.charge = 0;
        } else {
            physicalDamage(s, i, target, 0);
            state_.attackSound = true;
            if (unit(o, target).hp < 1) {
                killUnit(o, target, i, true);
            } else {
                pushBack(o, target, i, true);
            }
        }
    }
    // A striking figure counts as blocked even if its target dies, so it can enter the gap with
    // its next step at the earliest. Only attacking moves build charge; a miss or a comrade ahead
    // clears it.
    if (!blocked) {
        if (attacking) ++u.charge;
        u.x += ForwardStep(s);
    }
    if (u.x == BreakthroughX(s, u.size)) breakThrough(s, i);
}

void Battle::breakThrough(int s, int i) {
    BattleUnit& u = unit(s, i);
    if (s == 0) {
        const int g = u.leader;
        if (world_.generals.at(g).experience < kSmallLessonLimit) {
            world_.generals.gainExperience(g, 100);
            world_.generals.gain(g, kFigureMaxHp, 50, true, random_);
            world_.generals.gain(g, kFigureMaxMp, 50, true, random_);
            world_.generals.gain(g, kFigureAgility, 100, true, random_);
        }
    }
    moraleToAll(s, 2);
    moraleToAll(1 - s, -2);
    if (i < kGeneralSlots) {
        fallBackToAdvance(s, i);
        resetEffect(s, i, true, false);
    }
    u.x = kOffFieldX[s];
    u.morale = kFullMorale;
    u.action = u.baseOrder = u.pendingOrder = kAdvance;
    state_.breakSound = true;
}

// The platoon of a general who has fallen or broken through goes on under 前進; its archers
// keep shooting.
void Battle::fallBackToAdvance(int s, int p) {
    const int g = side(s).leaders[p];
    for (BattleUnit& m : side(s).units) {
        if (!m.alive() || m.leader != g) continue;
        if (m.action != kArchery) m.action = kAdvance;
        // A lag still running therefore ends in 前進 as well, not in the order given before the
        // general was lost.
        m.baseOrder = m.pendingOrder = kAdvance;
    }
}

void Battle::retreatStep(int s, int i) {
    BattleUnit& u = unit(s, i);
    if (u.x == kOffFieldX[s]) return;
    const UnitBox a = BoxOf(u);
    const auto& own = side(s).units;
    const auto& enemy = side(1 - s).units;
    for (int j = 0; j < kBattleSlots; ++j) {
        if (j != i) {
            const UnitBox b = BoxOf(own[j]);
            if ((s == 0 ? a.right == b.left : a.left == b.right) && RowOverlap(a, b)) return;
        }
        const UnitBox e = BoxOf(enemy[j]);
        if ((s == 0 ? a.right == e.left : a.left == e.right) && RowContact(a, e)) return;
    }
    if (!AtRearLimit(s, u)) {
        u.x -= ForwardStep(s);
    } else if (i == 0) {
        // The commander leaves the field over his own rear edge.
        (s == 0 ? state_.defeat : state_.victory) = true;
    }
}

// Drives a figure back and clears the room behind it, calling itself for comrades in the way.
// killer is handed on unchanged, so a whole chain of deaths is credited to the figure that struck.
void Battle::pushBack(int s, int i, int killer, bool physical) {
    BattleUnit& u = unit(s, i);
    state_.struckThisFrame = true;
    if (u.action != kTortoise) {
        u.x -= 2 * ForwardStep(s);
        // A figure driven over its own rear edge dies.
        if (AtRearLimit(s, u)) killUnit(s, i, killer, physical);
    }
    const UnitBox a = BoxOf(u);
    for (int j = 0; j < kBattleSlots; ++j) {
        BattleUnit& m = unit(s, j);
        if (j == i || !OnField(s, m)) continue;
        const UnitBox b = BoxOf(m);
        const bool across = (b.left < a.left && a.left < b.right) || (b.left < a.right && a.right < b.right);
        if (!across || !RowOverlap(a, b)) continue;
        // On side 0, whose rear is to the right, a pushed figure now spanning 100 to 116 finds a
        // comrade at 110 to 126: he is set to 116, and his own pushBack takes him to 118 unless he
        // is in 亀甲前進.
        m.x = s == 0 ? a.right : a.left - m.width();
        if (!AtRearLimit(s, m)) {
            pushBack(s, j, killer, physical);
        } else {
            killUnit(s, j, killer, physical);
        }
    }
}

// killer is a slot of the other side, or negative when nobody is credited. The rewards read u's
// leader and size, so the slot is cleared only at the end.
void Battle::killUnit(int s, int i, int killer, bool physical) {
    BattleUnit& u = unit(s, i);
    state_.struckThisFrame = true;
    if (s == 0) {
        // The player's generals learn from their losses.
        const int g = u.leader;
        if (killer >= 0 && world_.generals.at(g).experience < kSmallLessonLimit) {
            world_.generals.gainExperience(g, 100);
            world_.generals.gain(g, kFigureMaxHp, 100, true, random_);
            world_.generals.gain(g, kFigureMaxMp, 100, true, random_);
        }
    } else if (killer >= 0) {
        // A commander of size 2 counts 1.5 * 1.5 = 2.25 times: a general earns 1125 for him, a
        // soldier's blow 225. A soldier's kill that is not physical earns nothing.
        double f = 1.0;
        if (i == 0) f *= 1.5;
        if (u.size == 2) f *= 1.5;
        if (u.size == 3) f *= 2;
        const int g = unit(0, killer).leader;
        auto amount = [f](int n) { return static_cast<int>(n * f); };
        const bool byGeneral = killer < kGeneralSlots;
        const int experience = byGeneral ? amount(500) : (physical ? amount(100) : 0);
        // All or nothing: a reward of 500 needs experience below 19500, and without it the
        // general's figures do not grow either.
        if (experience > 0 && world_.generals.at(g).experience < kExperienceLimit - experience) {
            GeneralTable& gt = world_.generals;
            gt.gainExperience(g, experience);
            if (byGeneral && physical) {
                gt.gain(g, kFigureMaxHp, amount(300), true, random_);
                gt.gain(g, kFigureMight, amount(300), true, random_);
                gt.gain(g, kFigureCharm, amount(200), true, random_);
                gt.gain(g, kFigureAgility, amount(200), true, random_);
            } else if (byGeneral) {
                gt.gain(g, kFigureMaxMp, amount(300), true, random_);
                gt.gain(g, kFigureMagic, amount(300), true, random_);
                gt.gain(g, kFigureIntellect, amount(200), true, random_);
                gt.gain(g, kFigureAgility, amount(200), true, random_);
            } else {
                gt.gain(g, kFigureMaxHp, amount(40), true, random_);
                gt.gain(g, kFigureMight, amount(40), true, random_);
                gt.gain(g, kFigureCommand, amount(80), true, random_);
                gt.gain(g, kFigureAgility, amount(40), true, random_);
            }
        }
    }

    moraleToAll(s, -2);
    moraleToAll(1 - s, 2);

    if (i < kGeneralSlots) {
        if (i == 0) (s == 0 ? state_.defeat : state_.victory) = true;
        fallBackToAdvance(s, i);
        if (s == 0) state_.menuChoice[i] = 0;
        resetEffect(s, i, true, false);
    }
    ++side(s).deaths;

    // 魂の簒奪者: the dead of both armies feed the player's generals.
    const int dead = side(0).deaths + side(1).deaths;
    for (int p = 0; p < kGeneralSlots; ++p) {
        BattleUnit& g = unit(0, p);
        if (!g.alive() || !side(0).traits[p].soulReaper) continue;
        if (dead % 4 == 0 && g.physAttack < 120) ++g.physAttack;
        if (dead % 4 == 1 && g.magAttack < 120) ++g.magAttack;
    }

    // The emptied slot keeps its leader, so a loop that matches figures by leader must also test
    // alive() to pass over the dead.
    const BattleUnit kept = u;
    u = BattleUnit{};
    u.maxHp = kept.maxHp;
    u.maxMp = kept.maxMp;
    u.mp = kept.mp;
    u.leader = kept.leader;
    state_.deathSound = true;
}

void Battle::moraleToAll(int s, double d) {
    // Counted once for all slots, since changing morale cannot change the number alive.
    const int alive = countAlive(s, -1, false);
    for (int j = 0; j < kBattleSlots; ++j) changeMoraleWith(s, j, d, alive);
}

void Battle::changeMorale(int s, int i, double d) { changeMoraleWith(s, i, d, countAlive(s, -1, false)); }

// A charming general with a large army makes gains up to half as large again and losses up
// to half smaller.
void Battle::changeMoraleWith(int s, int i, double d, int aliveSoldiers) {
    BattleUnit& u = unit(s, i);
    if (!OnField(s, u)) return;
    const PlatoonTraits* t = traitsOf(s, u);
    const int charm = t != nullptr ? t->charm : EffStat(world_.generals.at(u.leader), kCharm);
    // Charm 80 with 40 soldiers gives k = 40: a gain of 2 becomes 2.8 and a loss of 2 becomes 1.2.
    const int k = Clamp((charm + aliveSoldiers) / 3, 50, 0);
    const double m = d > 0 ? d + d * k / 100.0 : d - d * k / 100.0;
    if (m > 0) {
        u.morale = std::min(u.morale + m, kFullMorale);
    } else {
        u.morale = std::max(u.morale + m, 0.0);
    }
}

void Battle::tacticUpkeep(int s, int i, double d) {
    if (i < kGeneralSlots) {
        BattleUnit& g = unit(s, i);
        // Soldiers pass through here for morale only; the general alone pays, 2 MP every six
        // frames, so 20 MP last ten upkeeps or 60 frames.
        g.mp -= 2;
        if (g.mp < 1) {
            // Out of MP: the whole platoon's tactic ends.
            for (BattleUnit& m : side(s).units) {
                // The generals' slots act before the soldiers', so the platoon's soldiers follow
                // baseOrder in this same frame, with no lag.
                if (m.alive() && m.leader == g.leader) m.action = m.pendingOrder = m.baseOrder;
            }
            g.mp = 0;
        }
    }
    changeMorale(s, i, d);
}

void Battle::healUnit(int s, int i, int n) {
    BattleUnit& u = unit(s, i);
    // A negative n wounds, stopping at 0; killUnit is not called here, so a death is left to the
    // caller.
    u.hp = n > 0 ? std::min(u.hp + n, u.maxHp) : std::max(u.hp + n, 0);
}

void Battle::resetEffect(int s, int p, bool counters, bool arrows) {
    if (counters) side(s).acts[p] = GeneralAct{};
    if (!arrows) return;
    const int g = side(s).leaders[p];
    for (int i = 0; i < kBattleSlots; ++i) {
        // Leader 0 marks a vacant place and must not match blank slots. Fallen figures keep their
        // leader, so their arrows are cleared too.
        if (g != 0 && unit(s, i).leader == g) side(s).arrows[i] = side(s).landedArrows[i] = Arrow{};
    }
}

}  // namespace zk
