#include "ui/level_up_panel.h"

#include "app/game.h"
#include "ui/info_line_drawing.h"
#include "world/skill_catalogue.h"

namespace zk {

namespace {

constexpr const char* kRowLabels[LevelUpView::kRows] = {"Ｌｖ", "ＨＰ", "ＭＰ", "武力", "魔力",
                                                        "知力", "魅力", "統率", "敏捷"};
constexpr Colour kChangedArrow = Rgb(255, 0, 0);

// The layer the commands and the battle end leave set while they show level-ups, so the
// offer's buttons answer and none below them does.
constexpr int kOfferLayer = 0;
constexpr int kOptionX = 250;
constexpr int kOptionWidth = 140;
constexpr int kOptionHeight = 20;
constexpr int kOfferY = 175;
constexpr int kFirstSlotY = 240;
constexpr int kDeclineY = 315;

// The level in the plain number colour; a figure red at its cap, yellow when near it.
void DrawRowValue(Toolkit& toolkit, const GeneralTable& generals, int g, int row, int right, int y, int value) {
    if (row == 0) {
        toolkit.DrawNumber(0, right, y, value);
        return;
    }
    switch (generals.figureTone(g, static_cast<Figure>(row - 1), value)) {
    case FigureTone::kAtCap: toolkit.DrawNumberRed(0, right, y, value); break;
    case FigureTone::kNearCap: toolkit.DrawNumberYellow(0, right, y, value); break;
    case FigureTone::kStandard: toolkit.DrawNumber(0, right, y, value); break;
    }
}

void ShowLevelUpPanel(Game& game) {
    Toolkit& toolkit = game.toolkit();
    GeneralTable& generals = game.world().generals;
    const LevelUpView view = generals.levelUpView();
    toolkit.DrawPanel(250, 130, 140, 220);
    toolkit.DrawCentredText(140, generals.name(view.general));
    for (int row = 0; row < LevelUpView::kRows; ++row) {
        const int y = 160 + 20 * row;
        toolkit.DrawShadowText(260, y, kRowLabels[row]);
        DrawRowValue(toolkit, generals, view.general, row, 320, y, view.before[row]);
        toolkit.canvas().setTextColour(view.before[row] != view.after[row] ? kChangedArrow : colours::kText);
        toolkit.DrawShadowText(330, y, "→");
        toolkit.canvas().setTextColour(colours::kText);
        DrawRowValue(toolkit, generals, view.general, row, 380, y, view.after[row]);
    }
    MouseState& mouse = game.mouse();
    if (mouse.takeLeftClick() || mouse.takeRightClick()) generals.applyLevelUp();
}

// A skill's name as a button of the offer; hovering it shows what the skill does.
int SkillOption(Toolkit& toolkit, int y, int skill) {
    const std::string_view name = SkillCatalogue::lookup(skill).name;
    const int result = toolkit.Button(kOptionX, y, kOptionWidth, kOptionHeight, name, kOfferLayer, true);
    if (result == Toolkit::kHovered) DrawInfoLine(toolkit, SkillCatalogue::infoLine(skill));
    return result;
}

void ShowAwakeningOffer(Game& game) {
    Toolkit& toolkit = game.toolkit();
    GeneralTable& generals = game.world().generals;
    // The two help panels at the top carry the information line of a hovered skill.
    toolkit.DrawPanel(15, 10, 610, 45);
    toolkit.DrawPanel(15, 60, 415, 20);
    toolkit.DrawPanel(240, 145, 160, 60);
    toolkit.DrawPanel(240, 210, 160, 100);
    toolkit.DrawPanel(240, 315, 160, 20);

    toolkit.DrawCentredText(155, "覚醒スキル");
    SkillOption(toolkit, kOfferY, generals.awakeningOffer());

    toolkit.DrawCentredText(220, "習得位置");
    const auto skills = generals.at(generals.levelUpGeneral()).skills;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (SkillOption(toolkit, kFirstSlotY + 20 * slot, skills[static_cast<size_t>(slot)]) == Toolkit::kClicked)
            generals.acceptAwakening(slot);
    }
    const int decline =
        toolkit.Button(kOptionX, kDeclineY, kOptionWidth, kOptionHeight, "　　習得しない　　", kOfferLayer, true);
    if (decline == Toolkit::kClicked) generals.declineAwakening();
}

}  // namespace

void UpdateLevelUpPanel(Game& game) {
    switch (game.world().generals.updateLevelUp()) {
    case LevelUpStep::kPanel: ShowLevelUpPanel(game); break;
    case LevelUpStep::kAwakening: ShowAwakeningOffer(game); break;
    case LevelUpStep::kNone: break;
    }
}

}  // namespace zk
