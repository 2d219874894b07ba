/*
 * Draws the campaign's figures in a panel over the world map and hands the frame over to the
 * encyclopaedia while that is open. frame() acts on shown_ alone: at Nothing it draws nothing and
 * takes no click, so the caller may run it in each frame. Closing by right click also gives the
 * menu layer back to the map.
 */
#include "screens/status_panel.h"

#include "flow/save_file.h"
#include "screens/screen_context.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"
#include "world/world.h"

namespace zk {

void StatusPanel::frame() {
    if (shown_ == Shown::Encyclopaedia) {
        if (!encyclopaedia_.frame()) shown_ = Shown::Status;
        return;
    }
    if (shown_ != Shown::Status) return;
    Toolkit& toolkit = context_.toolkit;
    const CampaignState& campaign = context_.world.campaign;
    toolkit.drawPanel(235, 160, 170, 160);
    toolkit.drawShadowText(245, 170, "敵の強さ");
    if (const std::string_view word = EnemyLevelWord(campaign.enemyLevel); !word.empty())
        toolkit.drawShadowText(347, 170, word);
    toolkit.drawShadowText(245, 190, "過去開発収入");
    toolkit.drawNumber(0, 380, 190, campaign.pastDevelopmentIncome / 5);
    toolkit.drawShadowText(245, 210, "反乱勃発確率");
    // Scaled by 100 for display: a stored 1200 is drawn as 12 in front of the "%".
    toolkit.drawNumber(0, 380, 210, campaign.rebellionChance / 100);
    toolkit.drawShadowText(380, 211, "%");
    toolkit.drawShadowText(245, 230, "総ターン数");
    toolkit.drawNumber(0, 380, 230, campaign.totalTurns);
    toolkit.drawShadowText(245, 250, "クリア回数");
    toolkit.drawNumber(0, 380, 250, campaign.cycle);
    if (toolkit.button(245, 290, 150, 20, "　　 ＺＭ図鑑 　　", Layer::Panel, true) == ButtonResult::Clicked) {
        encyclopaedia_.open();
        shown_ = Shown::Encyclopaedia;
    } else if (context_.mouse.takeRightClick()) {
        shown_ = Shown::Nothing;
        context_.menuLayer.value = Layer::Screen;
    }
}

}  // namespace zk
