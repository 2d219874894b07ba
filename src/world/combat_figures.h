#pragma once
// What counts on the map and in battle: a general's effective attributes and his seven
// combat figures (物攻, 物防, 魔攻, 魔防, 命中, 回避, 行速), and the same for his soldiers.
// Derived on demand from the records and the catalogues, never stored.
#include "world/general.h"
#include "world/soldier_table.h"

namespace zk {

// effMight .. effAgility: the attribute with the general's abilities and items, never below 0.
// Agility counts only the accessory and the mount; the weights of weapons and armour come
// into the figures below instead.
int EffStat(const General& g, Stat stat);

// The number of soldiers the general can lead: his effective 統率.
inline int Capacity(const General& g) { return EffStat(g, kCommand); }

int PhysAttackOf(const General& g);
int PhysDefenceOf(const General& g);
int MagAttackOf(const General& g);
int MagDefenceOf(const General& g);
int AccuracyOf(const General& g);
int EvasionOf(const General& g);
int SpeedOf(const General& g);

struct SoldierFigures {
    int maxHp;
    int might;
    int magic;
    int agility;
    int physAttack;
    int magAttack;
    int accuracy;
    int physDefence;
    int magDefence;
    int evasion;
    int speed;
};

// The soldiers of general g are built from his race at his effective level (the enemy's
// with the enemy option) and carry the platoon's five items.
SoldierFigures SoldierFiguresOf(const General& g, const SoldierRow& row, bool enemy, int enemyLevel);

}  // namespace zk
