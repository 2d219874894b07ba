#pragma once
// The errand the automatic player runs at a stop on the world map, from the command that
// starts it until the map shows again.

namespace zk {

enum class Errand { None, Equip, Sortie, Guard, Conscript, Hire, Develop };

struct ErrandRun {
    // A single errand that takes this many steps has lost its way; the player backs out of it.
    static constexpr int kStepLimit = 80;

    Errand errand = Errand::None;
    int budget = 0;          // what it may spend
    int steps = 0;           // the screens it has answered
    bool abandoned = false;  // backing out of it to the map
};

}  // namespace zk
