#pragma once
// Every enemy platoon on the map is made here: a general of the faction's race at the level
// the enemy strength and the stage call for, armed from the current territory's shop, with
// his skills and soldiers, leading a new army or joining one.
namespace zk {

class RandomSource;
class World;

// Raises one enemy platoon of race 0..6: a new army when `army` is 0 or has no platoon,
// else a further platoon of `army`. A new army lands in the first empty slot of the current
// territory, or becomes the intruder while an engagement is being set up (engagementPhase 1).
// Returns the army the platoon belongs to, 0 when none was raised: no free enemy general
// record, no free army record, no room in the territory or a full army. Nothing is left
// behind then, as a general in no army would hold his record for good.
int GenerateEnemyPlatoon(World& world, RandomSource& random, int army, int race);

}  // namespace zk
