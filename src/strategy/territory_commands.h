#pragma once
// What the player's territory commands cost and what they do: raising a territory's
// development, defence or research, conscripting soldiers and paying for a hire. The work is
// done by a whole army or by one platoon; every general who worked has used up his turn and
// earns experience and growth for it.
#include <array>

#include "world/army_table.h"
#include "world/territory_table.h"

namespace zk {

class RandomSource;
class World;

// The army or platoon the player picked for the work.
struct Workers {
    int army = 0;
    bool wholeArmy = false;
    int platoon = 0;  // when not the whole army
};

// One share per platoon of the army: the amount each leader worked for (0 = he did not).
using Shares = std::array<int, kPlatoonsPerArmy>;

// The number of platoons that share the work and its reward: the army's when the whole army
// works, else the one.
int WorkingPlatoons(const World& world, const Workers& workers);
int WorkingLeader(const World& world, const Workers& workers, int i);

// The experience panel's increase for a leader: the hundreds his experience would gain,
// 0 at his level limit.
int ExperienceIncrease(const World& world, int g, int gain);
// Each working leader gains base x his share in experience and, when his share is not 0,
// has used up his turn.
void AwardExperience(World& world, const Workers& workers, int base, const Shares& shares);

// The leader-weighted effective 知力 of a whole army, or the platoon leader's.
int WorkerIntellect(const World& world, const Workers& workers);
int WorkerCharm(const World& world, const Workers& workers);

// Raising a level by `amount` costs 40 - 知力 a level, at least 10 a level, at most 9999.
int LevelCommandCost(int intellect, int amount);
// How far the level may still rise.
int LevelRoom(const World& world, int t, TerritoryLevel level);
// The work done: the level rises, the workers learn and grow, the tally counts.
void RaiseLevel(World& world, RandomSource& random, int t, TerritoryLevel level, const Workers& workers, int amount);

// The soldiers the workers can still take.
int ConscriptRoom(const World& world, const Workers& workers);
// n recruits spread over the platoons in order, each filling its room first.
Shares ConscriptShares(const World& world, const Workers& workers, int n);
int ConscriptCost(const World& world, const Workers& workers, int n);
void Conscript(World& world, RandomSource& random, const Workers& workers, int n);

// The highest level a hire may have: the workers' highest level within 1..30.
int HireMaxLevel(const World& world, const Workers& workers);
// 100 to 500: dearer by level, cheaper by 魅力.
int HireCost(int level, int charm);
// The platoons a hire pays: the platoonCount the army had when the hire was decided (not the
// new one), or the one platoon.
int HiringPlatoons(const Workers& workers, int platoonCount);
// Their shares for a general of level L: (L + 2) / 3 each.
Shares HireShares(const Workers& workers, int platoonCount, int level);
// The reward of the platoonCount leaders who hired a general of level L.
void RewardHire(World& world, RandomSource& random, const Workers& workers, int platoonCount, int level);

}  // namespace zk
