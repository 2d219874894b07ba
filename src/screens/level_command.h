#pragma once
// 開発, 防衛 and 研究: an army or a platoon raises one of the current territory's levels, at a
// cost its 知力 lowers, and earns experience and growth for each level.
#include "screens/territory_command.h"

namespace zk {

class LevelCommand : public TerritoryCommand {
public:
    using TerritoryCommand::TerritoryCommand;

    void start(TerritoryLevel level);

private:
    enum class Step { SetAmount, ShowRise, PayExperience };

    void work() override;

    TerritoryLevel level_ = TerritoryLevel::kDevelopment;
    Step step_ = Step::SetAmount;
};

}  // namespace zk
