#include "screens/level_up_panel.h"

#include "screens/shown_names.h"
#include "sound/sound_player.h"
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

// A skill's name as a button of the offer; hovering it shows what the skill does.
ButtonResult SkillOption(Toolkit& toolkit, int y, int skill) {
    const std::string_view name = SkillCatalogue::lookup(skill).name;
    const ButtonResult result = toolkit.button(kOptionX, y, kOptionWidth, kOptionHeight, name, kOfferLayer, true);
    if (result == ButtonResult::Hovered) DrawInfoLine(toolkit, SkillInfoLine(skill));
    return result;
}

}  // namespace

bool LevelUpPanel::announce(int g) {
    if (general_ == 0 && world_.generals.hasLevelUp(g)) {
        sound_.playSound(SoundEffect::Power);
        general_ = g;
    }
    return general_ == 0;
}

bool LevelUpPanel::showArmy(int a) {
    while (platoon_ < kPlatoonsPerArmy) {
        // A leader whose panel is open (or closes later) is asked again on the next call;
        // after the panel his experience is below a level's worth, so he passes.
        if (!announce(world_.armies.leaderAt(a, platoon_))) return false;
        ++platoon_;
    }
    platoon_ = 0;
    return true;
}

LevelUpStep LevelUpPanel::step() {
    if (general_ == 0) return LevelUpStep::kNone;
    if (world_.generals.hasLevelUp(general_)) return LevelUpStep::kPanel;
    // An empty entry (nothing was left to learn when it was drawn) offers nothing, as taking
    // it would only wipe a skill.
    if (world_.generals.awakeningOffer(general_) != 0) return LevelUpStep::kAwakening;
    general_ = 0;
    return LevelUpStep::kNone;
}

void LevelUpPanel::frame() {
    switch (step()) {
    case LevelUpStep::kPanel: showPanel(); break;
    case LevelUpStep::kAwakening: showAwakeningOffer(); break;
    case LevelUpStep::kNone: break;
    }
}

void LevelUpPanel::acceptAwakening(int slot) {
    if (step() != LevelUpStep::kAwakening || slot < 0 || slot >= kSkillSlots) return;
    world_.generals.setSkill(general_, slot, world_.generals.awakeningOffer(general_));
    sound_.playSound(SoundEffect::Power);
    general_ = 0;
}

void LevelUpPanel::declineAwakening() {
    if (step() == LevelUpStep::kAwakening) general_ = 0;
}

void LevelUpPanel::showPanel() {
    const GeneralTable& generals = world_.generals;
    const LevelUpView view = generals.levelUpView(general_);
    toolkit_.drawPanel(250, 130, 140, 220);
    toolkit_.drawCentredText(140, GeneralName(toolkit_.texts(), world_, view.general));
    for (int row = 0; row < LevelUpView::kRows; ++row) {
        const int y = 160 + 20 * row;
        toolkit_.drawShadowText(260, y, kRowLabels[row]);
        DrawRowValue(toolkit_, generals, view.general, row, 320, y, view.before[row]);
        toolkit_.canvas().setTextColour(view.before[row] != view.after[row] ? kChangedArrow : colours::kText);
        toolkit_.drawShadowText(330, y, "→");
        toolkit_.canvas().setTextColour(colours::kText);
        DrawRowValue(toolkit_, generals, view.general, row, 380, y, view.after[row]);
    }
    if (mouse_.takeLeftClick() || mouse_.takeRightClick()) world_.generals.applyLevelUp(general_);
}

void LevelUpPanel::showAwakeningOffer() {
    // The two help panels at the top carry the information line of a hovered skill.
    toolkit_.drawPanel(15, 10, 610, 45);
    toolkit_.drawPanel(15, 60, 415, 20);
    toolkit_.drawPanel(240, 145, 160, 60);
    toolkit_.drawPanel(240, 210, 160, 100);
    toolkit_.drawPanel(240, 315, 160, 20);

    toolkit_.drawCentredText(155, "覚醒スキル");
    SkillOption(toolkit_, kOfferY, world_.generals.awakeningOffer(general_));

    toolkit_.drawCentredText(220, "習得位置");
    const auto skills = world_.generals.at(general_).skills;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (SkillOption(toolkit_, kFirstSlotY + 20 * slot, skills[static_cast<size_t>(slot)]) == ButtonResult::Clicked)
            acceptAwakening(slot);
    }
    const ButtonResult decline =
        toolkit_.button(kOptionX, kDeclineY, kOptionWidth, kOptionHeight, "　　習得しない　　", kOfferLayer, true);
    if (decline == ButtonResult::Clicked) declineAwakening();
}

}  // namespace zk
