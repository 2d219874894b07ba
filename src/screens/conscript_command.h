#pragma once
// 徴兵: new soldiers for the picked army's platoons, each filling its room in platoon order, or
// for one platoon, at the price of their kit; the leaders who took them earn experience and
// growth.
#include "screens/territory_command.h"

namespace zk {

class ConscriptCommand : public TerritoryCommand {
public:
    using TerritoryCommand::TerritoryCommand;

    void start();

private:
    enum class Step { SetAmount, ShowSoldiers, PayExperience };

    void work() override;

    Step step_ = Step::SetAmount;
};

}  // namespace zk
