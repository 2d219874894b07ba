/*
 * Keeps the records of the armies and the rules for raising, filling, thinning and saving them. A
 * record names its leaders by general index, with 0 for an empty position; the methods keep
 * occupied positions at the front, so exists looks at the first leader alone. Strength, readiness
 * and the like are worked out on demand from the world's generals and soldiers. Raising an army
 * also enters it in a territory or the open engagement, and removing its last platoon withdraws it
 * from the territories. Saves are read in one of two record sizes, chosen by version.
 */
#include "world/army_table.h"

#include <algorithm>
#include <string>

#include "world/combat_figures.h"
#include "world/record_text.h"
#include "world/save_block.h"
#include "world/world.h"

namespace zk {
namespace {

// Stands in for every index out of range, so the reading methods need no check of their own: its
// leaders are all 0.
const Army kEmptyArmy{};

// The formation a new or converted army starts with: 縦列, 後方, 後方, soldiers take part.
void SetStartingFormation(Army& a) {
    a.shape = 0;
    a.armyPosition = 1;
    a.generalPosition = 1;
    a.soldiersTakePart = 0;
    a.reserved44 = 0;
}

// The record of files up to the old format: no formation settings.
struct OldArmy {
    // 16 + 12 + 12 + 4 bytes make the 44 of kOldRecordSize; another field would break the match
    // with kOldBlockSize.
    std::array<char, 16> name;
    std::array<int32_t, kPlatoonsPerArmy> leaders;
    std::array<int32_t, kPlatoonsPerArmy> originalLeaders;
    int32_t ready;
};

template <typename Io, typename A>
void TransferOld(Io& io, A& a) {
    io(a.name), io(a.leaders), io(a.originalLeaders), io(a.ready);
}

bool IsPlatoon(int p) { return p >= 0 && p < kPlatoonsPerArmy; }

}  // namespace

const Army& ArmyTable::at(int a) const {
    return (a > 0 && a < kArmyCount) ? armies_[static_cast<size_t>(a)] : kEmptyArmy;
}

Army* ArmyTable::find(int a) { return (a > 0 && a < kArmyCount) ? &armies_[static_cast<size_t>(a)] : nullptr; }

int ArmyTable::leaderAt(int a, int p) const { return IsPlatoon(p) ? at(a).leaders[static_cast<size_t>(p)] : 0; }

std::string_view ArmyTable::name(int a) const { return TextOf(at(a).name); }

void ArmyTable::setName(int a, std::string_view text) {
    if (Army* r = find(a)) SetText(r->name, text);
}

void ArmyTable::setReady(int a, int value) {
    if (Army* r = find(a)) r->ready = value;
}

int ArmyTable::create(int g) {
    if (g <= 0 || g >= kGeneralCount) return 0;
    int index = 0;
    // The sides fill the table from opposite ends, and the index == 0 test stops at the first gap:
    // with 1, 2 and 71 taken, the player gets 3 and the enemy 70.
    if (IsEnemyGeneral(g)) {
        for (int a = kArmyCount - 1; a >= 1 && index == 0; --a) {
            if (!exists(a)) index = a;
        }
    } else {
        for (int a = 1; a < kArmyCount && index == 0; ++a) {
            if (!exists(a)) index = a;
        }
    }
    if (index == 0) return 0;

    Army& army = armies_[static_cast<size_t>(index)];
    army = Army{};
    // "隊" is two bytes: a name of up to 13 bytes takes it and still fits with its terminator.
    const std::string_view general = world_.generals.name(g);
    SetText(army.name, general.size() <= 13 ? std::string(general) + "隊" : std::string(general));
    army.leaders = {g, 0, 0};
    army.originalLeaders = {g, 0, 0};
    SetStartingFormation(army);
    army.ready = 1;

    CampaignState& campaign = world_.campaign;
    // An army raised during an engagement gets no territory slot here; the campaign remembers it
    // as the intruder.
    if (campaign.engagementOpen()) {
        campaign.intruderArmy = index;
    } else {
        world_.territories.placeArmy(campaign.currentTerritory, index);
    }
    return index;
}

void ArmyTable::addPlatoon(int a, int g) {
    Army* army = find(a);
    if (army == nullptr && a != 0) return;
    // Army 0 is no army: like an empty record, it has no platoon to join.
    if (army == nullptr || army->leaders[0] == 0) {
        // create chooses the index itself, so the new army need not be number a.
        create(g);
        return;
    }
    for (int p = 1; p < kPlatoonsPerArmy; ++p) {
        if (army->leaders[static_cast<size_t>(p)] == 0) {
            army->leaders[static_cast<size_t>(p)] = g;
            army->originalLeaders[static_cast<size_t>(p)] = g;
            return;
        }
    }
}

void ArmyTable::removePlatoon(int a, int p) {
    Army* army = find(a);
    if (army == nullptr || !IsPlatoon(p)) return;
    if (p == 0 && name(a) != world_.generals.name(army->leaders[0])) {
        SetText(army->name, world_.generals.name(army->leaders[1]));
    }
    // Removing platoon 1 from {5, 8, 9} first gives {5, 9, 9}, and clearing the last position
    // leaves {5, 9, 0}. Without the shift a gap could stand at the front, and exists would take
    // the army for gone.
    for (int i = p; i + 1 < kPlatoonsPerArmy; ++i) {
        army->leaders[static_cast<size_t>(i)] = army->leaders[static_cast<size_t>(i) + 1];
        army->originalLeaders[static_cast<size_t>(i)] = army->originalLeaders[static_cast<size_t>(i) + 1];
    }
    army->leaders[kPlatoonsPerArmy - 1] = 0;
    army->originalLeaders[kPlatoonsPerArmy - 1] = 0;
    if (army->leaders[0] == 0) {
        // Has to go with the clearing: a slot still holding the index would later point at
        // whichever army create puts there.
        world_.territories.withdrawArmy(a);
        *army = Army{};
    }
}

void ArmyTable::deleteArmy(int a) {
    Army* army = find(a);
    if (army == nullptr) return;
    // The record is the list of whom to clear, so it is wiped last.
    for (int g : army->leaders) {
        world_.generals.clear(g);
        world_.soldiers.clearRow(g);
    }
    *army = Army{};
}

bool ArmyTable::allLeadersReady(int a) const {
    if (!exists(a)) return false;
    for (int g : at(a).leaders) {
        // Empty positions do not hold the army back; a general's ready field has to be exactly 1.
        if (g != 0 && world_.generals.at(g).ready != 1) return false;
    }
    return true;
}

template <typename Figure>
int ArmyTable::sumOverLeaders(int a, Figure figure) const {
    int sum = 0;
    for (int g : at(a).leaders) {
        if (g != 0) sum += figure(world_.generals.at(g));
    }
    return sum;
}

int ArmyTable::platoonCount(int a) const {
    return sumOverLeaders(a, [](const General&) { return 1; });
}

int ArmyTable::soldierTotal(int a) const {
    int total = 0;
    for (int g : at(a).leaders) {
        if (g != 0) total += world_.soldiers.count(g);
    }
    return total;
}

int ArmyTable::highestLevel(int a) const {
    int best = 0;
    for (int g : at(a).leaders) {
        if (g != 0) best = std::max<int>(best, world_.generals.at(g).level);
    }
    return best;
}

int ArmyTable::highestIntellect(int a) const {
    int best = 0;
    for (int g : at(a).leaders) {
        if (g != 0) best = std::max(best, EffStat(world_.generals.at(g), kIntellect));
    }
    return best;
}

int ArmyTable::sumMight(int a) const {
    return sumOverLeaders(a, [](const General& g) { return EffStat(g, kMight); });
}

int ArmyTable::sumMightPlus(int a) const {
    // Leaders of might 71, 50 and 40 give 161, plus 35 for each of the two further platoons: 231.
    // The half is rounded down before it is added.
    const int firstMight = EffStat(world_.generals.at(leaderAt(a, 0)), kMight);
    int sum = sumMight(a);
    for (int p = 1; p < kPlatoonsPerArmy; ++p) {
        if (leaderAt(a, p) != 0) sum += firstMight / 2;
    }
    return sum;
}

template <typename Figure>
int ArmyTable::leadFigure(int a, Figure figure) const {
    // Each half is rounded down by itself: 80, 61 and 45 give 80 + 30 + 22 = 132. The first leader
    // is read without a check, so an index without an army starts from the figure of general 0.
    int sum = figure(world_.generals.at(leaderAt(a, 0)));
    for (int p = 1; p < kPlatoonsPerArmy; ++p) {
        if (leaderAt(a, p) != 0) sum += figure(world_.generals.at(leaderAt(a, p))) / 2;
    }
    return sum;
}

int ArmyTable::leadIntellect(int a) const {
    return leadFigure(a, [](const General& g) { return EffStat(g, kIntellect); });
}
int ArmyTable::leadCharm(int a) const {
    return leadFigure(a, [](const General& g) { return EffStat(g, kCharm); });
}

void ArmyTable::reset() { armies_.fill(Army{}); }

void ArmyTable::write(BlockWriter& writer) const {
    for (const Army& a : armies_) Transfer(writer, a);
}

bool ArmyTable::read(BlockReader& in, int saveVersion) {
    // Format 251 itself still counts as old.
    if (saveVersion > kLastOldArmyFormat) {
        return ReadBlock(in, kBlockSize, [&](BlockReader& reader) {
            for (Army& a : armies_) Transfer(reader, a);
        });
    } else {
        return ReadBlock(in, kOldBlockSize, [&](BlockReader& reader) {
            OldArmy old{};
            TransferOld(reader, old);  // record 0 is never used and stays as it was
            for (int a = 1; a < kArmyCount; ++a) {
                TransferOld(reader, old);
                Army& army = armies_[static_cast<size_t>(a)];
                // Clearing first zeroes reserved45, which neither the old record nor
                // SetStartingFormation supplies.
                army = Army{};
                army.name = old.name;
                army.leaders = old.leaders;
                army.originalLeaders = old.originalLeaders;
                SetStartingFormation(army);
                army.ready = old.ready;
            }
        });
    }
}

}  // namespace zk
