/*
 * Computes the battle numbers of a general and his soldiers from base stats, skills, race and
 * carried items. For a general everything starts from EffStat: attack and defence add item bonuses
 * to might or magic, while accuracy, evasion and speed add item weights to agility.
 * SoldierFiguresOf follows the same pattern from a race template, and adds a share of the leader's
 * own figures when he has a tutor skill. Nothing is cached here, so a change of equipment shows at
 * the next call.
 */
#include "world/combat_figures.h"

#include <algorithm>

#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"

namespace zk {
namespace {

inline constexpr int kAttackTutor = 101;   // 攻撃の指南
inline constexpr int kDefenceTutor = 102;  // 防御の指南

int Floor0(int value) { return std::max(value, 0); }

const ItemRecord& Item(const std::array<uint8_t, kEquipSlotCount>& equipment, EquipSlot slot) {
    return ItemCatalogue::lookup(equipment[slot]);
}

// The sum of one bonus over all five items.
template <typename Pick>
int AllItems(const std::array<uint8_t, kEquipSlotCount>& equipment, Pick pick) {
    int sum = 0;
    for (uint8_t id : equipment) sum += pick(ItemCatalogue::lookup(id));
    return sum;
}

// The weight is the item's agility bonus under another name; callers add it and never subtract it.
int Weight(const std::array<uint8_t, kEquipSlotCount>& equipment, EquipSlot slot) {
    return Item(equipment, slot).statBonus[kAgility];
}

int HandWeights(const std::array<uint8_t, kEquipSlotCount>& equipment) {
    return Weight(equipment, kRightHand) + Weight(equipment, kLeftHand);
}

}  // namespace

// Agility leaves out hands and body so that accuracy, evasion and speed can add them without
// counting them twice. The floor applies before the derived figures add their bonuses: a might of
// -5 counts as 0, so +10 attack from items yields 10, not 5.
int EffStat(const General& g, Stat stat) {
    const int items = stat == kAgility
                          ? Weight(g.equipment, kAccessory) + Weight(g.equipment, kMount)
                          : AllItems(g.equipment, [stat](const ItemRecord& r) { return r.statBonus[stat]; });
    return Floor0(g.stats[stat] + SkillCatalogue::statBonusOf(g, stat) + items);
}

int PhysAttackOf(const General& g) {
    return Floor0(EffStat(g, kMight) + AllItems(g.equipment, [](const ItemRecord& r) { return r.physAttackBonus; }));
}

int PhysDefenceOf(const General& g) {
    return Floor0(EffStat(g, kMight) + AllItems(g.equipment, [](const ItemRecord& r) { return r.physDefenceBonus; }));
}

int MagAttackOf(const General& g) {
    return Floor0(EffStat(g, kMagic) + AllItems(g.equipment, [](const ItemRecord& r) { return r.magAttackBonus; }));
}

int MagDefenceOf(const General& g) {
    return Floor0(EffStat(g, kMagic) + AllItems(g.equipment, [](const ItemRecord& r) { return r.magDefenceBonus; }));
}

int AccuracyOf(const General& g) { return Floor0(EffStat(g, kAgility) + HandWeights(g.equipment)); }

int EvasionOf(const General& g) { return Floor0(EffStat(g, kAgility) + Weight(g.equipment, kBody)); }

// With effective agility 60, hand weights of -5 together and a body weight of -4, accuracy is 55,
// evasion 56 and speed 51.
int SpeedOf(const General& g) {
    return Floor0(EffStat(g, kAgility) + HandWeights(g.equipment) + Weight(g.equipment, kBody));
}

SoldierFigures SoldierFiguresOf(const General& g, const SoldierRow& row, bool enemy, int enemyLevel) {
    const RaceTemplate t = RaceCatalogue::raceTemplate(g.race, EffectiveLevel(g), enemy, enemyLevel);
    const auto& items = row.soldierEquipment;
    auto itemSum = [&](auto pick) { return AllItems(items, pick); };
    const bool attackTutor = HasSkill(g, kAttackTutor);
    const bool defenceTutor = HasSkill(g, kDefenceTutor);
    // Whole-number division: a leader's figure of 130 gives 6, and one below 20 gives nothing.
    auto tutored = [](bool held, int leaderFigure) { return held ? leaderFigure / 20 : 0; };

    SoldierFigures f{};
    f.maxHp = t.hp;
    // might, magic and agility are not floored here, unlike in EffStat, so a negative value still
    // lowers the figures built on it. They must be set before those figures.
    f.might = t.stats[kMight] + itemSum([](const ItemRecord& r) { return r.statBonus[kMight]; });
    f.magic = t.stats[kMagic] + itemSum([](const ItemRecord& r) { return r.statBonus[kMagic]; });
    f.agility = t.stats[kAgility] + Weight(items, kAccessory) + Weight(items, kMount);
    f.physAttack = Floor0(f.might + itemSum([](const ItemRecord& r) { return r.physAttackBonus; }) +
                          tutored(attackTutor, PhysAttackOf(g)));
    f.magAttack = Floor0(f.magic + itemSum([](const ItemRecord& r) { return r.magAttackBonus; }) +
                         tutored(attackTutor, MagAttackOf(g)));
    f.accuracy = Floor0(f.agility + HandWeights(items) + tutored(attackTutor, AccuracyOf(g)));
    f.physDefence = Floor0(f.might + itemSum([](const ItemRecord& r) { return r.physDefenceBonus; }) +
                           tutored(defenceTutor, PhysDefenceOf(g)));
    f.magDefence = Floor0(f.magic + itemSum([](const ItemRecord& r) { return r.magDefenceBonus; }) +
                          tutored(defenceTutor, MagDefenceOf(g)));
    f.evasion = Floor0(f.agility + Weight(items, kBody) + tutored(defenceTutor, EvasionOf(g)));
    // Speed gets no share from either tutor skill.
    f.speed = Floor0(f.agility + HandWeights(items) + Weight(items, kBody));
    return f;
}

}  // namespace zk
