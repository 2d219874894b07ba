/*
 * Holds the general records and applies the rules of growth to them. gain and gainExperience fill
 * counters, levelUpView turns those into levels and points without changing anything, and
 * applyLevelUp stores the result and keeps the remainders. Reads go through at, which yields a
 * record for any index, while changes to a single general go through find, so a bad index changes
 * nothing. New skills and equipment also reach the soldiers, the discoveries and the events
 * through world_.
 */
#include "world/general_table.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"
#include "world/save_block.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

const General kEmptyGeneral{};

constexpr int kAwakeningInterval = 5;

// The level the enemy's strength and the stage make the measure of growth: a general below
// it grows faster.
int ReferenceLevel(int enemyLevel, int stage) {
    switch (enemyLevel) {
    // The product is taken before the division so that the half levels count: stage 3 gives 21 / 2
    // - 2 = 8.
    case 1: return stage * 7 / 2 - 2;
    case 2: return 2 * stage + 15;
    case 3: return stage + 25;
    case 4: return 30;
    default: return 0;
    }
}

bool IsAwakeningLevel(int level) {
    return level >= kAwakeningInterval && level <= kAwakeningInterval * kAwakeningSkills &&
           level % kAwakeningInterval == 0;
}

// Clamp takes the upper limit before the lower one. At the ceiling of 30000 a counter holds three
// whole levels or points, and further growth is lost until a level-up spends some.
int AddGrowth(int counter, int n) { return Clamp(counter + n, kGrowthLimit, 0); }

}  // namespace

// Index 0 counts as out of range. The shared empty record has a maximum HP of 0, which is why
// exists is false for such an index.
const General& GeneralTable::at(int g) const {
    return (g > 0 && g < kGeneralCount) ? generals_[static_cast<size_t>(g)] : kEmptyGeneral;
}

General* GeneralTable::find(int g) {
    return (g > 0 && g < kGeneralCount) ? &generals_[static_cast<size_t>(g)] : nullptr;
}

std::string_view GeneralTable::name(int g) const { return TextOf(at(g).name); }

void GeneralTable::setName(int g, std::string_view text) {
    if (General* r = find(g)) SetText(r->name, text);
}

// The item is stored before the event goes out, so whoever handles it finds the new equipment in
// the record.
void GeneralTable::equip(int g, EquipSlot slot, int item) {
    General* r = find(g);
    if (r == nullptr) return;
    r->equipment[slot] = static_cast<uint8_t>(item);
    world_.events().equipmentChanged(g);
    if (slot == kAccessory && item == kTrainingWeights) {
        // Adding 0 HP heals nobody; the call is made for its limit, which brings HP down to the
        // maximum the weights have lowered.
        for (int i = 0; i < kSoldierPlaces; ++i) world_.soldiers.addHp(g, i, 0);
    }
}

void GeneralTable::setSkill(int g, int slot, int skill) {
    General* r = find(g);
    if (r == nullptr || slot < 0 || slot >= kSkillSlots) return;
    r->skills[static_cast<size_t>(slot)] = static_cast<uint8_t>(skill);
    // Must follow the store above, because the capacity depends on the skills now held. Skill 0
    // empties the slot and is not recorded as met.
    world_.soldiers.refill(g, 0);
    if (skill != 0) world_.discoveries.markSkill(skill);
}

void GeneralTable::setReady(int g, int value) {
    if (General* r = find(g)) r->ready = value;
}

void GeneralTable::setStandbyOrder(int g, int value) {
    if (General* r = find(g)) r->standbyOrder = static_cast<uint8_t>(value);
}

void GeneralTable::clear(int g) {
    if (General* r = find(g)) *r = General{};
}

void GeneralTable::reset() { generals_.fill(General{}); }

// The sum is an int and is clamped before it is narrowed to a byte, so a large n cannot wrap. A
// negative n takes HP away, down to 0.
void GeneralTable::healHp(int g, int n) {
    if (General* r = find(g)) r->hp = static_cast<uint8_t>(Clamp(r->hp + n, r->maxHp, 0));
}

void GeneralTable::healMp(int g, int n) {
    if (General* r = find(g)) r->mp = static_cast<uint8_t>(Clamp(r->mp + n, r->maxMp, 0));
}

