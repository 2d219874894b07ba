/*
 * Builds an enemy general in a free record, then tries to place him in an army. The current
 * territory's shop is read first, one drawn combination decides his arms and his class, and the
 * class decides his skills. His soldiers are equipped from the same shop items, even where he
 * carries stronger ones himself. Enlisting comes last, and a refusal clears both the general's
 * record and his soldier row.
 */
#include "strategy/enemy_generation.h"

#include <vector>

#include "core/random.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kFirstEnemyGeneral = kLastPlayerGeneral + 1;
// A shop's weapon list is read in blocks of eight entries per tier and its armour list in blocks
// of four.
constexpr int kWeaponsPerTier = 8;
constexpr int kArmoursPerTier = 4;
constexpr int kStockTiers = 5;
constexpr int kEnemyFigureCap = 100;
constexpr int kEnemyStatCap = 30;

// The newest items of each kind the current territory's shop sells in this stage.
struct NewestStock {
    // A kind missing from the tier stays 0, and that 0 is later written to the equipment as an
    // empty place.
    int sword = 0;
    int spear = 0;
    int staff = 0;
    int shield = 0;
    int armour = 0;
    int clothes = 0;
};

// Decides which skill numbers may be drawn, and whether the race's innate skill is given.
enum class Class { kFighter, kCaster };

// One way of arming an enemy general, by the kinds of the newest stock.
enum class Pick { kNone, kSword, kSpear, kStaff, kShield, kArmour, kClothes };

struct Combination {
    Pick hand1;
    Pick hand2;
    Pick body;
    Class type;
};

// One row is drawn by index, so repeating a row raises its share: two swords fill two of the
// thirteen rows. Casters hold three rows, the ones with staffs and clothes. Adding or removing
// rows shifts these shares.
constexpr Combination kCombinations[] = {
    {Pick::kSword, Pick::kNone, Pick::kArmour, Class::kFighter},
    {Pick::kSword, Pick::kShield, Pick::kArmour, Class::kFighter},
    {Pick::kSword, Pick::kSword, Pick::kArmour, Class::kFighter},
    {Pick::kSpear, Pick::kNone, Pick::kArmour, Class::kFighter},
    {Pick::kSpear, Pick::kShield, Pick::kArmour, Class::kFighter},
    {Pick::kStaff, Pick::kNone, Pick::kClothes, Class::kCaster},
    {Pick::kNone, Pick::kSword, Pick::kArmour, Class::kFighter},
    {Pick::kShield, Pick::kSword, Pick::kArmour, Class::kFighter},
    {Pick::kSword, Pick::kSword, Pick::kArmour, Class::kFighter},
    {Pick::kNone, Pick::kSpear, Pick::kArmour, Class::kFighter},
    {Pick::kShield, Pick::kSpear, Pick::kArmour, Class::kFighter},
    {Pick::kNone, Pick::kStaff, Pick::kClothes, Class::kCaster},
    {Pick::kStaff, Pick::kStaff, Pick::kClothes, Class::kCaster},
};
constexpr int kCombinationCount = static_cast<int>(std::size(kCombinations));

int ItemOf(const NewestStock& stock, Pick pick) {
    switch (pick) {
    case Pick::kSword: return stock.sword;
    case Pick::kSpear: return stock.spear;
    case Pick::kStaff: return stock.staff;
    case Pick::kShield: return stock.shield;
    case Pick::kArmour: return stock.armour;
    case Pick::kClothes: return stock.clothes;
    case Pick::kNone: break;
    }
    return 0;
}

NewestStock NewestStockOf(const World& world) {
    const CampaignState& campaign = world.campaign;
    // Clamp takes the upper bound before the lower one. From the first cycle on, the top tier is
    // used whatever the stage.
    const int tier = campaign.cycle >= 1 ? kStockTiers : Clamp(campaign.stage, kStageCount, 1);
    const int t = campaign.currentTerritory;
    NewestStock newest;
    // Tier 3 reads weapon entries 16 to 23 and, below, armour entries 8 to 11. When a tier holds
    // two items of one kind, the later entry replaces the earlier.
    for (int i = kWeaponsPerTier * (tier - 1); i < kWeaponsPerTier * tier; ++i) {
        const int id = world.territories.stockAt(t, StockList::kWeapon, i);
        switch (ItemCatalogue::lookup(id).kind) {
        case ItemKind::kSword: newest.sword = id; break;
        case ItemKind::kSpear: newest.spear = id; break;
        case ItemKind::kStaff: newest.staff = id; break;
        case ItemKind::kShield: newest.shield = id; break;
        default: break;
        }
    }
    for (int i = kArmoursPerTier * (tier - 1); i < kArmoursPerTier * tier; ++i) {
        const int id = world.territories.stockAt(t, StockList::kArmour, i);
        switch (ItemCatalogue::lookup(id).kind) {
        case ItemKind::kArmour: newest.armour = id; break;
        case ItemKind::kClothes: newest.clothes = id; break;
        default: break;
        }
    }
    return newest;
}

