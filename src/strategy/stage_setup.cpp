#include "strategy/stage_setup.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/random.h"
#include "strategy/enemy_generation.h"
#include "strategy/standby_list.h"
#include "world/record_text.h"
#include "world/world.h"

namespace zk {
namespace {

using Territories = std::array<Territory, kTerritoryCount>;

// What each stage adds to every shop. From the second cycle on every tier is sold at once.
struct StockTier {
    std::initializer_list<int> weapons;
    std::initializer_list<int> armour;
    std::initializer_list<int> accessories;
    std::initializer_list<int> mounts;
};

const StockTier kStockTiers[kStageCount] = {
    {{21, 22, 41, 42, 61, 62, 121, 122}, {141, 142, 161, 162}, {191, 181, 182, 183, 184}, {201, 202, 203}},
    {{23, 24, 43, 44, 63, 64, 123, 124}, {143, 144, 163, 164}, {}, {204, 205, 206}},
    {{25, 26, 45, 46, 65, 66, 125, 126}, {145, 146, 165, 166}, {185, 186, 187, 188}, {}},
    {{27, 28, 47, 48, 67, 68, 127, 128}, {147, 148, 167, 168}, {}, {210, 211, 212}},
    {{29, 30, 49, 50, 69, 70, 129, 130}, {149, 150, 169, 170}, {189, 190}, {213, 214, 215}},
};

// Goods 1 to 7 are sold everywhere; one territory of each stage from the second on also
// sells a gem.
constexpr int kCommonGoods = 7;
struct GemShop {
    int territory;
    int item;
};
constexpr GemShop kGemShops[kStageCount] = {{0, 0}, {6, 9}, {4, 8}, {10, 10}, {1, 11}};

constexpr int kSettlingTerritory = 1;
constexpr int kHealAll = 100;

void CountStage(CampaignState& c, int stage) {
    c.stage = c.stageCopy = stage;
    c.turn = 1;
    c.totalTurns = Clamp(c.totalTurns + 1, CampaignState::kCounterLimit, 1);
    if (stage == 1) {
        c.totalTurns = 1;
        for (int32_t* tally : {&c.heldTerritoryTally, &c.developCount, &c.defendCount, &c.researchCount,
                               &c.conscriptCount, &c.hireLevelTally, &c.saveCount, &c.fieldedGeneralTally}) {
            *tally = 0;
        }
        if (c.cycle == 0) c.rebellionChance = 0;
    }
    if (c.cycle == 0) {
        c.pastDevelopmentIncome = c.developmentIncomeTally;
    } else if (stage == 1) {
        c.pastDevelopmentIncome = c.developmentIncomeTally;
        c.developmentIncomeTally = 0;
        // Plunder is half forgiven with each new cycle, and a little of it altogether.
        c.rebellionChance /= 2;
        if (c.rebellionChance < 100) c.rebellionChance = 0;
    }
}

void LoadTemplate(World& world, int stage) {
    const StageTemplate& map = StageTemplateFor(stage);
    for (int p = 1; p <= kTerritoriesPerStage; ++p) {
        const StageTerritory& from = map[static_cast<size_t>(p - 1)];
        Territory& to = *world.territories.find(p);
        to = Territory{};
        SetText(to.name, from.name);
        to.kind = from.kind;
        to.terrain = from.terrain;
        to.owner = from.owner;
        to.mapX = from.mapX;
        to.mapY = from.mapY;
        std::copy(from.adjacent.begin(), from.adjacent.end(), to.adjacent.begin());
        to.isTarget = from.isTarget;
    }
}

// Nothing of the enemy outlives its map: the garrisons of the enemy's territories, and any
// enemy army or general that stood on no territory (an intruder whose engagement never
// ended), which would otherwise be gathered as the player's or hold its record for good.
void ClearEnemy(World& world, const Territories& previous) {
    for (int p = 1; p <= kTerritoriesPerStage; ++p) {
        const Territory& t = previous[static_cast<size_t>(p)];
        if (t.owner == 0) continue;
        for (int32_t a : t.armies) world.armies.deleteArmy(a);
    }
    for (int a = 1; a < kArmyCount; ++a) {
        if (IsEnemyGeneral(world.armies.leaderAt(a, 0))) world.armies.deleteArmy(a);
    }
    for (int g = kLastPlayerGeneral + 1; g < kGeneralCount; ++g) {
        world.generals.clear(g);
        world.soldiers.clearRow(g);
    }
    world.campaign.intruderArmy = 0;
}

// Every surviving army of the player marches into territory 1; those beyond its seven slots
// are disbanded and their generals wait in the standby list.
void GatherPlayerArmies(World& world) {
    for (int a = 1; a < kArmyCount; ++a) {
        if (!world.armies.exists(a)) continue;
        if (world.territories.placeArmy(kSettlingTerritory, a) >= 0) continue;
        for (int p = 0; p < kPlatoonsPerArmy; ++p) {
            if (const int g = world.armies.leaderAt(a, p); g != 0) SendToStandby(world, g);
        }
        for (int p = 0; p < kPlatoonsPerArmy; ++p) world.armies.removePlatoon(a, 0);
    }
}

void RollLevels(Territory& t, RandomSource& random, int stage) {
    const int low = 5 * stage + 10;
    t.development = static_cast<int8_t>(RandomInRange(random, low, low + 5));
    t.defence = static_cast<int8_t>(RandomInRange(random, low, low + 5));
    t.research = static_cast<int8_t>(RandomInRange(random, low, low + 5));
    const auto own = static_cast<int8_t>(RandomInRange(random, low + 10, low + 15));
    switch (t.kind) {
    case kCity: t.development = own; break;
    case kCastle: t.defence = own; break;
    case kMilitaryFacility: t.research = own; break;
    default: break;
    }
}

void StockShop(World& world, int p, int stage) {
    const bool everyTier = world.campaign.cycle >= 1;
    for (int tier = 1; tier <= kStageCount; ++tier) {
        if (stage < tier && !everyTier) continue;
        const StockTier& stock = kStockTiers[tier - 1];
        for (int id : stock.weapons) world.territories.appendStock(p, StockList::kWeapon, id);
        for (int id : stock.armour) world.territories.appendStock(p, StockList::kArmour, id);
        for (int id : stock.accessories) world.territories.appendStock(p, StockList::kAccessory, id);
        for (int id : stock.mounts) world.territories.appendStock(p, StockList::kMount, id);
    }
    Territory& t = *world.territories.find(p);
    for (int i = 0; i < kCommonGoods; ++i) t.itemStock[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    const GemShop& gem = kGemShops[stage - 1];
    if (gem.territory == p) t.itemStock[kCommonGoods] = static_cast<uint8_t>(gem.item);
}

// Raises 1 to stage + 2 armies of the territory's faction; each may take up to two more
// platoons, the more surely the later the stage, and always against 弱敵 and stronger.
void RaiseGarrison(World& world, RandomSource& random, int p, int stage) {
    CampaignState& campaign = world.campaign;
    Territory& t = *world.territories.find(p);
    campaign.currentTerritory = p;
    if (t.owner == 0) t.owner = static_cast<uint8_t>(RandomInRange(random, 1, 7));
    const int race = t.owner - 1;
    const int count = RandomInRange(random, 1, stage + 2);
    for (int k = 0; k < count; ++k) {
        const int army = GenerateEnemyPlatoon(world, random, 0, race);
        for (int extra = 0; extra < 2; ++extra) {
            const int r = RandomInRange(random, 0, (5 - stage) / 2);
            // Without a head the platoons would each raise an army of their own, beyond the
            // number rolled.
            if ((r == 0 || campaign.enemyLevel >= 2) && army != 0) GenerateEnemyPlatoon(world, random, army, race);
        }
    }
}

void HealEveryone(World& world) {
    for (int a = 1; a < kArmyCount; ++a) {
        if (world.armies.exists(a)) world.armies.setReady(a, 1);
    }
    for (int g = 1; g < kGeneralCount; ++g) {
        if (!world.generals.exists(g)) continue;
        world.generals.healHp(g, kHealAll);
        world.generals.healMp(g, kHealAll);
        world.generals.setReady(g, 1);
        for (int i = 0; i < kSoldierPlaces; ++i) world.soldiers.addHp(g, i, kHealAll);
    }
}

}  // namespace

void SetupStage(World& world, RandomSource& random, int stage) {
    if (stage < 1 || stage > kStageCount) stage = 1;
    Territories previous{};
    for (int p = 1; p <= kTerritoriesPerStage; ++p) previous[static_cast<size_t>(p)] = world.territories.at(p);

    CountStage(world.campaign, stage);
    LoadTemplate(world, stage);
    ClearEnemy(world, previous);
    GatherPlayerArmies(world);

    for (int p = kTerritoriesPerStage; p >= 1; --p) {
        RollLevels(*world.territories.find(p), random, stage);
        StockShop(world, p, stage);
        if (p == kSettlingTerritory) {
            world.territories.find(p)->owner = 0;
        } else {
            RaiseGarrison(world, random, p, stage);
        }
    }

    HealEveryone(world);
    world.campaign.currentTerritory = kSettlingTerritory;
    world.campaign.battleTerritory = 0;
}

}  // namespace zk
