/*
 * Moves the campaign through the territories one step per call. AdvanceTerritory first reports an
 * army of the current territory that can act; when none is left it steps on, through EndTurn after
 * the last territory, then pays income and rolls for a rebellion if the player owns the new one.
 * Ready flags drive the pass: EndTerritoryOrders clears the leaders' flags and EndTurn restores
 * them.
 */
#include "strategy/turn_flow.h"

#include "core/random.h"
#include "strategy/enemy_generation.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kLastTerritory = kTerritoriesPerStage;
constexpr int kRaces = 7;
constexpr int kCommander = 1;

// An army may act when its first leader is ready and the others are absent or ready.
bool ArmyMayAct(const World& world, int a) {
    // The exists test comes first, so no leader is looked up for an empty slot. One spent leader
    // holds back the whole army.
    if (!world.armies.exists(a) || world.generals.at(world.armies.leaderAt(a, 0)).ready == 0) return false;
    for (int p = 1; p < kPlatoonsPerArmy; ++p) {
        const int g = world.armies.leaderAt(a, p);
        if (g != 0 && world.generals.at(g).ready == 0) return false;
    }
    return true;
}

// Leaders and army carry separate ready flags: ArmyMayAct reads the leaders', the choice of a
// defender in war.cpp the army's.
void RecoverArmy(World& world, int a, int research) {
    for (int p = 0; p < kPlatoonsPerArmy; ++p) {
        const int g = world.armies.leaderAt(a, p);
        if (g == 0) continue;
        world.generals.healHp(g, research);
        world.generals.healMp(g, research);
        world.generals.setReady(g, 1);
        for (int i = 0; i < kSoldierPlaces; ++i) world.soldiers.addHp(g, i, research);
    }
    if (world.armies.exists(a)) world.armies.setReady(a, 1);
}

// The highest army record with no leader, 0 when all 71 are in use.
int FreeRebelArmy(const World& world) {
    for (int a = kArmyCount - 1; a >= 1; --a)
        if (world.armies.leaderAt(a, 0) == 0) return a;
    return 0;
}

}  // namespace

TurnStep AdvanceTerritory(World& world, RandomSource& random) {
    CampaignState& campaign = world.campaign;
    campaign.engagedArmySlot = -1;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        if (ArmyMayAct(world, world.territories.armyAt(campaign.currentTerritory, slot))) {
            campaign.engagedArmySlot = slot;
            return TurnStep::kEnemyArmyActs;
        }
    }

    if (campaign.currentTerritory >= kLastTerritory)
        EndTurn(world);
    else
        ++campaign.currentTerritory;

    // Read after the move: EndTurn has gone back to 1, so the call that closes a turn also enters
    // its first territory.
    const int t = campaign.currentTerritory;
    if (world.territories.at(t).owner != 0) return TurnStep::kEnemyTerritory;

    world.funds.add(world.territories.at(t).development);
    TurnStep step = TurnStep::kPassedThrough;
    if (world.territories.armyAt(t, 0) != 0) {
        campaign.startOrders();
        step = TurnStep::kPlayerCommands;
    }
    // A rebellion outranks the step chosen above; if no rebels can be raised, that step stands.
    if (RebellionBreaksOut(world, random, t) && RaiseRebellion(world, random)) step = TurnStep::kRebellion;
    return step;
}

void EndTurn(World& world) {
    CampaignState& campaign = world.campaign;
    campaign.turn = Clamp(campaign.turn + 1, CampaignState::kCounterLimit, 1);
    campaign.totalTurns = Clamp(campaign.totalTurns + 1, CampaignState::kCounterLimit, 1);
    campaign.currentTerritory = 1;
    world.funds.add(campaign.pastDevelopmentIncome / 5);
    for (int t = 1; t <= kLastTerritory; ++t) {
        const int research = world.territories.at(t).research;
        for (int slot = 0; slot < kArmySlots; ++slot) RecoverArmy(world, world.territories.armyAt(t, slot), research);
    }
}

bool RebellionBreaksOut(World& world, RandomSource& random, int t) {
    const Territory& territory = world.territories.at(t);
    const int defended = territory.kind == kCastle ? territory.defence / 2 : territory.defence;
    // Part of the lower bound of a roll that must hit exactly 100, so defence widens the range and
    // lowers the odds. Defence 30 with a chance of 500 gives 20 + 2, a roll from 22 to 100; in a
    // castle it counts as 15 and the roll starts at 37.
    const int f = 50 - defended;
    const int g = world.campaign.rebellionChance;
    if (f == 0 && g == 0) return false;
    return RandomInRange(random, f + g / 200, 100) == 100;
}

bool RaiseRebellion(World& world, RandomSource& random) {
    CampaignState& campaign = world.campaign;
    const int army = FreeRebelArmy(world);
    if (army == 0) return false;
    const int race = RandomInRange(random, 0, kRaces - 1);
    campaign.battleTerritory = campaign.currentTerritory;
    campaign.startEngagement();
    campaign.intruderArmy = army;
    // The first platoon is required, and a 0 undoes the engagement just opened. The two after it
    // are optional: at stage 1 each needs a 0 out of 0 to 2, at stage 4 the range is 0 to 0 and
    // both are tried.
    if (GenerateEnemyPlatoon(world, random, army, race) == 0) {
        campaign.endEngagement();
        campaign.intruderArmy = 0;
        return false;
    }
    // As in a stage's garrisons: the later the stage or the stronger the enemy, the fuller.
    for (int i = 0; i < 2; ++i)
        if (RandomInRange(random, 0, (5 - campaign.stage) / 2) == 0 || campaign.enemyLevel >= 2)
            GenerateEnemyPlatoon(world, random, army, race);
    return true;
}

// With these leaders spent, the next AdvanceTerritory finds no army to act here and moves on.
void EndTerritoryOrders(World& world) {
    const int t = world.campaign.currentTerritory;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        for (int p = 0; p < kPlatoonsPerArmy; ++p) world.generals.setReady(world.armies.leaderAt(a, p), 0);
    }
    world.campaign.endOrders();
}

void FinishEngagement(World& world) {
    if (world.generals.exists(kCommander))
        world.campaign.endEngagement();
    else
        world.campaign.declareGameOver();
}

}  // namespace zk
