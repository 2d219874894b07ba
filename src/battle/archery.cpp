// 弓攻撃: the archers of a side loose in three groups by turns; each arrow flies 210 pixels
// along its row line and hits whatever figure of the other side stands where it comes down.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "core/random.h"
#include "world/skill_catalogue.h"

namespace zk {
namespace {

constexpr int kArrowFrames = 20;
constexpr int kArcherCorpsPower = 5;

bool InFlight(const Arrow& a) { return a.power > 0; }

// The weak spot of a figure, counted from its left edge: an arrow there kills outright. A
// dragon turned towards the player shows it further back.
int WeakSpotX(int arrowSide, int size) {
    if (size == 1) return 9;
    if (size == 2) return 19;
    return arrowSide == 0 ? 19 : 39;
}

}  // namespace

void Battle::runArchery(int s) {
    int& v = volleyPhase_[s];
    v = v < 7 ? v + 1 : 2;
    const int group = v / 2 - 1;
    const int cost = SkillCatalogue::lookup(kArchery).mpCost;
    BattleSide& own = side(s);
    own.landedArrows.fill(Arrow{});
    for (int q = 0; q < kGeneralSlots; ++q) {
        BattleUnit& g = unit(s, q);
        if (g.action != kArchery || InFlight(own.arrows[q])) continue;
        if (g.mp < cost) {
            // No MP for another volley: the whole platoon stops shooting.
            for (BattleUnit& m : own.units) {
                if (m.alive() && m.leader == g.leader) m.action = m.pendingOrder = m.baseOrder;
            }
        } else if (q == group) {
            g.mp -= cost;
        }
    }
    looseArrows(s, group);
    for (int i = 0; i < kBattleSlots; ++i) {
        Arrow& a = own.arrows[i];
        if (!InFlight(a)) continue;
        ++a.frame;
        if (a.frame % 2 == 0) {
            const int forward = ForwardStep(s);
            if (a.frame <= 8) {
                a.x += 20 * forward;
                a.y -= 10;
            } else if (a.frame <= 13) {
                a.x += 25 * forward;
            } else {
                a.x += 20 * forward;
                a.y += 10;
            }
        }
        if (a.frame >= kArrowFrames) landArrow(s, i);
    }
}

void Battle::looseArrows(int s, int group) {
    BattleSide& own = side(s);
    bool loosed = false;
    for (int i = group; i < kBattleSlots; i += 3) {
        BattleUnit& u = unit(s, i);
        if (!OnField(s, u) || u.action != kArchery || InFlight(own.arrows[i])) continue;
        const int p = platoonOf(s, u.leader);
        if (p < 0 || !unit(s, p).alive()) {
            u.action = u.baseOrder;
            continue;
        }
        Arrow& a = own.arrows[i];
        a.x = (s == 0 ? u.x : u.x + 20 * u.size) + RandomInRange(random_, 0, 2);
        a.y = u.y + RandomInRange(random_, 10, 12);
        a.frame = 0;
        const int corps = own.traits[p].archerCorps ? kArcherCorpsPower : 0;
        a.power = (corps + SkillCatalogue::lookup(kArchery).tacticPower + effPhysAttack(s, i) +
                   static_cast<int>(u.morale) / 20) /
                  3;
        loosed = true;
    }
    if (loosed) playSound(WeaponSound(4));
}

void Battle::landArrow(int s, int i) {
    const int o = 1 - s;
    Arrow& a = side(s).arrows[i];
    side(s).landedArrows[i] = a;
    for (int e = 0; e < kBattleSlots; ++e) {
        BattleUnit& t = unit(o, e);
        if (!OnField(o, t)) continue;
        const int top = t.size == 3 ? t.y - 15 : t.y;
        const int height = t.size == 3 ? 29 : 15;
        if (a.x < t.x || a.x > t.x + 20 * t.size - 1 || a.y < top || a.y > top + height - 1) continue;
        // The player's figures meet the enemy's arrows without their stance or the buffs.
        const int defence = s == 0 ? effPhysDefence(o, e) : t.physDefence;
        const int def = (defence + static_cast<int>(t.morale) / 20) / 3;
        const PlatoonTraits* traits = traitsOf(o, t);
        const bool corps = traits != nullptr && traits->archerCorps;
        const int spot = t.x + WeakSpotX(s, t.size);
        if (!corps && a.x >= spot && a.x <= spot + 2 && a.y >= top + 9 && a.y <= top + 11) {
            t.hp = 0;
            state_.criticalSound = true;
        }
        t.hp -= a.power - def > 0 ? a.power - def : 1;
        if (t.hp < 1) {
            killUnit(o, e, i, true);
        } else {
            pushBack(o, e, i, true);
            state_.attackSound = true;
        }
        break;
    }
    a = Arrow{};
}

}  // namespace zk
