#pragma once
// Where an automatic game stops: a stage set up, the ending reached, a cycle begun, or a
// number of turns played.
#include <string>
#include <string_view>

namespace zk {

struct AutoplayGoal {
    enum class Kind { Stage, Ending, Cycle, Turns };
    Kind kind = Kind::Ending;
    int value = 0;
};

// "stage2", "ending", "cycle2", "turn30" or "30"; false for anything else.
bool ParseAutoplayGoal(std::string_view text, AutoplayGoal& goal);
std::string DescribeGoal(const AutoplayGoal& goal);

}  // namespace zk
