// Two enemy factions fight out a border without a battle scene: soldier against soldier, the
// attacker's army against each ready defending army in turn, generals looking on.
#include <algorithm>
#include <array>

#include "strategy/war.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kClashFrames = 15;  // the clash is settled in its sixteenth frame
constexpr int kClashSoundEvery = 3;
constexpr int kUnits = kPlatoonsPerArmy * kSoldierPlaces;

// Skills that strengthen a platoon's soldiers on the battleground, as in a battle.
constexpr int kCruelty = 107;        // 冷酷無比: attacking a city
constexpr int kSiegeFighting = 108;  // 攻城戦闘: attacking a castle
constexpr int kStudious = 109;       // 研究熱心: attacking a military facility
constexpr int kGuardian = 110;       // 守護者: defending

struct ClashUnit {
    int hp = 0;
    int attack = 0;
    int defence = 0;
};

// One army's soldiers, unit p x 30 + k being place k of platoon p.
struct ClashArmy {
    int army = 0;
    std::array<ClashUnit, kUnits> units{};
    int current = -1;

    bool beaten() const { return units[0].hp <= 0 && units[30].hp <= 0 && units[60].hp <= 0; }

    // The unit that fights now: the one already fighting while it stands, else the standing
    // one with the highest index.
    ClashUnit* fighter() {
        if (current < 0 || units[static_cast<size_t>(current)].hp <= 0) {
            current = -1;
            for (int i = kUnits - 1; i >= 0 && current == -1; --i) {
                if (units[static_cast<size_t>(i)].hp > 0) current = i;
            }
        }
        return current < 0 ? nullptr : &units[static_cast<size_t>(current)];
    }
};

int BattlegroundBonus(const General& g, const Territory& ground, bool attacking) {
    int bonus = 0;
    if (attacking &&
        ((HasSkill(g, kCruelty) && ground.kind == kCity) || (HasSkill(g, kSiegeFighting) && ground.kind == kCastle) ||
         (HasSkill(g, kStudious) && ground.kind == kMilitaryFacility))) {
        ++bonus;
    }
    if (!attacking && HasSkill(g, kGuardian)) ++bonus;
    if (SkillCatalogue::terrainBonus(g, ground.terrain)) ++bonus;
    return bonus;
}

ClashArmy LoadArmy(const World& world, int army, bool attacking) {
    const Territory& ground = world.territories.at(world.campaign.battleTerritory);
    ClashArmy result;
    result.army = army;
    for (int p = 0; p < kPlatoonsPerArmy; ++p) {
        const int g = world.armies.leaderAt(army, p);
        if (g == 0) continue;
        const SoldierFigures figures = world.soldierFigures(g);
        const int bonus = BattlegroundBonus(world.generals.at(g), ground, attacking);
        for (int k = 0; k < kSoldierPlaces; ++k) {
            const int hp = world.soldiers.hpAt(g, k);
            if (hp <= 0) continue;
            ClashUnit& u = result.units[static_cast<size_t>(p) * kSoldierPlaces + k];
            u.hp = hp;
            u.attack = figures.physAttack + bonus;
            u.defence = figures.physDefence + bonus + (attacking ? 0 : ground.defence / 10);
        }
    }
    return result;
}

void WriteBack(World& world, const ClashArmy& side) {
    for (int p = 0; p < kPlatoonsPerArmy; ++p) {
        const int g = world.armies.leaderAt(side.army, p);
        if (g == 0) continue;
        for (int k = 0; k < kSoldierPlaces; ++k) {
            world.soldiers.setHp(g, k, side.units[static_cast<size_t>(p) * kSoldierPlaces + k].hp);
        }
        world.soldiers.compact(g);
    }
}

// Fights until one side is beaten; returns whether the attacker still stands.
bool Fight(ClashArmy& attacker, ClashArmy& defender) {
    while (!attacker.beaten() && !defender.beaten()) {
        ClashUnit* a = attacker.fighter();
        ClashUnit* d = defender.fighter();
        if (a == nullptr || d == nullptr) break;
        const int toDefender = std::max(a->attack - d->defence, 1);
        const int toAttacker = std::max(d->attack - a->defence, 1);
        d->hp = std::max(d->hp - toDefender, 0);
        a->hp = std::max(a->hp - toAttacker, 0);
    }
    return !attacker.beaten();
}

}  // namespace

WarStep War::clashStep() {
    const CampaignState& c = world_.campaign;
    ++clashFrame_;
    if (clashFrame_ < kClashFrames && clashFrame_ % kClashSoundEvery == 0) {
        world_.events().soundEffect(SoundEffect::Attack);
    }
    if (clashFrame_ < kClashFrames) {
        WarStep step = StepOf(WarAsk::Clash);
        step.territory = c.battleTerritory;
        return step;
    }
    settleClash();
    return StepOf(WarAsk::Done);
}

void War::settleClash() {
    CampaignState& c = world_.campaign;
    const int t = c.battleTerritory;
    ClashArmy attacker = LoadArmy(world_, world_.territories.armyAt(c.currentTerritory, c.engagedArmySlot), true);
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int army = world_.territories.armyAt(t, slot);
        if (!world_.armies.exists(army) || world_.armies.at(army).ready != 1 || world_.armies.soldierTotal(army) == 0) {
            continue;
        }
        ClashArmy defender = LoadArmy(world_, army, false);
        const bool standing = Fight(attacker, defender);
        WriteBack(world_, attacker);
        WriteBack(world_, defender);
        if (!standing) break;
        // Packing the rows may have moved the attacker's soldiers; fight on from the rows.
        const int current = attacker.current;
        attacker = LoadArmy(world_, attacker.army, true);
        attacker.current = current;
    }
    bool emptied = true;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        if (world_.armies.soldierTotal(world_.territories.armyAt(t, slot)) > 0) emptied = false;
    }
    if (emptied) world_.territories.conquer(c.engagedArmySlot);
    clashFrame_ = -1;
    c.endEngagement();
}

}  // namespace zk
