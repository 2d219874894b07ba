#include "autoplay/battle_orders.h"

#include <algorithm>
#include <string>

#include "autoplay/tallies.h"

namespace zk {
namespace {

// Clicks on the battlefield pause the fighting for the order menu; a careful commander looks
// in every ten seconds or so.
constexpr int kOrderInterval = 250;
constexpr int kPlunderBelowFunds = 2000;

}  // namespace

bool BattleOrders::playBattle(const SeenScreen& screen) {
    // The formation: the platoons in one column, soldiers along, then the confirmation. Wings
    // spread wider than the enemy's line march past it, break through at the far edge and
    // leave the fight to the centre alone.
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || b.label.find("決定（") == std::string::npos) continue;
        inBattle_ = true;
        battleFrames_ = 0;
        if (!formationSet_) {
            formationSet_ = true;
            if (const SeenButton* column = screen.live("縦列")) {
                hand_.click(*column);
                return true;
            }
        }
        formationSet_ = false;
        hand_.click(b);
        return true;
    }
    if (!inBattle_) return false;
    if (screen.showsPart(kBattleWonMark) || screen.showsPart(kBattleLostMark)) {
        inBattle_ = false;
        hand_.clickMessage();
        return true;
    }
    // The order menu: each platoon in turn presses on, or now and then uses a skill it has
    // the MP for; then the menu is confirmed.
    if (const SeenButton* confirm = screen.live("決　定")) {
        for (const SeenButton& advance : screen.buttons) {
            if (!advance.live || advance.label != "前進" ||
                std::find(orderedPlatoons_.begin(), orderedPlatoons_.end(), advance.y) != orderedPlatoons_.end())
                continue;
            orderedPlatoons_.push_back(advance.y);
            orderPlatoon(screen, advance);
            return true;
        }
        orderedPlatoons_.clear();
        hand_.click(*confirm);
        return true;
    }
    if (++battleFrames_ % (kOrderInterval / PlayerHand::kPace) == 0) hand_.clickBattlefield();
    return true;
}

void BattleOrders::orderPlatoon(const SeenScreen& screen, const SeenButton& advance) {
    // Its skills stand right of its standing orders, on their rows down to 後退.
    const SeenButton* retreat = &advance;
    for (const SeenButton& b : screen.buttons)
        if (b.reads("後退") && b.x == advance.x && b.y >= advance.y && (retreat == &advance || b.y < retreat->y))
            retreat = &b;
    const SeenButton* order = &advance;
    for (const SeenButton& skill : screen.buttons) {
        if (skill.live && skill.x == advance.x + advance.w && skill.y >= advance.y &&
            skill.y < retreat->y + retreat->h && hand_.draw(0, 2) == 0)
            order = &skill;
    }
    hand_.click(*order);
}

bool BattleOrders::playEngagement(const SeenScreen& screen, int funds) {
    // After a won battle the next defender steps forward: fight on, for a withdrawal leaves
    // the defenders time to recover.
    if (const SeenButton* fight = screen.live("戦闘！！")) {
        hand_.click(*fight);
        return true;
    }
    // Plunder raises the chance of rebellion: only when the war chest is low.
    if (screen.shows("略奪しますか？(増加資金　　)")) {
        if (const SeenButton* answer = screen.live(funds < kPlunderBelowFunds ? "はい" : "いいえ"))
            hand_.click(*answer);
        return true;
    }
    return false;
}

}  // namespace zk
