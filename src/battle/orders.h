#pragma once
// Which orders the battle carries out so far. The general's own acts (the siege weapons and
// the spells) and archery have their effects in a step of their own in the frame; until that
// step carries an order out, neither the order menu nor the enemy gives it.
#include "battle/battle_unit.h"

namespace zk {

constexpr bool OrderCarriedOut(int code) {
    return (code >= kRetreat && code <= kAdvance) || (code >= kFullAdvance && code <= kAbsoluteDefence && code != kArchery);
}

}  // namespace zk
