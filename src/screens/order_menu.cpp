/*
 * Draws the order menu over the paused battle and passes the clicks on to it. UpdateOrderMenu runs
 * each frame, stacks one panel per platoon that has a general and puts the confirm button under
 * the last one. The menu keeps no state of its own: the choices live in the battle, which also
 * decides what can be chosen and takes the confirmation.
 */
#include "screens/order_menu.h"

#include "battle/battle.h"
#include "screens/panel_parts.h"
#include "screens/screen_context.h"
#include "screens/shown_names.h"
#include "ui/info_line.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr int kMenuX = 220;
constexpr int kMenuWidth = 200;
constexpr int kFirstY = 90;
constexpr int kPlatoonStep = 105;
constexpr int kStandingX = 230;
constexpr int kStandingWidth = 40;
constexpr int kSkillX = 270;
constexpr int kSkillWidth = 140;

struct StandingOrder {
    int code;
    const char* label;
};
constexpr StandingOrder kStandingOrders[] = {{kAdvance, "前進"}, {kDefend, "防御"}, {kRetreat, "後退"}};

// One platoon's panel; true when it was drawn (the platoon has a general).
bool PlatoonPanel(ScreenContext& context, Battle& battle, int p) {
    const int g = battle.side(0).leaders[p];
    if (g == 0) return false;
    Toolkit& toolkit = context.toolkit;
    const World& world = context.world;
    // Platoon 0 starts at y 90 and platoon 1 at 195; a panel is 100 high, which leaves a gap of 5.
    const int y0 = kFirstY + kPlatoonStep * p;
    toolkit.drawPanel(kMenuX, y0, kMenuWidth, 100);
    toolkit.drawCentredText(y0 + 10, GeneralName(toolkit.texts(), world, g));

    const auto& skills = world.generals.at(g).skills;
    if (battle.unit(0, p).alive()) {
        // Standing orders and skills share one range of codes, so this single value is compared
        // with both columns below.
        const int choice = battle.state().menuChoice[p];
        for (int row = 0; row < 3; ++row) {
            if (kStandingOrders[row].code == choice)
                toolkit.drawBar(kStandingX, y0 + 30 + 20 * row, kStandingWidth, 20);
        }
        for (int row = 0; row < kSkillSlots; ++row) {
            if (skills[row] == choice) {
                toolkit.drawBar(kSkillX, y0 + 30 + 20 * row, kSkillWidth, 20);
                // Only the first match is marked, so a code that stands in two skill slots gets
                // one bar.
                break;
            }
        }
    }
    for (int row = 0; row < 3; ++row) {
        const StandingOrder& order = kStandingOrders[row];
        const ButtonResult result = toolkit.button(kStandingX, y0 + 30 + 20 * row, kStandingWidth, 20, order.label,
                                                   Layer::Screen, battle.canChooseOrder(p, order.code));
        if (result == ButtonResult::Clicked) battle.chooseOrder(p, order.code);
    }
    // A skill the battle cannot carry out yet is shown but not offered. Hovered, even when it
    // cannot be chosen now, it explains itself at the top of the screen, over the gauges.
    for (int row = 0; row < kSkillSlots; ++row) {
        const int code = skills[row];
        const ButtonResult result =
            toolkit.button(kSkillX, y0 + 30 + 20 * row, kSkillWidth, 20, SkillCatalogue::lookup(code).name,
                           Layer::Screen, battle.canChooseOrder(p, code));
        if (result == ButtonResult::Clicked) battle.chooseOrder(p, code);
        if (result == ButtonResult::Hovered && SkillCatalogue::lookup(code).type != SkillType::kNone) {
            DrawHelpPanels(toolkit);
            DrawInfoLine(toolkit, SkillInfoLine(code));
        }
    }
    return true;
}

}  // namespace

void UpdateOrderMenu(ScreenContext& context, Battle& battle) {
    if (!battle.state().menuOpen) return;
    int confirmY = -1;
    for (int p = 0; p < kGeneralSlots; ++p) {
        // Ends up just below the last panel drawn: if that is platoon 1, 90 + 105 * 2 = 300. A gap
        // in the platoons does not matter, as the position comes from the index.
        if (PlatoonPanel(context, battle, p)) confirmY = kFirstY + kPlatoonStep * (p + 1);
    }
    // An army always has its first platoon; without any, the button still lets the fight go on.
    if (confirmY < 0) confirmY = kFirstY;
    Toolkit& toolkit = context.toolkit;
    toolkit.drawPanel(kMenuX, confirmY, kMenuWidth, 20);
    const ButtonResult confirm =
        toolkit.button(kMenuX, confirmY, kMenuWidth, 20, "　　　　 決　定 　　　　", Layer::Screen, true);
    // A right click confirms like the button, so the menu has no way to close without issuing the
    // orders.
    if (confirm == ButtonResult::Clicked || context.mouse.takeRightClick()) battle.confirmOrders();
}

}  // namespace zk
