// The enemy's side of the war: each enemy army's action in the turn, and the invasions and
// rebellions that the player must meet with an army or lose the territory.
#include "core/random.h"
#include "strategy/enemy_generation.h"
#include "strategy/turn_flow.h"
#include "strategy/war.h"
#include "world/world.h"

namespace zk {
namespace {

int ArmyCount(const World& world, int t) {
    int n = 0;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        if (world.territories.armyAt(t, slot) != 0) ++n;
    }
    return n;
}

// How much the army gains by attacking territory t: its comrades left at home against the
// defenders, whose strength it misjudges the more the duller its best general.
int AttackScore(World& world, RandomSource& random, int home, int slot, int t) {
    const int army = world.territories.armyAt(home, slot);
    const int q = 30 - Clamp(world.armies.highestIntellect(army), 30, 0);
    int score = 0;
    for (int j = 0; j < kArmySlots; ++j) {
        if (const int defender = world.territories.armyAt(t, j); defender != 0) {
            score -= 5 + world.armies.soldierTotal(defender) + RandomInRange(random, -q, q);
        }
        if (const int comrade = world.territories.armyAt(home, j); comrade != 0 && j != slot) {
            score += 5 + 2 * world.armies.soldierTotal(comrade);
        }
    }
    if (world.territories.armyAt(t, 0) != 0) score -= world.territories.at(t).defence;
    return score;
}

void Reinforce(World& world, int home, int slot, int t) {
    const int army = world.territories.armyAt(home, slot);
    world.territories.setArmyAt(t, kArmySlots - 1, army);
    world.territories.compactArmies(t);
    world.territories.setArmyAt(home, slot, 0);
    world.territories.compactArmies(home);
}

}  // namespace

EnemyAction War::enemyArmyAct() {
    CampaignState& c = world_.campaign;
    const int home = c.currentTerritory;
    const int slot = c.engagedArmySlot;
    const int army = world_.territories.armyAt(home, slot);
    const int owner = world_.territories.at(home).owner;

    int best = 0;
    for (int t = 1; t < kTerritoryCount; ++t) {
        if (!world_.territories.borders(home, t)) continue;
        if (world_.territories.at(t).owner == owner) {
            if (ArmyCount(world_, home) - ArmyCount(world_, t) >= 2 && RandomInRange(random_, 0, 99) < 50) {
                Reinforce(world_, home, slot, t);
                return EnemyAction::Reinforced;
            }
            continue;
        }
        const int score = AttackScore(world_, random_, home, slot, t);
        if (score >= best && world_.armies.soldierTotal(army) > 0) {
            c.battleTerritory = t;
            best = score;
        }
    }

    // An army never leaves its territory empty, nor attacks after a battle of this turn.
    if (RandomInRange(random_, 0, 99) < best && world_.armies.at(army).ready == 1 &&
        world_.territories.armyAt(home, 1) != 0) {
        c.startEngagement();
        for (int p = 0; p < kPlatoonsPerArmy; ++p) world_.generals.setReady(world_.armies.leaderAt(army, p), 0);
        return EnemyAction::Attacks;
    }
    workAtHome(army);
    return EnemyAction::Worked;
}

// Each platoon leader draws one piece of work; the emptier the levels, soldier ranks, army
// slots and platoon places, the likelier each is filled, and the rest of the width up to 240
// is the chance of doing nothing.
void War::workAtHome(int army) {
    const CampaignState& c = world_.campaign;
    const int home = c.currentTerritory;
    const int race = world_.territories.at(home).owner - 1;
    for (int p = 0; p < kPlatoonsPerArmy; ++p) {
        const int leader = world_.armies.leaderAt(army, p);
        if (leader == 0) continue;
        const int t1 = world_.territories.levelCap(home, TerritoryLevel::kDevelopment) -
                       world_.territories.level(home, TerritoryLevel::kDevelopment);
        const int t2 = t1 + world_.territories.levelCap(home, TerritoryLevel::kDefence) -
                       world_.territories.level(home, TerritoryLevel::kDefence);
        const int t3 = t2 + world_.territories.levelCap(home, TerritoryLevel::kResearch) -
                       world_.territories.level(home, TerritoryLevel::kResearch);
        const int t4 = t3 + world_.capacity(leader) - world_.soldiers.count(leader);
        const int t5 = t4 + kArmySlots - ArmyCount(world_, home);
        const int t6 = t5 + kPlatoonsPerArmy - world_.armies.platoonCount(army);
        // A leader able to take more soldiers than the width allows has nothing to draw from.
        if (240 - t6 >= 0) {
            const int d = RandomInRange(random_, 0, 240 - t6);
            if (d < t1) {
                world_.territories.addLevel(home, TerritoryLevel::kDevelopment, 1);
            } else if (d < t2) {
                world_.territories.addLevel(home, TerritoryLevel::kDefence, 1);
            } else if (d < t3) {
                world_.territories.addLevel(home, TerritoryLevel::kResearch, 1);
            } else if (d < t4) {
                world_.soldiers.refill(leader, c.enemyLevel == 1 ? c.stage : 5);
            } else if (d < t5) {
                GenerateEnemyPlatoon(world_, random_, 0, race);
            } else if (d < t6) {
                GenerateEnemyPlatoon(world_, random_, army, race);
            }
        }
        world_.generals.setReady(leader, 0);
    }
}

WarStep War::defenceStep(bool rebellion) {
    CampaignState& c = world_.campaign;
    // Every message names the territory at stake on the map.
    auto message = [&](std::string_view text, int layerAfter) {
        WarStep step = MessageOf(text, layerAfter);
        step.territory = c.battleTerritory;
        return step;
    };
    if (rebellion && !world_.armies.exists(c.intruderArmy)) {
        // No rebel army could be raised: there is nobody to put down.
        return endSuccessfulDefence(true);
    }
    if (rebellion ? c.suppressionWon == 1 : c.interceptionWon == 1) {
        return wait(rebellion ? Waiting::SuppressionWon : Waiting::InterceptionWon,
                    message(rebellion ? "鎮圧に成功した！" : "迎撃に成功した！", rebellion ? 1 : 0));
    }
    const int defender = FirstReadyDefender(world_);
    if (!alertShown_) {
        return wait(Waiting::Alert,
                    message(rebellion ? "反乱が勃発した！" : "敵が攻めてきた！", defender == -1 ? 0 : 2));
    }
    if (defender == -1) {
        return wait(Waiting::Lost, message("占領された…", 0));
    }
    WarStep picker = StepOf(WarAsk::PickArmy);
    picker.text = rebellion ? "鎮圧する部隊を決定してください。" : "迎撃する部隊を決定してください。";
    picker.territory = c.battleTerritory;
    return wait(Waiting::Picker, picker);
}

WarStep War::endSuccessfulDefence(bool rebellion) {
    CampaignState& c = world_.campaign;
    if (rebellion) {
        world_.armies.deleteArmy(c.intruderArmy);
        c.intruderArmy = 0;
        c.suppressionWon = 0;
    } else {
        c.interceptionWon = 0;
    }
    c.endEngagement();
    alertShown_ = false;
    return StepOf(WarAsk::Done);
}

WarStep War::loseTerritory() {
    CampaignState& c = world_.campaign;
    world_.territories.conquer(c.engagedArmySlot);
    FinishEngagement(world_);
    c.sortieArmySlot = c.engagedArmySlot = 0;
    alertShown_ = false;
    return StepOf(WarAsk::Done);
}

}  // namespace zk
