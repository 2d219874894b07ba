/*
 * Builds the state a battle starts from out of the campaign values, armies, generals and soldiers,
 * and answers head counts and gauge questions about the figures afterwards. The order of setup
 * matters: engagement, territories and armies come first, then leaders and their traits, then the
 * generals' figures, then the soldiers', and deployment last, because each step reads what the
 * earlier ones stored. Soldiers' hp is moved out of the world's tables into the battle slots, so a
 * second setup before the write-back would find those places empty.
 */
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "world/item_catalogue.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

// Skill numbers for HasSkill. The first four can earn the bonus point in makeUnit; the last three
// are stored as platoon traits.
inline constexpr int kCruelty = 107;        // 冷酷無比: attacking a city
inline constexpr int kSiegeFighting = 108;  // 攻城戦闘: attacking a castle
inline constexpr int kStudious = 109;       // 研究熱心: attacking a military facility
inline constexpr int kGuardian = 110;       // 守護者: defending
inline constexpr int kSoulReaper = 97;      // 魂の簒奪者
inline constexpr int kGatheredMagic = 98;   // 魔力の集約
inline constexpr int kArcherCorps = 106;    // 弓戦士団

}  // namespace

// Fills figures, orders and size but leaves position, charge and flagBearer alone. The bonus
// compares the battle's territory with those of both sides, so side(0).territory and
// side(1).territory must be set before the call.
void Battle::makeUnit(BattleUnit& unit, int g, bool asGeneral) const {
    const General& general = world_.generals.at(g);
    if (asGeneral) {
        unit.maxHp = general.maxHp;
        unit.maxMp = general.maxMp;
        unit.hp = general.hp;
        unit.mp = general.mp;
        unit.physAttack = PhysAttackOf(general);
        unit.physDefence = PhysDefenceOf(general);
        unit.magAttack = MagAttackOf(general);
        unit.magDefence = MagDefenceOf(general);
        unit.accuracy = AccuracyOf(general);
        unit.evasion = EvasionOf(general);
        unit.speed = SpeedOf(general);
    } else {
        const SoldierFigures f = world_.soldierFigures(g);
        unit.maxHp = f.maxHp;
        // A soldier made here is a template with hp 0, so it does not count as alive until
        // setupBattle gives it the hp of its place.
        unit.maxMp = unit.hp = unit.mp = 0;
        unit.physAttack = f.physAttack;
        unit.physDefence = f.physDefence;
        unit.magAttack = f.magAttack;
        unit.magDefence = f.magDefence;
        unit.accuracy = f.accuracy;
        unit.evasion = f.evasion;
        unit.speed = f.speed;
    }
    unit.leader = g;
    unit.morale = kFullMorale;
    unit.action = unit.baseOrder = unit.pendingOrder = kAdvance;

    const int mount = asGeneral ? general.equipment[kMount] : world_.soldiers.itemAt(g, kMount);
    if (mount == 0) {
        unit.size = 1;
    } else {
        // BoxOf takes 20 pixels per size step, so a picture 40 wide gives size 2 and one 60 wide
        // gives size 3.
        const int width = ItemCatalogue::lookup(mount).picture.width;
        if (width == 40) unit.size = 2;
        if (width == 60) unit.size = 3;
    }

    const int t = world_.campaign.battleTerritory;
    const Territory& territory = world_.territories.at(t);
    // Each matching condition adds one point to the six combat figures, while hp, mp and speed
    // stay as they are. A guardian on side 0's ground whose terrain also suits him gets 2, so an
    // attack of 40 becomes 42.
    int bonus = 0;
    if (t == side(1).territory && ((HasSkill(general, kCruelty) && territory.kind == kCity) ||
                                   (HasSkill(general, kSiegeFighting) && territory.kind == kCastle) ||
                                   (HasSkill(general, kStudious) && territory.kind == kMilitaryFacility))) {
        ++bonus;
    }
    if (t == side(0).territory && HasSkill(general, kGuardian)) ++bonus;
    if (SkillCatalogue::terrainBonus(general, territory.terrain)) ++bonus;
    for (int* figure :
         {&unit.physAttack, &unit.physDefence, &unit.magAttack, &unit.magDefence, &unit.accuracy, &unit.evasion}) {
        *figure += bonus;
    }
}

