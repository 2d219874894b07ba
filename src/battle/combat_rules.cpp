// Hits, damage and the figures that count in them: morale, stance, buffs and talents.
#include <algorithm>

#include "battle/battle.h"
#include "core/random.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

inline constexpr int kPowerUp = 65;  // パワーアップ .. フリーアップ: 65 to 70
inline constexpr int kGuardUp = 66;
inline constexpr int kMagicUp = 67;
inline constexpr int kResistUp = 68;
inline constexpr int kHitUp = 69;
inline constexpr int kFreeUp = 70;

// The spell's element flags run 火, 風, 地, 水, 雷, 光, 闇; the talents by Element.
constexpr Element kElementOfFlag[kElementCount] = {kFire, kWind, kEarth, kWater, kThunder, kLight, kDark};

int Stance(int action) {
    switch (action) {
    case kRetreat: return -9;
    case kDefend:
    case kGuardedAdvance:
    case kGuardedRetreat: return 6;
    case kTortoise: return 3;
    case kAbsoluteDefence: return 12;
    default: return 0;
    }
}

// No critical blow falls on a figure that guards.
bool Guards(int action) { return action == kDefend || action == kTortoise || action == kAbsoluteDefence; }

int MoraleOf(const BattleUnit& u) { return static_cast<int>(u.morale); }

// The sum of a buff over the side's generals holding it: their stored 魔攻 / divisor.
int Buff(const BattleSide& side, int code, int divisor) {
    int sum = 0;
    for (int p = 0; p < kGeneralSlots; ++p) {
        if (side.units[p].action == code) sum += side.units[p].magAttack / divisor;
    }
    return sum;
}

}  // namespace

int Battle::effPhysAttack(int s, int i) const { return unit(s, i).physAttack + Buff(side(s), kPowerUp, 20); }

int Battle::effPhysDefence(int s, int i) const {
    const BattleUnit& u = unit(s, i);
    return u.physDefence + Stance(u.action) + Buff(side(s), kGuardUp, 10);
}

int Battle::effMagAttack(int s, int i) const {
    const BattleUnit& u = unit(s, i);
    int gathered = 0;
    const PlatoonTraits* t = traitsOf(s, u);
    if (t != nullptr && t->gatheredMagic) {
        for (int j = kFirstSoldierSlot; j < kBattleSlots; ++j) {
            const BattleUnit& m = unit(s, j);
            if (m.alive() && m.leader == u.leader) gathered += m.magAttack;
        }
    }
    return u.magAttack + gathered / 100 + Buff(side(s), kMagicUp, 10);
}

int Battle::effMagDefence(int s, int i) const {
    const BattleUnit& u = unit(s, i);
    return u.magDefence + Stance(u.action) + Buff(side(s), kResistUp, 5);
}

int Battle::effAccuracy(int s, int i) const { return unit(s, i).accuracy + Buff(side(s), kHitUp, 5); }

int Battle::effEvasion(int s, int i) const {
    const BattleUnit& u = unit(s, i);
    return u.evasion + Stance(u.action) + Buff(side(s), kFreeUp, 5);
}

bool Battle::hitRoll(int s, int a, int d, int skill) {
    const int o = 1 - s;
    const BattleUnit& attacker = unit(s, a);
    const int skillAccuracy = skill == 0 ? 0 : SkillCatalogue::lookup(skill).accuracy;
    const int attack = effAccuracy(s, a) + MoraleOf(attacker) / 5 + skillAccuracy + attacker.charge / 5;
    const int defence = effEvasion(o, d) + MoraleOf(unit(o, d)) / 5;
    if (attack - defence / 2 >= RandomInRange(random_, 0, 99)) return true;
    return RandomInRange(random_, 0, 99) == 0;  // one lucky hit in a hundred
}

void Battle::physicalDamage(int s, int a, int d, int skill) {
    const int o = 1 - s;
    BattleUnit& attacker = unit(s, a);
    BattleUnit& defender = unit(o, d);
    int atk =
        effPhysAttack(s, a) + MoraleOf(attacker) / 20 + (skill == 0 ? 0 : SkillCatalogue::lookup(skill).tacticPower);
    int def = effPhysDefence(o, d) + MoraleOf(defender) / 20;
    if (skill == 0) {
        const PlatoonTraits* at = traitsOf(s, attacker);
        const PlatoonTraits* dt = traitsOf(o, defender);
        const bool generalAttacker = a < kGeneralSlots;
        const bool generalDefender = d < kGeneralSlots;
        for (int w = 0; w < kWeaponTypeCount && at != nullptr; ++w) {
            if (!(generalAttacker ? at->generalWeapons[w] : at->soldierWeapons[w])) continue;
            atk += generalAttacker ? at->generalWeaponAttack[w] : at->soldierWeaponAttack[w];
            if (dt != nullptr) def += generalDefender ? dt->generalWeaponDefence[w] : dt->soldierWeaponDefence[w];
        }
    }
    // Only a figure that has run at the enemy unhindered for ten frames or more can strike a
    // critical blow; the longer the run, the likelier.
    const int r = RandomInRange(random_, 1, std::max(1, 32 - atk / 3 + def / 3));
    if (attacker.charge / 10 >= r && !Guards(defender.action)) {
        defender.hp = 0;
        state_.criticalSound = true;
    } else {
        attacker.charge = 0;
        atk /= 3;
        def /= 3;
    }
    defender.hp -= atk - def > 0 ? atk - def : 1;
}

void Battle::magicDamage(int s, int a, int d, int skill) {
    const int o = 1 - s;
    const BattleUnit& attacker = unit(s, a);
    BattleUnit& defender = unit(o, d);
    const SkillRecord spell = SkillCatalogue::lookup(skill);
    int atk = effMagAttack(s, a) + MoraleOf(attacker) / 20 + spell.magicPower;
    int def = effMagDefence(o, d) + MoraleOf(defender) / 20;
    const General& caster = world_.generals.at(attacker.leader);
    const General& target = world_.generals.at(defender.leader);
    const Beneficiary who = d < kGeneralSlots ? Beneficiary::kGeneral : Beneficiary::kSoldiers;
    for (int flag = 0; flag < kElementCount; ++flag) {
        if (spell.spellElement[flag] == 0) continue;
        // A talent counts for the spells of its own element.
        const Element e = kElementOfFlag[flag];
        atk += SkillCatalogue::elementAttackBonusOf(caster, e);
        def += SkillCatalogue::elementDefenceBonusOf(target, e, who);
    }
    atk /= 3;
    def /= 3;
    defender.hp -= atk - def > 0 ? atk - def : 1;
}

}  // namespace zk
