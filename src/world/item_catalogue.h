#pragma once
// Every item of the game: weapons, shields, armour, clothes, accessories, mounts and goods,
// looked up by one-byte id (0 = none).
#include <array>
#include <cstdint>
#include <string_view>

#include "world/general.h"
#include "world/permission.h"

namespace zk {

class RandomSource;
class World;

enum class ItemKind : uint8_t {
    kNone = 0,
    kGoods = 1,       // 道具
    kSword = 2,       // 剣
    kSpear = 3,       // 槍
    kStaff = 4,       // 杖
    kBow = 5,         // 弓 (no such item exists)
    kArrow = 6,       // 矢 (no such item exists)
    kShield = 7,      // 盾
    kArmour = 8,      // 鎧
    kClothes = 9,     // 服
    kAccessory = 10,  // 飾
    kMount = 11,      // 騎
};

// Where the item's picture lies in the sheet of its kind (hand items, body items, mounts).
struct ItemPicture {
    int32_t x;
    int32_t y;
    int32_t width;  // mounts: 40 for a horse, 60 for a flying dragon
    int32_t height;
};

struct ItemRecord {
    std::string_view name;         // Shift-JIS, at most 18 bytes
    std::string_view description;  // one line, at most 60 bytes
    ItemKind kind;
    int32_t price;
    int8_t physAttackBonus;
    int8_t magAttackBonus;
    int8_t physDefenceBonus;
    int8_t magDefenceBonus;
    std::array<int8_t, kStatCount> statBonus;  // the 敏捷 entry of weapons and armour is their weight
    ItemPicture picture;
    Permission permission;
};

inline constexpr int kStarDiamond = 8;  // 8 to 11 are gems kept only to be sold

class ItemCatalogue {
public:
    // The record of the id; ids that are not items give the record of id 0 ("無し").
    static const ItemRecord& lookup(int id);

    // Whether general g may equip or use the item now: sex and race allowed, and still ready.
    static bool canEquip(int item, const General& g);

    // Whether the item is a weapon of type t (0 剣, 1 槍, 2 杖).
    static bool isWeaponOf(int item, int t);

    // How many of a platoon's soldiers fight on this mount of theirs: the first 30 on foot,
    // 20 on horses (pictures 40 wide), 9 on dragons (60 wide).
    static int fightingSoldiers(int mount);

    // Uses a good on general g (healing, potions, the beginner's manual). Returns whether the
    // item had an effect; gems and anything that is not a good do nothing.
    static bool useOn(World& world, int item, int g, RandomSource& random);
};

}  // namespace zk
