// Orders with their MP cost and lag (タイムラグ), the player's order menu and the enemy's
// command.
#include "battle/orders.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "core/random.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

// Turns a chosen command into behaviour in two stages. issueOrder takes the MP, writes
// pendingOrder and starts the lag; applyPendingOrder counts the lag down and copies pendingOrder
// into action, which the simulation obeys. The player gets there through openOrderMenu,
// chooseOrder and confirmOrders, the enemy through enemyCommand. While orderPending is set neither
// side picks a new order for that general, and baseOrder keeps the standing order a platoon
// returns to after a tactic.
bool QuickOrder(int code) { return code >= kQuickAdvance && code <= kQuickRetreat; }
int StandingOrderOf(int quick) { return kQuickAdvance - 1 - quick; }  // 8, 9, 10 -> -1, -2, -3

// Acts that do nothing on the enemy's side: the siege weapons and ヴァリウス strike only the
// enemy's territory and army, so the enemy never chooses them.
bool PlayerOnlyAct(int code) { return (code >= kFirstWeapon && code <= kLastWeapon) || code == kVarius; }

}  // namespace

// Intellect 20 gives 90 - 60 = 30 calls of waiting; from 30 upwards the lag is 0.
int Battle::orderLag(int s, int p) const { return 90 - Clamp(3 * side(s).traits[p].intellect, 90, 0); }

// Neither MP nor the general's state is checked here, so callers must do that first, and must
// translate a quick order before the call.
void Battle::issueOrder(int s, int p, int code, bool withLag) {
    const int g = side(s).leaders[p];
    BattleUnit& general = unit(s, p);
    const SkillRecord order = SkillCatalogue::lookup(code);
    if (s == 0 && code >= kFirstSpell && code <= kLastSkillOrder) {
        // A spell trains the player's general when it is given.
        const int cost = order.mpCost;
        // The limit leaves room for the gain itself: a spell of 30 MP teaches 300, and only below
        // 19700, so the total stays under 20000.
        if (world_.generals.at(g).experience < 20000 - 10 * cost) {
            world_.generals.gainExperience(g, 10 * cost);
            world_.generals.gain(g, kFigureMaxMp, 10 * cost, true, random_);
            world_.generals.gain(g, kFigureMagic, 5 * cost, true, random_);
            world_.generals.gain(g, kFigureIntellect, 5 * cost, true, random_);
        }
    }
    general.mp -= order.mpCost;
    auto& units = side(s).units;
    if (order.affectsGeneral == 1 && order.affectsSoldiers == 1) {
        for (BattleUnit& m : units) {
            if (!m.alive() || m.leader != g) continue;
            m.pendingOrder = code;
            // Only standing orders, which are negative, become baseOrder; a tactic leaves it alone
            // so that the platoon can fall back to it when MP runs out.
            if (code < 0) m.baseOrder = code;
        }
    } else {
        // The general's own act: his soldiers keep their standing order, he starts chanting.
        for (BattleUnit& m : units) {
            if (m.alive() && m.leader == g) m.pendingOrder = m.baseOrder;
        }
        // Must follow the loop, which has just put the general himself back on his baseOrder. His
        // action changes at once, without waiting for the lag.
        general.action = general.pendingOrder = code;
        resetEffect(s, p, true, false);
        // Set after resetEffect, which replaces the whole GeneralAct and would wipe the flag.
        side(s).acts[p].reciting = true;
    }
    side(s).lag[p] = withLag ? orderLag(s, p) : 0;
    side(s).orderPending[p] = true;
}

// A lag of 30 uses up 30 calls, and the 31st makes the order take effect.
void Battle::applyPendingOrder(int s, int p) {
    BattleSide& own = side(s);
    if (own.lag[p] > 0) {
        --own.lag[p];
        return;
    }
    resetEffect(s, p, true, false);
    const int g = own.leaders[p];
    for (BattleUnit& m : own.units) {
        if (!m.alive() || m.leader != g) continue;
        if (m.action != m.pendingOrder) m.charge = 0;
        m.action = m.pendingOrder;
    }
    own.orderPending[p] = false;
}

void Battle::openOrderMenu() {
    if (!fighting()) return;
    // The menu starts from the orders as they stand now: one that ran out since the last
    // frame (a tactic without MP, a fallen general) is not given again on confirmation.
    for (int p = 0; p < kGeneralSlots; ++p) {
        const BattleUnit& g = unit(0, p);
        if (side(0).leaders[p] != 0 && g.alive()) state_.menuChoice[p] = g.pendingOrder;
    }
    state_.menuOpen = true;
}

