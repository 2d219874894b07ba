#pragma once

namespace zk {

struct ScreenContext;

// The level-up presentation of the world map and the battle, run once per frame after the
// scene's own frame: the panel of a general's new level and figures, closed by a click, and
// after it, at the levels that bring one, the offer of his awakening skill.
void UpdateLevelUpPanel(ScreenContext& context);

}  // namespace zk
