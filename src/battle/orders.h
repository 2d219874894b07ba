#pragma once
// Which orders the battle carries out: the standing orders, the tactics, the siege weapons and
// the spells. Codes without a rule (34 to 40, 42, 43) are never offered nor chosen.
#include "battle/battle_unit.h"

namespace zk {

constexpr bool OrderCarriedOut(int code) {
    return (code >= kRetreat && code <= kAdvance) || (code >= kFullAdvance && code <= kAbsoluteDefence) ||
           (code >= kFirstWeapon && code <= kLastWeapon) || code == kVarius ||
           (code >= kFirstAreaSpell && code <= kSummon);
}

}  // namespace zk
