#include "autoplay/outfitter.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "autoplay/army_rows.h"

namespace zk {
namespace {

// The soldiers' gear the player changes: right hand, left hand, body.
constexpr int kSoldierGearSlots = 3;
// Equipping every platoon of seven armies takes this many steps at most.
constexpr int kEquipStepLimit = 400;

bool NameHas(std::string_view name, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces)
        if (name.find(piece) != std::string_view::npos) return true;
    return false;
}

// The hand items a player tells apart by name: shields, and the staves that only casters use.
bool IsShield(std::string_view name) { return NameHas(name, {"シールド", "盾", "バックラー"}); }
bool IsStaff(std::string_view name) {
    return NameHas(name, {"杖", "ワンド", "ヴァジュラ", "ガンバンテイン", "カドゥケウス"});
}

// Whether the soldiers' gear slot (0 right hand, 1 left hand, 2 body) takes this item.
bool SuitsSlot(int slot, std::string_view name) {
    if (slot == 0) return !IsShield(name) && !IsStaff(name);
    if (slot == 1) return IsShield(name);
    return true;
}

}  // namespace

bool Outfitter::play(const SeenScreen& screen, ErrandRun& run) {
    if (screen.shows("兵数") && screen.button("解雇") == nullptr && !screen.shows("部　隊")) {
        // Another territory's platoon, shown read-only, not over the army table as a platoon
        // under the cursor is: nothing to do there.
        run.abandoned = true;
        hand_.back();
        return true;
    }
    if (run.errand != Errand::Equip) return false;
    const bool inShop = screen.shows("単価");
    const bool inDetail = screen.button("解雇") != nullptr;
    if (!inShop && !inDetail && !screen.shows("部　隊")) return false;
    if (run.abandoned || ++run.steps > kEquipStepLimit) {
        run.abandoned = true;
        hand_.back();
        return true;
    }
    if (inShop) {
        chooseItem(screen, run.budget);
    } else if (inDetail) {
        equipPlatoon(screen);
    } else {
        // The army list: the next platoon not yet looked at.
        const std::vector<ArmyRow> rows = ArmyRows(screen);
        auto isPlatoon = [&](const SeenButton& b) {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const ArmyRow& row) { return row.y == b.y && row.x != b.x; });
        };
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || !b.label.empty() || !isPlatoon(b)) continue;
            if (std::find(visited_.begin(), visited_.end(), std::make_pair(b.x, b.y)) != visited_.end()) continue;
            visited_.emplace_back(b.x, b.y);
            slot_ = 0;
            hand_.click(b);
            return true;
        }
        // Every platoon seen: the panel is closed and the stop goes on.
        run.abandoned = true;
        hand_.back();
    }
    return true;
}

void Outfitter::equipPlatoon(const SeenScreen& screen) {
    // A platoon's detail: its soldiers' weapon, shield and armour in turn, then back to the list.
    // Their gear is the soldier panel's column of items, from the top, above the soldiers' number.
    const SeenText* soldiersLabel = screen.text("兵数");
    const SeenText* soldiers = soldiersLabel != nullptr ? screen.numberTextRightOf(*soldiersLabel) : nullptr;
    const int count = soldiers != nullptr ? std::atoi(soldiers->text.c_str()) : 0;
    std::vector<const SeenButton*> gear;
    for (const SeenButton& b : screen.buttons)
        if (soldiers != nullptr && b.x == soldiers->x && b.y < soldiers->y && !b.label.empty()) gear.push_back(&b);
    while (slot_ < kSoldierGearSlots) {
        const size_t slot = static_cast<size_t>(slot_++);
        if (slot >= gear.size() || !gear[slot]->live) continue;
        carriedItem_ = gear[slot]->label;
        carriedSoldiers_ = count;
        shopAtBottom_ = false;
        hand_.click(*gear[slot]);
        return;
    }
    hand_.back();
}

void Outfitter::chooseItem(const SeenScreen& screen, int budget) {
    // The dearest gear is at the end of the list: look there first, then page back up.
    if (!shopAtBottom_) {
        if (const SeenButton* down = screen.live("↓")) {
            hand_.click(*down);
            return;
        }
        shopAtBottom_ = true;
    }
    // The shop's list: the items under "名前", their prices under "単価" and what each costs
    // the funds under "資金"; the carried gear's sale value beside "装備品売却".
    const SeenText* priceHeading = screen.text("単価");
    const SeenText* itemHeading = priceHeading != nullptr ? screen.textOnRow(*priceHeading, "名前") : nullptr;
    const SeenText* fundsHeading = priceHeading != nullptr ? screen.textOnRow(*priceHeading, "資金") : nullptr;
    const SeenButton* sell = screen.button("装備品売却");
    if (itemHeading == nullptr || fundsHeading == nullptr || sell == nullptr) {
        hand_.back();
        return;
    }
    // What the soldiers carry now is worth twice its sale value a soldier, in the list's units.
    const int sale = screen.numberOn(sell->y, sell->x, sell->x + sell->w, 0);
    const int carriedPrice = carriedSoldiers_ > 0 ? sale * 2 / carriedSoldiers_ : 0;
    const SeenButton* best = nullptr;
    int bestPrice = carriedPrice + 1;
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || b.x != itemHeading->x || b.label.empty() || b.label == carriedItem_ ||
            !SuitsSlot(slot_ - 1, b.label))
            continue;
        const int price = screen.numberUnder(*priceHeading, b.y, 0);
        const int cost = -screen.numberUnder(*fundsHeading, b.y, 0);
        if (price > bestPrice && cost <= budget) {
            best = &b;
            bestPrice = price;
        }
    }
    if (best != nullptr) {
        hand_.click(*best);
    } else if (const SeenButton* up = screen.live("↑")) {
        hand_.click(*up);
    } else {
        hand_.back();
    }
}

}  // namespace zk