bool Battle::canChooseOrder(int p, int code) const {
    const BattleUnit& g = unit(0, p);
    if (side(0).leaders[p] == 0 || !g.alive() || side(0).orderPending[p]) return false;
    // Standing orders return before the skill and MP tests, so a general without MP, or off the
    // field, can still be given one.
    if (code >= kRetreat && code <= kAdvance) return true;
    const General& general = world_.generals.at(side(0).leaders[p]);
    if (code <= 0 || !HasSkill(general, code)) return false;
    const SkillRecord skill = SkillCatalogue::lookup(code);
    return g.mp >= skill.mpCost && skill.commandFlag == 1 && g.x != kOffFieldX[0] && OrderCarriedOut(code);
}

void Battle::chooseOrder(int p, int code) {
    if (state_.menuOpen && canChooseOrder(p, code)) state_.menuChoice[p] = code;
}

void Battle::confirmOrders() {
    if (!state_.menuOpen) return;
    const bool noLag = world_.armies.at(side(0).army).soldiersTakePart == 1 || state_.firstOrder;
    for (int p = 0; p < kGeneralSlots; ++p) {
        BattleUnit& g = unit(0, p);
        const int code = state_.menuChoice[p];
        // An unchanged choice is skipped, so confirming an untouched menu neither costs MP nor
        // restarts a lag.
        if (side(0).leaders[p] == 0 || !g.alive() || code == g.pendingOrder) continue;
        if (QuickOrder(code)) {
            // 9 becomes -2, for instance; kQuickOrderMp is then charged on top of what issueOrder
            // took.
            issueOrder(0, p, StandingOrderOf(code), false);
            g.mp -= kQuickOrderMp;
        } else {
            // Weapons and spells always have their chant.
            issueOrder(0, p, code, !(noLag && code < kFirstWeapon));
        }
    }
    state_.menuOpen = false;
    state_.firstOrder = false;
}

void Battle::enemyCommand() {
    // Strength check: one side four times the other in numbers or in morale.
    int count[kBattleSides] = {};
    int moraleSum[kBattleSides] = {};
    for (int s = 0; s < kBattleSides; ++s) {
        for (const BattleUnit& u : side(s).units) {
            if (!u.alive()) continue;
            ++count[s];
            moraleSum[s] += static_cast<int>(u.morale);
        }
    }
    const int ma = count[0] > 0 ? moraleSum[0] / count[0] : 0;
    const int mb = count[1] > 0 ? moraleSum[1] / count[1] : 0;
    // True in both directions, so the enemy advances when far stronger and also when far weaker: 5
    // figures against 21 give 20 < 21.
    const bool overwhelm = 4 * count[0] < count[1] || 4 * ma < mb || 4 * count[1] < count[0] || 4 * mb < ma;

    const int intellect = side(1).traits[0].intellect;
    const BattleUnit& commander = unit(1, 0);
    int r = RandomInRange(random_, 0, 1000);
    for (int p = 0; p < kGeneralSlots; ++p) {
        BattleUnit& g = unit(1, p);
        if (side(1).leaders[p] == 0 || !g.alive() || g.action >= 0 || side(1).orderPending[p]) continue;
        const int m = static_cast<int>(g.morale);
        const bool standing = g.action != kDefend && g.action != kRetreat;
        // Side 1's rear is the left edge, and its commander leaving over it loses the battle, so
        // at x below 50 the generals are sent forward again.
        if (r == 1 || m >= 100 || commander.x < 50 || overwhelm) {
            issueOrder(1, p, kAdvance, true);
        } else if (r == 2 || (m < 2 * intellect && RandomInRange(random_, 0, 9) == 0)) {
            if (standing && g.x > 50) issueOrder(1, p, kDefend, true);
        } else if (r == 3 || (m < 2 * intellect && RandomInRange(random_, 0, 9) == 0)) {
            if (standing && g.x > 100) issueOrder(1, p, kRetreat, true);
        }

        // Higher morale shortens the range and makes a skill slightly likelier: at morale 100 the
        // bound is 970 instead of 1000.
        if (RandomInRange(random_, 0, 1000 - m * 30 / 100) != 0 || g.x == kOffFieldX[1]) continue;
        const auto& skills = world_.generals.at(side(1).leaders[p]).skills;
        // The highest filled slot sets the range of the draw, which relies on skills being stored
        // from slot 0 without gaps.
        if (skills[2] != 0) {
            r = RandomInRange(random_, 0, 2);
        } else if (skills[1] != 0) {
            r = RandomInRange(random_, 0, 1);
        } else if (skills[0] != 0) {
            r = 0;
        } else {
            continue;
        }
        const int code = skills[r];
        const SkillRecord skill = SkillCatalogue::lookup(code);
        if (g.mp < skill.mpCost || skill.type == SkillType::kAbility || PlayerOnlyAct(code) || !OrderCarriedOut(code)) {
            continue;
        }
        if (QuickOrder(code)) {
            issueOrder(1, p, StandingOrderOf(code), false);
            g.mp -= kQuickOrderMp;
        } else {
            issueOrder(1, p, code, true);
        }
    }
}

}  // namespace zk
