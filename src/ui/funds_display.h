#pragma once
#include "ui/toolkit.h"
#include "world/funds.h"

namespace zk {

// Where the world map shows the money: after "資金", at the right end of the status line.
inline constexpr int kWorldMapFundsRight = 615;
inline constexpr int kWorldMapFundsY = 60;

// The money in the shadowed number style, ending at x = right whatever its digits.
inline void DrawFunds(Toolkit& toolkit, const Funds& funds, int right = kWorldMapFundsRight, int y = kWorldMapFundsY) {
    toolkit.drawNumber(0, right, y, funds.get());
}

}  // namespace zk
