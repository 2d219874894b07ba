#pragma once
// Every skill by id: tactics and siege weapons ordered in battle, spells, and abilities that
// act by being held; plus the three basic battle orders at ids -1 to -3.
#include <array>
#include <cstdint>
#include <string_view>

#include "world/general.h"
#include "world/permission.h"

namespace zk {

enum class SkillType : uint8_t { kNone = 0, kTactic = 1, kMagic = 2, kAbility = 3 };

// Spell elements in the order of the element bonus arrays.
enum Element : int { kFire, kWater, kEarth, kWind, kThunder, kLight, kDark, kElementCount };

// Weapon types of the weapon bonuses.
enum WeaponType : int { kSwordWeapon, kSpearWeapon, kStaffWeapon, kWeaponTypeCount };

inline constexpr int kPositionalAccuracy = -1;    // 命中 decided by position: 位置判定
inline constexpr int kLearnableSkillLimit = 120;  // awakening draws come from ids below this

struct SkillRecord {
    int32_t id;
    std::string_view name;         // Shift-JIS, at most 18 bytes
    std::string_view description;  // one line, at most 60 bytes
    SkillType type;
    uint8_t mpCost;
    int8_t tacticPower;  // 0 = none
    int8_t magicPower;
    int8_t accuracy;          // 0 = none, kPositionalAccuracy, else the value
    int32_t commandFlag;      // may be given as a battle order
    int32_t affectsGeneral;   // an ability's effect reaches the general
    int32_t affectsSoldiers;  // an ability's effect reaches the soldiers
    std::array<int8_t, kStatCount> statBonus;
    std::array<int8_t, kWeaponTypeCount> weaponAttackBonus;
    std::array<int8_t, kWeaponTypeCount> weaponDefenceBonus;
    std::array<int8_t, kElementCount> elementAttackBonus;
    std::array<int8_t, kElementCount> elementDefenceBonus;
    // The spell's element as flags in the order 火, 風, 地, 水, 雷, 光, 闇 (not Element's order).
    std::array<int32_t, kElementCount> spellElement;
    Permission permission;
};

// Whose figures an ability sum is for: the general counts every ability he holds; his
// soldiers only those whose effect reaches the soldiers.
enum class Beneficiary { kGeneral, kSoldiers };

class SkillCatalogue {
public:
    // The record of the id; ids that are not skills give an empty "----------" record.
    static SkillRecord lookup(int id);

    // Whether general g may learn the skill (by sex and race).
    static bool canLearn(int skill, const General& g);

    // Sums over the abilities among the general's three skills.
    static int weaponAttackBonusOf(const General& g, WeaponType w, Beneficiary who = Beneficiary::kGeneral);
    static int weaponDefenceBonusOf(const General& g, WeaponType w, Beneficiary who = Beneficiary::kGeneral);
    static int elementAttackBonusOf(const General& g, Element e, Beneficiary who = Beneficiary::kGeneral);
    static int elementDefenceBonusOf(const General& g, Element e, Beneficiary who = Beneficiary::kGeneral);
    static int statBonusOf(const General& g, Stat s);

    // Whether one of the general's skills grants the ＋１ of fighting on this terrain.
    static bool terrainBonus(const General& g, int terrain);
};

}  // namespace zk