void Battle::readPlatoonTraits(int s, int p) {
    PlatoonTraits& t = side(s).traits[p];
    // Cleared before the early return, so a platoon without a general holds no traits from before.
    t = PlatoonTraits{};
    const int g = side(s).leaders[p];
    if (g == 0) return;
    const General& general = world_.generals.at(g);
    t.charm = EffStat(general, kCharm);
    t.intellect = EffStat(general, kIntellect);
    // The trait arrays have three entries, so kWeaponTypeCount must not exceed 3. A weapon in
    // either hand counts.
    for (int w = 0; w < kWeaponTypeCount; ++w) {
        const auto type = static_cast<WeaponType>(w);
        t.generalWeapons[w] = ItemCatalogue::isWeaponOf(general.equipment[kRightHand], w) ||
                              ItemCatalogue::isWeaponOf(general.equipment[kLeftHand], w);
        t.soldierWeapons[w] = ItemCatalogue::isWeaponOf(world_.soldiers.itemAt(g, kRightHand), w) ||
                              ItemCatalogue::isWeaponOf(world_.soldiers.itemAt(g, kLeftHand), w);
        t.generalWeaponAttack[w] = SkillCatalogue::weaponAttackBonusOf(general, type);
        t.soldierWeaponAttack[w] = SkillCatalogue::weaponAttackBonusOf(general, type, Beneficiary::kSoldiers);
        t.generalWeaponDefence[w] = SkillCatalogue::weaponDefenceBonusOf(general, type);
        t.soldierWeaponDefence[w] = SkillCatalogue::weaponDefenceBonusOf(general, type, Beneficiary::kSoldiers);
    }
    t.soulReaper = HasSkill(general, kSoulReaper);
    t.gatheredMagic = HasSkill(general, kGatheredMagic);
    t.archerCorps = HasSkill(general, kArcherCorps);
}

void Battle::setupBattle() {
    state_ = BattleState{};
    sounds_.clear();
    returnToMap_.reset();
    state_.formationPhase = true;
    state_.firstOrder = true;

    CampaignState& c = world_.campaign;
    const int home = c.currentTerritory;
    const int target = c.battleTerritory;
    const bool homePlayer = world_.territories.at(home).owner == 0;
    const bool targetPlayer = world_.territories.at(target).owner == 0;
    // Owner 0 is the player, and side 0 takes the territory he owns. The sortie slot picks side
    // 0's army in all three cases; in a suppression side 1's army comes straight from intruderArmy
    // instead of a territory slot. If neither territory is the player's, the engagement stays
    // kNone and both armies stay 0.
    if (homePlayer && !targetPlayer) {
        state_.engagement = Engagement::kSortie;
        side(0).territory = home;
        side(1).territory = target;
        side(0).army = world_.territories.armyAt(home, c.sortieArmySlot);
        side(1).army = world_.territories.armyAt(target, c.engagedArmySlot);
    } else if (!homePlayer && targetPlayer) {
        state_.engagement = Engagement::kInterception;
        side(0).territory = target;
        side(1).territory = home;
        side(0).army = world_.territories.armyAt(target, c.sortieArmySlot);
        side(1).army = world_.territories.armyAt(home, c.engagedArmySlot);
    } else if (homePlayer && targetPlayer) {
        state_.engagement = Engagement::kSuppression;
        side(0).territory = target;
        side(1).territory = home;
        side(0).army = world_.territories.armyAt(target, c.sortieArmySlot);
        side(1).army = c.intruderArmy;
    }

    // Puts the enemy's record back to one fixed formation, whatever it held, before any deployment
    // runs.
    if (Army* enemy = world_.armies.find(side(1).army)) {
        enemy->shape = kShapeColumn;
        enemy->armyPosition = 1;
        enemy->generalPosition = 1;
        enemy->soldiersTakePart = 0;
    }

    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            const int g = world_.armies.leaderAt(side(s).army, p);
            // A leader number without an existing general becomes 0, so the later steps skip that
            // platoon instead of looking him up.
            side(s).leaders[p] = world_.generals.exists(g) ? g : 0;
            readPlatoonTraits(s, p);
        }
    }
    for (int s = 0; s < kBattleSides; ++s) {
        for (int p = 0; p < kGeneralSlots; ++p) {
            if (side(s).leaders[p] != 0) makeUnit(unit(s, p), side(s).leaders[p], true);
        }
    }

    for (int s = 0; s < kBattleSides; ++s) {
        // The slot counter runs on across platoons: if the first fields 12 soldiers they take
        // slots 3..14 and the next platoon starts at 15. Membership therefore rests on the leader
        // field, not on slot ranges.
        int next = kFirstSoldierSlot;
        for (int p = 0; p < kGeneralSlots; ++p) {
            const int g = side(s).leaders[p];
            if (g == 0) continue;
            BattleUnit soldier;
            makeUnit(soldier, g, false);
            const bool hasFlag = world_.generals.at(g).flag[0] != '\0';
            // The first places of the row fight, as many as the soldiers' mount leaves room for.
            const int fighting = ItemCatalogue::fightingSoldiers(world_.soldiers.itemAt(g, kMount));
            // Once slot 99 is filled the loop stops, and soldiers not yet placed keep their hp in
            // the table.
            for (int place = 0; place < fighting && next < kBattleSlots; ++place) {
                const int hp = world_.soldiers.hpAt(g, place);
                if (hp == 0) continue;
                BattleUnit& u = unit(s, next);
                u = soldier;
                u.hp = hp;
                world_.soldiers.setHp(g, place, 0);  // on the field now; the end writes survivors back
                // On side 0 each platoon's bearer is the soldier from place 0, so a platoon with
                // that place empty has none. Side 1 has at most one, in slot 3, and only if that
                // soldier's general has a flag.
                u.flagBearer = hasFlag && (s == 0 ? place == 0 : next == kFirstSoldierSlot);
                ++next;
            }
        }
    }

    deployPlayer();
    deployEnemy(false);
    // The enemy deploys again with choose set only when the player decides last, so that its
    // formation stands before he settles his.
    if (playerDecidesLast()) deployEnemy(true);
}