void GeneralTable::raise(int g, Figure figure, int n) {
    General* r = find(g);
    if (r == nullptr || figure < 0 || figure >= kFigureCount) return;
    uint8_t& value = FigureField(*r, figure);
    const int cap = r->caps[figure];
    if (value + n >= cap) {
        value = static_cast<uint8_t>(cap);
        r->progress[figure] = 0;
    } else {
        // A maximum HP of 0 would mark the slot as free, so a lowering potion has to leave 1.
        const int floor = figure == kFigureMaxHp ? 1 : 0;
        value = static_cast<uint8_t>(std::max(value + n, floor));
    }
}

void GeneralTable::gainExperience(int g, int n) {
    General* r = find(g);
    if (r == nullptr || r->level >= MaxLevel(*r)) return;
    r->experience = AddGrowth(r->experience, n);
}

// The roll is in tenths of the amount gained. At strength 2 and stage 3 the reference is 21, so a
// general of effective level 14 lags by 7 and rolls from 2 to 4; a roll of 2 on a gain of 500 adds
// 100. Training weights widen the lag by 10.
int GeneralTable::growthRoll(const General& g, RandomSource& random) const {
    const int lag = ReferenceLevel(world_.campaign.enemyLevel, world_.campaign.stage) - EffectiveLevel(g);
    if (lag <= 3) return RandomInRange(random, 0, 2);
    if (lag <= 6) return RandomInRange(random, 1, 3);
    if (lag <= 9) return RandomInRange(random, 2, 4);
    return RandomInRange(random, 3, 5);
}

void GeneralTable::gain(int g, Figure figure, int n, bool withBonus, RandomSource& random) {
    General* r = find(g);
    if (r == nullptr || figure < 0 || figure >= kFigureCount) return;
    if (r->level >= MaxLevel(*r) || FigureValue(*r, figure) >= r->caps[figure]) return;
    // The division drops fractions, so small gains may earn no bonus: 4 * 2 / 10 is 0.
    const int bonus = withBonus ? n * growthRoll(*r, random) / 10 : 0;
    r->progress[figure] = AddGrowth(r->progress[figure], n + bonus);
}

void GeneralTable::initFromRace(int g, int level, RandomSource& random) {
    General* r = find(g);
    if (r == nullptr) return;
    const RaceTemplate t = RaceCatalogue::raceTemplate(r->race, level, false, 0);
    // The caps are drawn from the level 1 figures, so a general created at a high level gets no
    // higher caps than one created at level 1.
    const RaceTemplate first = RaceCatalogue::raceTemplate(r->race, 1, false, 0);

    r->level = static_cast<uint8_t>(level);
    r->maxHp = r->hp = static_cast<uint8_t>(t.hp);
    r->maxMp = r->mp = static_cast<uint8_t>(t.mp);
    for (int s = 0; s < kStatCount; ++s) r->stats[s] = static_cast<uint8_t>(t.stats[s]);

    r->caps[kFigureMaxHp] = static_cast<uint8_t>(RandomInRange(random, first.hp + 30, 100));
    r->caps[kFigureMaxMp] = static_cast<uint8_t>(RandomInRange(random, first.mp + 30, 100));
    for (int s = 0; s < kStatCount; ++s) {
        r->caps[FigureOfStat(static_cast<Stat>(s))] =
            static_cast<uint8_t>(RandomInRange(random, first.stats[s] + 10, 30));
    }

    r->experience = 0;
    r->progress.fill(0);
    r->awakeningSkills.fill(0);

    // The skills must be set before the draw below, which leaves out those he holds. The two empty
    // slots also make HasSkill true for 0, so id 0 is never a candidate.
    setSkill(g, 0, t.innateSkill);
    setSkill(g, 1, 0);
    setSkill(g, 2, 0);

    // Each awakening skill is drawn from what he could learn and does not hold or expect yet.
    for (size_t k = 0; k < r->awakeningSkills.size(); ++k) {
        std::vector<int> candidates;
        for (int s = 0; s < kLearnableSkillLimit; ++s) {
            const bool held = HasSkill(*r, s) ||
                              std::find(r->awakeningSkills.begin(), r->awakeningSkills.begin() + static_cast<long>(k),
                                        s) != r->awakeningSkills.begin() + static_cast<long>(k);
            if (!held && SkillCatalogue::canLearn(s, *r)) candidates.push_back(s);
        }
        const int n = static_cast<int>(candidates.size());
        // With no candidate left the entry stays 0, which awakeningSkillAt reports as no offer.
        r->awakeningSkills[k] =
            n == 0 ? 0 : static_cast<uint8_t>(candidates[static_cast<size_t>(RandomInRange(random, 0, n - 1))]);
    }

    world_.soldiers.refill(g, 0);
    for (int i = 0; i < kSoldierPlaces; ++i) world_.soldiers.addHp(g, i, 100);
}

