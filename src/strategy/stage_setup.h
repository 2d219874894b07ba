#pragma once
// Turns the territory table into the opening position of a stage: the stage's map, the
// player's armies carried over into territory 1, the shops, the levels, the enemy garrisons,
// everyone healed, and the campaign counters that follow the stage.
namespace zk {

class RandomSource;
class World;

// Stage 1..5 (any other number is taken as 1). Called once a stage, before its map is shown:
// after the commander of a new game is created, and on entering the intermission.
void SetupStage(World& world, RandomSource& random, int stage);

}  // namespace zk
