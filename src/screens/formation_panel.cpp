/*
 * Draws the battle's formation screen afresh on each call and passes the player's clicks to
 * Battle. The kRows table drives it: a row gives a setting, its heading, its height and its
 * options, and an option's index is the value handed to changeFormation. Nothing is remembered
 * here between calls, as the current choices are read back from Battle. Backgrounds come first,
 * then headings and bars, then buttons, so that later drawing lies on top.
 */
#include "screens/formation_panel.h"

#include "battle/battle.h"
#include "screens/screen_context.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"

namespace zk {

namespace {

constexpr int kPanelX = 260;
constexpr int kOptionWidth = 40;
constexpr int kHelpX = 20;
constexpr int kHelpY = 450;
constexpr int kConfirmY = 330;
constexpr const char* kConfirmHelp = "両部隊の中で最も知力の高い武将のいる側が陣形を後に決定できます。";

struct Option {
    const char* label;
    const char* help;
};

struct SettingRow {
    FormationSetting setting;
    const char* heading;
    int y;  // the heading's line; the options stand on the line below
    // Entries of options in use. A row of two leaves its third with null strings, so a loop must
    // stop at count and not at 3.
    int count;
    Option options[3];
};

constexpr SettingRow kRows[] = {
    {FormationSetting::kShape,
     "布陣形状",
     150,
     3,
     {{"縦列", "兵士を縦に並べて配置する基本的な布陣です。"},
      {"三翼", "第１一小隊を中央、第２小隊を右翼、第３小隊を左翼に展開します。"},
      {"密集", "兵力を中央に集中します。騎兵や竜兵がいると左右に広がります。"}}},
    {FormationSetting::kArmyPosition,
     "部隊位置",
     195,
     2,
     {{"前方", "部隊を前方に配置します。"}, {"後方", "部隊を後方に配置します。"}, {}}},
    {FormationSetting::kGeneralPosition,
     "武将位置",
     240,
     2,
     {{"前方", "武将を部隊の前方に配置します。"}, {"後方", "武将を部隊の後方に配置します。"}, {}}},
    {FormationSetting::kSoldiersTakePart,
     "兵士参戦",
     285,
     2,
     {{"あり", "各小隊は歩兵なら３０騎、騎兵なら２０騎、竜兵なら９騎まで戦闘に参加できます。"},
      {"なし", "兵士を戦闘に参加させず、命令にタイムラグが生じません。"},
      {}}},
};

}  // namespace

void UpdateFormationPanel(ScreenContext& context, Battle& battle) {
    Toolkit& toolkit = context.toolkit;
    toolkit.drawPanel(10, kHelpY, 620, 20);
    for (const SettingRow& row : kRows) toolkit.drawPanel(kPanelX, row.y, 120, 40);
    toolkit.drawPanel(kPanelX, kConfirmY, 120, 20);

    for (const SettingRow& row : kRows) {
        toolkit.drawCentredText(row.y, row.heading);
        // The bar marks the current choice: value 2 puts it at 260 + 40 * 2 = 340, behind the
        // third button. It is drawn before the buttons are read, so a click can move it from the
        // next frame at the earliest.
        toolkit.drawBar(kPanelX + kOptionWidth * battle.formation(0, row.setting), row.y + 20, kOptionWidth, 20);
    }
    for (const SettingRow& row : kRows) {
        for (int v = 0; v < row.count; ++v) {
            const Option& option = row.options[v];
            const ButtonResult result = toolkit.button(kPanelX + kOptionWidth * v, row.y + 20, kOptionWidth, 20,
                                                       option.label, Layer::Screen, true);
            if (result == ButtonResult::Hovered) toolkit.drawShadowText(kHelpX, kHelpY, option.help);
            if (result == ButtonResult::Clicked) battle.changeFormation(row.setting, v);
        }
    }

    const char* label = battle.playerDecidesLast() ? "　 決定（後） 　" : "　 決定（先） 　";
    const ButtonResult confirm = toolkit.button(kPanelX, kConfirmY, 120, 20, label, Layer::Screen, true);
    // Hovering shows the help and no more: the test below asks for None before it calls
    // takeRightClick, so a right click on the button is left untaken.
    if (confirm == ButtonResult::Hovered) toolkit.drawShadowText(kHelpX, kHelpY, kConfirmHelp);
    // A right click anywhere but on the button confirms too.
    if (confirm == ButtonResult::Clicked || (confirm == ButtonResult::None && context.mouse.takeRightClick()))
        battle.confirmFormation();
}

}  // namespace zk
