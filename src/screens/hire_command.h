#pragma once
// 雇用: the picked army or platoon hires a new general of a level up to its own, at a cost its
// 魅力 lowers; the player shapes him in the creation screen, and the leaders who hired him
// earn experience and growth.
#include <functional>

#include "screens/territory_command.h"

namespace zk {

// Where the hire stands in the creation screen's hiring form.
enum class HiringAnswer { Shaping, Hired, SteppedBack };
// The creation screen in its hiring form for the picking army and level.
using HiringStep = std::function<HiringAnswer(int army, int level)>;

class HireCommand : public TerritoryCommand {
public:
    using TerritoryCommand::TerritoryCommand;

    // Where the hiring form of the creation screen plugs in; without it a hire goes no
    // further than its level.
    void setHiringStep(HiringStep step) { hiringStep_ = std::move(step); }

    void start();

private:
    enum class Step { SetLevel, ShapeGeneral, ShowHired, PayExperience };

    void work() override;

    HiringStep hiringStep_;
    Step step_ = Step::SetLevel;
    int cost_ = 0;
    int platoons_ = 0;  // the picking army's platoons when the hire was decided
};

}  // namespace zk
