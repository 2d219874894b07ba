#pragma once

namespace zk {

class World;

// Moves the campaign to the stage after the current one (stage 1 after stage 5).
void AdvanceStage(World& world);

}  // namespace zk
