/*
 * Steps the stage from 1 to 5 and round again, keeping stageCopy equal.
 */
#include "flow/campaign_progress.h"

#include "world/world.h"

namespace zk {

void AdvanceStage(World& world) {
    CampaignState& campaign = world.campaign;
    campaign.stage = campaign.stage == 5 ? 1 : campaign.stage + 1;
    campaign.stageCopy = campaign.stage;
}

}  // namespace zk