int Battle::platoonOf(int s, int g) const {
    // Empty platoons store leader 0, so without this check 0 would match the first of them.
    if (g == 0) return -1;
    const auto& leaders = side(s).leaders;
    for (int p = 0; p < kGeneralSlots; ++p) {
        if (leaders[p] == g) return p;
    }
    return -1;
}

// Null when the figure's leader heads no platoon of this side, as in an empty slot; callers must
// check.
const PlatoonTraits* Battle::traitsOf(int s, const BattleUnit& u) const {
    const int p = platoonOf(s, u.leader);
    return p < 0 ? nullptr : &side(s).traits[p];
}

// A negative platoon counts the whole side. Living figures off the field are counted too, since
// only hp is tested.
int Battle::countAlive(int s, int platoon, bool withGenerals) const {
    const int leader = platoon >= 0 ? side(s).leaders[platoon] : 0;
    int n = 0;
    for (int i = withGenerals ? 0 : kFirstSoldierSlot; i < kBattleSlots; ++i) {
        const BattleUnit& u = unit(s, i);
        if (u.hp > 0 && (platoon < 0 || u.leader == leader)) ++n;
    }
    return n;
}

PlatoonGauge Battle::platoonGauge(int s, int p) const {
    const int g = side(s).leaders[p];
    if (g == 0) return {};
    const bool generalOnly = world_.armies.at(side(s).army).soldiersTakePart == 1;
    long hp = 0;
    long maxHp = 0;
    double morale = 0;
    int n = 0;
    for (int i = 0; i < kBattleSlots; ++i) {
        const BattleUnit& u = unit(s, i);
        // When only generals take part, the platoon is judged by its general's slot alone.
        const bool member = generalOnly ? i == p : u.leader == g;
        if (!member || u.maxHp <= 0) continue;
        hp += std::max(u.hp, 0);
        maxHp += u.maxHp;
        morale += u.morale;
        ++n;
    }
    // A platoon whose figures all have maximum HP 0 shows empty bars.
    if (n == 0 || maxHp == 0) return {};
    // Both bars are cut to whole percent. Figures at 50 of 100 and -5 of 20 hp give 100 * 50 / 120
    // = 41, the negative hp counting as 0; morale 80 and 60 average to 70.
    return {static_cast<int>(100 * hp / maxHp), static_cast<int>(100.0 * morale / (100.0 * n))};
}

}  // namespace zk
