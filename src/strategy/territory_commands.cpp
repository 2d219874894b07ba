/*
 * Works out what the territory commands cost and yield, and applies their results. Every command
 * starts from a Workers value, either one platoon or a whole army, which WorkingPlatoons and
 * WorkingLeader turn into a loop over leaders. A Shares array then says how much of the work falls
 * to each of them, and that share drives experience, growth and the loss of readiness. The cost
 * functions change nothing and charge nothing; the functions that apply a command do not touch the
 * funds either, so payment is left to the caller.
 */
#include "strategy/territory_commands.h"

#include <span>

#include "core/random.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kCostLimit = 9999;
constexpr int kLevelWorkExperience = 100;
constexpr int kHireExperience = 500;
constexpr int kHireLevelLimit = 30;

// Points for one unit of work. Grow multiplies them by the levels raised, the soldiers taken in or
// the share of a hire.
struct GrowthPoints {
    Figure figure;
    int points;
};
using Growth = std::span<const GrowthPoints>;

constexpr GrowthPoints kDevelopGrowth[] = {{kFigureMaxHp, 20}, {kFigureMaxMp, 20},     {kFigureMight, 20},
                                           {kFigureMagic, 20}, {kFigureIntellect, 80}, {kFigureAgility, 40}};
constexpr GrowthPoints kDefendGrowth[] = {
    {kFigureMaxHp, 40}, {kFigureMight, 40}, {kFigureMagic, 20}, {kFigureIntellect, 80}, {kFigureAgility, 20}};
constexpr GrowthPoints kResearchGrowth[] = {
    {kFigureMaxMp, 40}, {kFigureMight, 20}, {kFigureMagic, 40}, {kFigureIntellect, 80}, {kFigureAgility, 20}};
constexpr GrowthPoints kConscriptGrowth[] = {{kFigureMaxHp, 40}, {kFigureCommand, 160}};
constexpr GrowthPoints kHireGrowth[] = {{kFigureMaxHp, 200}, {kFigureCharm, 800}};

// What each level raised teaches the leaders who worked for it.
Growth LevelGrowth(TerritoryLevel level) {
    switch (level) {
    case TerritoryLevel::kDevelopment: return kDevelopGrowth;
    case TerritoryLevel::kDefence: return kDefendGrowth;
    case TerritoryLevel::kResearch: break;
    }
    return kResearchGrowth;
}

void Grow(World& world, RandomSource& random, int g, Growth growth, int times) {
    for (const GrowthPoints& growthPoints : growth)
        world.generals.gain(g, growthPoints.figure, growthPoints.points * times, true, random);
}

// Returns a reference into the campaign, so that AddTally changes the stored counter itself.
int32_t& TallyOf(CampaignState& campaign, TerritoryLevel level) {
    switch (level) {
    case TerritoryLevel::kDevelopment: return campaign.developCount;
    case TerritoryLevel::kDefence: return campaign.defendCount;
    case TerritoryLevel::kResearch: break;
    }
    return campaign.researchCount;
}

// Nothing is divided: each working leader is credited with the full amount. Three leaders who
// raise a level by 2 have a share of 2 each.
Shares EvenShares(const World& world, const Workers& workers, int amount) {
    Shares shares{};
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i) shares[static_cast<size_t>(i)] = amount;
    return shares;
}

int Room(const World& world, int g) { return g == 0 ? 0 : world.capacity(g) - world.soldiers.count(g); }

}  // namespace

int WorkingPlatoons(const World& world, const Workers& workers) {
    return workers.wholeArmy ? world.armies.platoonCount(workers.army) : 1;
}

// For a single platoon the index is ignored and the chosen platoon's leader comes back, which lets
// callers use one loop for both cases.
int WorkingLeader(const World& world, const Workers& workers, int i) {
    return world.armies.leaderAt(workers.army, workers.wholeArmy ? i : workers.platoon);
}

// Counts the hundreds crossed, not gain / 100: with 250 experience a gain of 175 reaches 425 and
// yields 4 - 2 = 2 levels. A general already at his highest level gets 0.
int ExperienceIncrease(const World& world, int g, int gain) {
    const General& general = world.generals.at(g);
    if (general.level >= MaxLevel(general)) return 0;
    return (general.experience + gain) / 100 - general.experience / 100;
}

void AwardExperience(World& world, const Workers& workers, int base, const Shares& shares) {
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i) {
        const int g = WorkingLeader(world, workers, i);
        const int share = shares[static_cast<size_t>(i)];
        world.generals.gainExperience(g, base * share);
        // A leader with no share did no work and keeps his action for this turn.
        if (share != 0) world.generals.setReady(g, 0);
    }
}

int WorkerIntellect(const World& world, const Workers& workers) {
    if (workers.wholeArmy) return world.armies.leadIntellect(workers.army);
    return EffStat(world.generals.at(WorkingLeader(world, workers, 0)), kIntellect);
}