// From 弱敵 on, a general carries the strongest items of the kind the shop gave him; his
// soldiers keep the shop's.
int StrongerItem(RandomSource& random, int item) {
    // The item passed in only selects the kind; its own strength plays no part. A kind not listed
    // here gives 0 without a draw.
    switch (ItemCatalogue::lookup(item).kind) {
    case ItemKind::kSword: return RandomInRange(random, 36, 39);
    case ItemKind::kSpear: return RandomInRange(random, 56, 59);
    case ItemKind::kStaff: return RandomInRange(random, 76, 79);
    case ItemKind::kShield: return RandomInRange(random, 136, 139);
    case ItemKind::kArmour: return RandomInRange(random, 156, 159);
    case ItemKind::kClothes: return RandomInRange(random, 176, 179);
    default: return 0;
    }
}

int StrongerAccessory(RandomSource& random) { return RandomInRange(random, 196, 199); }

// Numbers 81 to 119 suit both classes, 1 to 30 fighters and 44 to 80 casters. Zero and 31 to 43
// suit neither, so 0 can stand for no skill.
bool SuitsClass(int skill, Class type) {
    const bool shared = skill >= 81 && skill <= 119;
    return type == Class::kFighter ? (shared || (skill >= 1 && skill <= 30)) : (shared || (skill >= 44 && skill <= 80));
}

int DrawSkill(RandomSource& random, const General& g, Class type) {
    std::vector<int> candidates;
    for (int s = 0; s < kLearnableSkillLimit; ++s) {
        if (SuitsClass(s, type) && !HasSkill(g, s) && SkillCatalogue::canLearn(s, g)) candidates.push_back(s);
    }
    // An empty list gives the range 0 to 0, which keeps the draw below valid.
    const int last = candidates.empty() ? 0 : static_cast<int>(candidates.size()) - 1;
    // The draw is made even when nothing is left to learn, so the sequence of chance stays
    // the same whatever the catalogue allows.
    const int pick = RandomInRange(random, 0, last);
    return candidates.empty() ? 0 : candidates[static_cast<size_t>(pick)];
}

// Fighters learn into slots 1 to 3 from levels 5, 15 and 25; casters, who start with their
// race's spell, into slots 2 and 3 from levels 10 and 20.
void GiveSkills(RandomSource& random, General& g, Class type, int level) {
    struct Pass {
        int slot;
        int fromLevel;
    };
    // Slots count from 0 here. A level 17 fighter fills slots 0 and 1; a level 20 caster fills 1
    // and 2, leaving slot 0 to the innate skill.
    static constexpr Pass kFighterPasses[] = {{0, 5}, {1, 15}, {2, 25}};
    static constexpr Pass kCasterPasses[] = {{1, 10}, {2, 20}};
    // Generic because the two pass tables are arrays of different lengths.
    const auto give = [&](const auto& passes) {
        for (const Pass& pass : passes) {
            if (level < pass.fromLevel) continue;
            // Each skill is stored before the next draw, so HasSkill sees it and the same one is
            // not drawn twice.
            g.skills[static_cast<size_t>(pass.slot)] = static_cast<uint8_t>(DrawSkill(random, g, type));
        }
    };
    if (type == Class::kFighter) {
        give(kFighterPasses);
    } else {
        give(kCasterPasses);
    }
}

void SetFigures(General& g, const RaceTemplate& t, int level) {
    g.maxHp = g.hp = static_cast<uint8_t>(t.hp);
    g.maxMp = g.mp = static_cast<uint8_t>(t.mp);
    for (int s = 0; s < kStatCount; ++s) g.stats[s] = static_cast<uint8_t>(t.stats[s]);
    g.caps[kFigureMaxHp] = kEnemyFigureCap;
    g.caps[kFigureMaxMp] = kEnemyFigureCap;
    for (int s = 0; s < kStatCount; ++s) g.caps[FigureOfStat(static_cast<Stat>(s))] = kEnemyStatCap;
    // These four stats gain one point for every ten full levels: at level 27 a template value of
    // 29 becomes 31 and is held at 30. The remaining figures stay as the template gives them.
    for (Stat s : {kMight, kIntellect, kMagic, kAgility}) {
        g.stats[s] = static_cast<uint8_t>(Clamp(g.stats[s] + level / 10, kEnemyStatCap, 0));
    }
}

// Takes the lowest free number past the player's generals; 0 means that none is left.
int FreeEnemyGeneral(const World& world) {
    for (int g = kFirstEnemyGeneral; g < kGeneralCount; ++g) {
        if (!world.generals.exists(g)) return g;
    }
    return 0;
}

bool StandsIn(const World& world, int t, int army) {
    for (int slot = 0; slot < kArmySlots; ++slot) {
        if (world.territories.armyAt(t, slot) == army) return true;
    }
    return false;
}