// The level check keeps the index within the array: level 5 reads entry 0, level 30 entry 5, and
// level 35 is turned away.
int GeneralTable::awakeningSkillAt(int g, int level) const {
    if (!IsAwakeningLevel(level)) return 0;
    return at(g).awakeningSkills[static_cast<size_t>(level / kAwakeningInterval - 1)];
}

FigureTone GeneralTable::figureTone(int g, Figure figure, int value) const {
    const int cap = at(g).caps[figure];
    if (value == cap) return FigureTone::kAtCap;
    // With a cap of 30, values from 20 to 29 are near it and 19 is not.
    if (value >= cap - 10) return FigureTone::kNearCap;
    return FigureTone::kStandard;
}

LevelUpView GeneralTable::levelUpView(int g) const {
    const General& r = at(g);
    const int maxLevel = MaxLevel(r);
    LevelUpView view{g, {}, {}};
    view.before[0] = r.level;
    // All pending levels are taken at once: level 4 with 25000 experience becomes 6.
    view.after[0] = Clamp(r.level + r.experience / kExperiencePerLevel, maxLevel, 0);
    for (int f = 0; f < kFigureCount; ++f) {
        const auto figure = static_cast<Figure>(f);
        view.before[f + 1] = FigureValue(r, figure);
        view.after[f + 1] = Clamp(FigureValue(r, figure) + r.progress[f] / kProgressPerPoint, r.caps[f], 0);
    }
    // Every level brings one more point of HP or MP: HP on even levels, MP on odd ones, and
    // both on reaching the maximum level.
    const int newLevel = view.after[0];
    // Row 0 is the level, so each figure sits one row further on. The extra point depends on the
    // level reached alone: going from 4 to 6 adds one HP and no MP.
    int& maxHp = view.after[1 + kFigureMaxHp];
    int& maxMp = view.after[1 + kFigureMaxMp];
    if (newLevel % 2 == 0 || newLevel == maxLevel) maxHp = Clamp(maxHp + 1, r.caps[kFigureMaxHp], 0);
    if (newLevel % 2 == 1 || newLevel == maxLevel) maxMp = Clamp(maxMp + 1, r.caps[kFigureMaxMp], 0);
    return view;
}

void GeneralTable::applyLevelUp(int g) {
    if (!hasLevelUp(g)) return;
    // The view has to be taken before the counters are reduced, since it is worked out from them.
    // find cannot return null here, as an empty record has no experience and hasLevelUp has
    // already turned it away.
    const LevelUpView view = levelUpView(g);
    General& r = *find(g);
    r.experience %= kExperiencePerLevel;
    for (int f = 0; f < kFigureCount; ++f) {
        // A figure already at its cap keeps its progress.
        if (FigureValue(r, static_cast<Figure>(f)) < r.caps[f]) r.progress[f] %= kProgressPerPoint;
    }
    r.level = static_cast<uint8_t>(view.after[0]);
    for (int f = 0; f < kFigureCount; ++f)
        FigureField(r, static_cast<Figure>(f)) = static_cast<uint8_t>(view.after[f + 1]);
    // Growth ends at the maximum level, so the leftovers are dropped, and with no experience left
    // hasLevelUp turns false.
    if (r.level == MaxLevel(r)) {
        r.experience = 0;
        r.progress.fill(0);
    }
}

void GeneralTable::write(BlockWriter& writer) const {
    // Record 0 is written too, although at and find never hand it out; the block size counts it.
    for (const General& g : generals_) Transfer(writer, g);
}

bool GeneralTable::read(BlockReader& in) {
    return ReadBlock(in, kBlockSize, [&](BlockReader& reader) {
        for (General& g : generals_) Transfer(reader, g);
    });
}

}  // namespace zk