int WorkerCharm(const World& world, const Workers& workers) {
    if (workers.wholeArmy) return world.armies.leadCharm(workers.army);
    return EffStat(world.generals.at(WorkingLeader(world, workers, 0)), kCharm);
}

// Intellect lowers the price down to a floor of 10 a level. For 3 levels, intellect 25 costs 15 *
// 3 = 45; intellect 35 would cost 15 and is raised to 30. From intellect 30 upward the floor
// applies.
int LevelCommandCost(int intellect, int amount) {
    if (amount == 0) return 0;
    return Clamp((40 - intellect) * amount, kCostLimit, amount * 10);
}

int LevelRoom(const World& world, int t, TerritoryLevel level) {
    return world.territories.levelCap(t, level) - world.territories.level(t, level);
}

// Each leader earns the growth for the full amount, while the territory and the campaign tally
// take it once, however many platoons worked.
void RaiseLevel(World& world, RandomSource& random, int t, TerritoryLevel level, const Workers& workers, int amount) {
    AwardExperience(world, workers, kLevelWorkExperience, EvenShares(world, workers, amount));
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i)
        Grow(world, random, WorkingLeader(world, workers, i), LevelGrowth(level), amount);
    world.territories.addLevel(t, level, amount);
    AddTally(TallyOf(world.campaign, level), amount);
}

int ConscriptRoom(const World& world, const Workers& workers) {
    int room = 0;
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i) room += Room(world, WorkingLeader(world, workers, i));
    return room;
}

// Fills the platoons in order, each up to its free places, and hands the rest on. With room for 4,
// 3 and 8, ten recruits split into 4, 3 and 3. Whatever exceeds the total room is given to nobody,
// so n should stay within ConscriptRoom.
Shares ConscriptShares(const World& world, const Workers& workers, int n) {
    Shares shares{};
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i) {
        const int share = Clamp(n, Room(world, WorkingLeader(world, workers, i)), 0);
        shares[static_cast<size_t>(i)] = share;
        n -= share;
    }
    return shares;
}

// Uses the same split as Conscript, because the price of a soldier depends on the leader he joins.
// The quote holds only while the platoons' free places stay unchanged.
int ConscriptCost(const World& world, const Workers& workers, int n) {
    const Shares shares = ConscriptShares(world, workers, n);
    int cost = 0;
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i)
        cost += shares[static_cast<size_t>(i)] * world.soldiers.unitCost(WorkingLeader(world, workers, i));
    return cost;
}

void Conscript(World& world, RandomSource& random, const Workers& workers, int n) {
    // Fixed once before any refill, since filling a platoon shrinks the room from which the split
    // is worked out.
    const Shares shares = ConscriptShares(world, workers, n);
    AwardExperience(world, workers, kLevelWorkExperience, shares);
    for (int i = 0; i < WorkingPlatoons(world, workers); ++i) {
        const int g = WorkingLeader(world, workers, i);
        const int share = shares[static_cast<size_t>(i)];
        Grow(world, random, g, kConscriptGrowth, share);
        world.soldiers.refill(g, share);
    }
    AddTally(world.campaign.conscriptCount, n);
}

int HireMaxLevel(const World& world, const Workers& workers) {
    const int level = workers.wholeArmy ? world.armies.highestLevel(workers.army)
                                        : world.generals.at(WorkingLeader(world, workers, 0)).level;
    return Clamp(level, kHireLevelLimit, 1);
}

// Level 10 with charm 20 costs 100 - 60 + 150 = 190. The result is kept between 100 and 500.
int HireCost(int level, int charm) { return Clamp(level * 10 - charm * 3 + 150, 500, 100); }

int HiringPlatoons(const Workers& workers, int platoonCount) { return workers.wholeArmy ? platoonCount : 1; }

Shares HireShares(const Workers& workers, int platoonCount, int level) {
    Shares shares{};
    // A third of the level, rounded up: level 1 gives 1, level 4 gives 2 and level 30 gives 10.
    for (int i = 0; i < HiringPlatoons(workers, platoonCount); ++i) shares[static_cast<size_t>(i)] = (level + 2) / 3;
    return shares;
}

// platoonCount is passed in rather than read from the army, which may have gained a platoon
// through the hire. With a count of 2 and three platoons now present, the third has share 0: he
// earns nothing and stays ready. For a level 4 hire each rewarded leader gets 2 * 500 = 1000
// experience.
void RewardHire(World& world, RandomSource& random, const Workers& workers, int platoonCount, int level) {
    const Shares shares = HireShares(workers, platoonCount, level);
    AwardExperience(world, workers, kHireExperience, shares);
    for (int i = 0; i < HiringPlatoons(workers, platoonCount); ++i)
        Grow(world, random, WorkingLeader(world, workers, i), kHireGrowth, shares[static_cast<size_t>(i)]);
    AddTally(world.campaign.hireLevelTally, level);
}

}  // namespace zk