// Puts general g at the head of a new army or into `army`; returns the army, 0 if neither.
int Enlist(World& world, int g, int army) {
    // An army number that does not exist, 0 among them, falls through to raising a new army. A
    // full army is refused rather than replaced.
    if (world.armies.exists(army)) {
        if (world.armies.platoonCount(army) >= kPlatoonsPerArmy) return 0;
        world.armies.addPlatoon(army, g);
        return army;
    }
    const int raised = world.armies.create(g);
    if (raised == 0) return 0;
    // A new army has to hold a slot in the current territory unless an engagement is open. Without
    // one, its only platoon is taken out again so that no army is left standing nowhere.
    if (!world.campaign.engagementOpen() && !StandsIn(world, world.campaign.currentTerritory, raised)) {
        world.armies.removePlatoon(raised, 0);
        return 0;
    }
    return raised;
}

}  // namespace

int GenerateEnemyPlatoon(World& world, RandomSource& random, int army, int race) {
    race = Clamp(race, kRaceCount - 1, 0);
    const CampaignState& campaign = world.campaign;
    const int level = EnemyGeneralLevel(campaign.enemyLevel, Clamp(campaign.stage, kStageCount, 1));
    const RaceTemplate t = RaceCatalogue::raceTemplate(race, level, true, campaign.enemyLevel);

    const int g = FreeEnemyGeneral(world);
    // Nothing has been written yet, so there is nothing to undo.
    if (g == 0) return 0;
    // The record and the soldier row are wiped before use, so fields not set below start empty.
    world.generals.clear(g);
    world.soldiers.clearRow(g);
    General& general = *world.generals.find(g);

    SetText(general.name, t.name);
    SetText(general.flag, t.flagFile);
    general.level = static_cast<uint8_t>(level);
    general.race = static_cast<uint8_t>(race);
    general.male = RandomInRange(random, 0, 1);
    general.ready = 0;

    const NewestStock newest = NewestStockOf(world);
    const int territory = campaign.currentTerritory;
    const int accessoryEntry = RandomInRange(random, 1, 10);
    const int accessory = world.territories.stockAt(territory, StockList::kAccessory, accessoryEntry);
    const int mountEntry = RandomInRange(random, 1, 15);
    // Draws 1 to 12 read stock places 0 to 11; 13 to 15 leave the general on foot.
    const int mount = mountEntry <= 12 ? world.territories.stockAt(territory, StockList::kMount, mountEntry - 1) : 0;

    const Combination& kit = kCombinations[RandomInRange(random, 0, kCombinationCount - 1)];
    const int hand1 = ItemOf(newest, kit.hand1);
    const int hand2 = ItemOf(newest, kit.hand2);
    const int body = ItemOf(newest, kit.body);

    // hand1, hand2 and body keep the shop's items because the soldiers are armed from them below.
    // Each hand is drawn separately, so a general with two swords may carry two different ones.
    if (campaign.enemyLevel >= 2) {
        general.equipment[kRightHand] = static_cast<uint8_t>(StrongerItem(random, hand1));
        general.equipment[kLeftHand] = static_cast<uint8_t>(StrongerItem(random, hand2));
        general.equipment[kBody] = static_cast<uint8_t>(StrongerItem(random, body));
        general.equipment[kAccessory] = static_cast<uint8_t>(StrongerAccessory(random));
    } else {
        general.equipment[kRightHand] = static_cast<uint8_t>(hand1);
        general.equipment[kLeftHand] = static_cast<uint8_t>(hand2);
        general.equipment[kBody] = static_cast<uint8_t>(body);
        general.equipment[kAccessory] = static_cast<uint8_t>(accessory);
    }
    general.equipment[kMount] = static_cast<uint8_t>(mount);

    // Must come before GiveSkills, so that the innate skill counts as known and is not drawn
    // again.
    if (kit.type == Class::kCaster) general.skills[0] = t.innateSkill;
    GiveSkills(random, general, kit.type, level);
    SetFigures(general, t, level);

    world.soldiers.setItem(g, kRightHand, hand1);
    world.soldiers.setItem(g, kLeftHand, hand2);
    world.soldiers.setItem(g, kBody, body);
    world.soldiers.setItem(g, kAccessory, accessory);
    // The soldiers ride on one of three draws, and then only if the general has a mount; the draw
    // is made either way.
    world.soldiers.setItem(g, kMount, RandomInRange(random, 0, 2) == 0 ? mount : 0);
    const int capacity = world.capacity(g);
    // Below enemy level 5 half the capacity is asked for, rounded down: 15 gives 7.
    world.soldiers.refill(g, campaign.enemyLevel >= 5 ? capacity : capacity / 2);

    // Left until the general is complete, so a refusal at any point in Enlist is undone here in
    // one place.
    const int joined = Enlist(world, g, army);
    if (joined == 0) {
        world.generals.clear(g);
        world.soldiers.clearRow(g);
    }
    return joined;
}

}  // namespace zk
