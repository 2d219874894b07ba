#pragma once
// The pass over the ten territories that makes a turn: income and rebellions as it reaches
// each of the player's territories, a stop wherever the player has armies to command, one
// enemy army at a time in the enemy's territories, and at the end of the turn the counters,
// a share of past income and everyone's recovery. Nothing here draws; the world map calls
// AdvanceTerritory once a frame while no orders, engagement or game over hold the pass.
namespace zk {

class RandomSource;
class World;

enum class TurnStep {
    kEnemyArmyActs,   // engagedArmySlot names the army of the current enemy territory to act now
    kEnemyTerritory,  // the pass entered an enemy territory; its armies act from the next frame
    kPlayerCommands,  // the pass waits for the player's orders (commandPhase 1)
    kPassedThrough,   // a player territory without armies: paid and passed
    kRebellion,       // rebels rose in the current territory (engagementPhase 1, intruderArmy)
};

// One step of the pass: one enemy army, or the move to the next territory.
TurnStep AdvanceTerritory(World& world, RandomSource& random);

// After territory 10: the turn counters, a fifth of the past development income, and every
// army of every territory healed by its territory's research level and made ready again.
void EndTurn(World& world);

// The chance roll of a player territory; no roll (false) when neither its defence nor the
// plunder-driven rebellion chance leaves room for one.
bool RebellionBreaksOut(World& world, RandomSource& random, int t);
// Raises the rebel army of a random race in the highest free army record and opens the
// engagement in the current territory. Returns false, and nothing changes, when no army
// record or no enemy general is free: the rebellion then does not take place.
bool RaiseRebellion(World& world, RandomSource& random);

// " 次領へ ": every leader of the current territory's armies has acted, and the pass goes on.
void EndTerritoryOrders(World& world);

// An engagement over: the pass resumes, unless the commander is gone, which ends the game.
void FinishEngagement(World& world);

}  // namespace zk
