#include "screens/level_up_panel.h"

#include "screens/screen_context.h"
#include "screens/shown_names.h"
#include "ui/info_line.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"
#include "world/skill_catalogue.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr const char* kRowLabels[LevelUpView::kRows] = {"Ｌｖ", "ＨＰ", "ＭＰ", "武力", "魔力",
                                                        "知力", "魅力", "統率", "敏捷"};
constexpr Colour kChangedArrow = Rgb(255, 0, 0);

// The layer the commands and the battle end leave set while they show level-ups, so the
// offer's buttons answer and none below them does.
constexpr Layer kOfferLayer = Layer::Message;
constexpr int kOptionX = 250;
constexpr int kOptionWidth = 140;
constexpr int kOptionHeight = 20;
constexpr int kOfferY = 175;
constexpr int kFirstSlotY = 240;
constexpr int kDeclineY = 315;

// The level in the plain number colour; a figure red at its cap, yellow when near it.
void DrawRowValue(Toolkit& toolkit, const GeneralTable& generals, int g, int row, int right, int y, int value) {
    if (row == 0) {
        toolkit.drawNumber(0, right, y, value);
        return;
    }
    switch (generals.figureTone(g, static_cast<Figure>(row - 1), value)) {
    case FigureTone::kAtCap: toolkit.drawNumberRed(0, right, y, value); break;
    case FigureTone::kNearCap: toolkit.drawNumberYellow(0, right, y, value); break;
    case FigureTone::kStandard: toolkit.drawNumber(0, right, y, value); break;
    }
}

void ShowLevelUpPanel(ScreenContext& context) {
    Toolkit& toolkit = context.toolkit;
    GeneralTable& generals = context.world.generals;
    const LevelUpView view = generals.levelUpView();
    toolkit.drawPanel(250, 130, 140, 220);
    toolkit.drawCentredText(140, GeneralName(toolkit.texts(), context.world, view.general));
    for (int row = 0; row < LevelUpView::kRows; ++row) {
        const int y = 160 + 20 * row;
        toolkit.drawShadowText(260, y, kRowLabels[row]);
        DrawRowValue(toolkit, generals, view.general, row, 320, y, view.before[row]);
        toolkit.canvas().setTextColour(view.before[row] != view.after[row] ? kChangedArrow : colours::kText);
        toolkit.drawShadowText(330, y, "→");
        toolkit.canvas().setTextColour(colours::kText);
        DrawRowValue(toolkit, generals, view.general, row, 380, y, view.after[row]);
    }
    MouseState& mouse = context.mouse;
    if (mouse.takeLeftClick() || mouse.takeRightClick()) generals.applyLevelUp();
}

// A skill's name as a button of the offer; hovering it shows what the skill does.
ButtonResult SkillOption(Toolkit& toolkit, int y, int skill) {
    const std::string_view name = SkillCatalogue::lookup(skill).name;
    const ButtonResult result = toolkit.button(kOptionX, y, kOptionWidth, kOptionHeight, name, kOfferLayer, true);
    if (result == ButtonResult::Hovered) DrawInfoLine(toolkit, SkillInfoLine(skill));
    return result;
}

void ShowAwakeningOffer(ScreenContext& context) {
    Toolkit& toolkit = context.toolkit;
    GeneralTable& generals = context.world.generals;
    // The two help panels at the top carry the information line of a hovered skill.
    toolkit.drawPanel(15, 10, 610, 45);
    toolkit.drawPanel(15, 60, 415, 20);
    toolkit.drawPanel(240, 145, 160, 60);
    toolkit.drawPanel(240, 210, 160, 100);
    toolkit.drawPanel(240, 315, 160, 20);

    toolkit.drawCentredText(155, "覚醒スキル");
    SkillOption(toolkit, kOfferY, generals.awakeningOffer());

    toolkit.drawCentredText(220, "習得位置");
    const auto skills = generals.at(generals.levelUpGeneral()).skills;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (SkillOption(toolkit, kFirstSlotY + 20 * slot, skills[static_cast<size_t>(slot)]) == ButtonResult::Clicked)
            generals.acceptAwakening(slot);
    }
    const ButtonResult decline =
        toolkit.button(kOptionX, kDeclineY, kOptionWidth, kOptionHeight, "　　習得しない　　", kOfferLayer, true);
    if (decline == ButtonResult::Clicked) generals.declineAwakening();
}

}  // namespace

void UpdateLevelUpPanel(ScreenContext& context) {
    switch (context.world.generals.updateLevelUp()) {
    case LevelUpStep::kPanel: ShowLevelUpPanel(context); break;
    case LevelUpStep::kAwakening: ShowAwakeningOffer(context); break;
    case LevelUpStep::kNone: break;
    }
}

}  // namespace zk
