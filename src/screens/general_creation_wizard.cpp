/*
 * Builds a general over many frames: a name, a face, a sex, a race and a posting are gathered in
 * draft_, and CreateGeneral then turns the draft into a record of the world. step_ says which part
 * is being asked for; each frame draws the status panel, runs that step and then looks for a right
 * click that goes back. A random name fills the draft at once and jumps to the race. Once a
 * general is made the wizard resets itself, and created_ holds his number until the next frame.
 */
#include "screens/general_creation_wizard.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/text_catalogue.h"
#include "screens/name_keyboard.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "ui/sprite_set.h"
#include "ui/toolkit.h"
#include "ui/typed_text.h"
#include "world/race_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kFaceSize = PictureBook::kFaceSize;
constexpr int kFacesPerPage = 5;
// The highest page start from which the right arrow still turns the page. From 95 it can lead to
// 100, if a face stands there.
constexpr int kLastFacePage = 95;

}  // namespace

// Leaves draft_ and step_ alone, so calling it in the middle of a creation changes the level and
// the posting but keeps what was already chosen.
void GeneralCreationWizard::open(Mode mode, int army, int level) {
    mode_ = mode;
    army_ = army;
    level_ = level;
    created_ = 0;
}

void GeneralCreationWizard::reset() {
    draft_ = GeneralDraft{};
    step_ = Step::Name;
    facePosition_ = -1;
    facePage_ = 0;
    created_ = 0;
}

// created_ is cleared first, so true is returned for a single frame per general. The status panel
// is drawn before the step runs and therefore shows the choices as they stood when the frame
// began.
bool GeneralCreationWizard::frame() {
    created_ = 0;
    drawStatus();
    switch (step_) {
    case Step::Name: nameStep(); break;
    case Step::Face: faceStep(); break;
    case Step::Sex: sexStep(); break;
    case Step::Race: raceStep(); break;
    case Step::Assignment: assignmentStep(); break;
    }
    // In the frame that made the general the draft has already been reset, so there is no choice
    // to take back and the right click is not asked for.
    if (created_ == 0) stepBack();
    return created_ != 0;
}

// Reads the race at the level given to open, so the figures shown are those for the level the
// general will start at.
GeneralCreationWizard::Figures GeneralCreationWizard::figuresOf(int race) const {
    const RaceTemplate t = RaceCatalogue::raceTemplate(race, level_, false, 0);
    return {t.hp, t.mp, t.stats};
}

void GeneralCreationWizard::drawStatus() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(390, 110, 180, 240);
    ui.drawShadowText(400, 120, "名前");
    ui.drawShadowText(400, 150, "顔絵");
    ui.drawShadowText(400, 200, "性別");
    ui.drawShadowText(400, 230, "種族");
    constexpr const char* kLeftLabels[] = {"Ｈ　Ｐ", "武　力", "知　力", "統　率"};
    constexpr const char* kRightLabels[] = {"Ｍ　Ｐ", "魔　力", "魅　力", "敏　捷"};
    for (int row = 0; row < 4; ++row) {
        ui.drawShadowText(400, 260 + 20 * row, kLeftLabels[row]);
        ui.drawShadowText(480, 260 + 20 * row, kRightLabels[row]);
    }
    ui.drawShadowText(440, 120, Typed(draft_.name));
    // The comparisons with >= rely on Step being declared in the order the steps are taken. A face
    // appears once its step is passed, and not at all when facePosition_ is -1.
    if (step_ >= Step::Sex && facePosition_ >= 0) {
        if (const Canvas* face = context_.sprites.pictures().faceAt(facePosition_))
            context_.screen.copyFrom(*face, 0, 0, kFaceSize, kFaceSize, 440, 146);
    }
    if (step_ >= Step::Race) ui.drawShadowText(440, 200, draft_.male ? "男性" : "女性");
    // Until this step the places for the figures are free, and raceStep draws those of the race
    // under the mouse there.
    if (step_ == Step::Assignment) {
        ui.drawShadowText(440, 230, RaceCatalogue::raceTemplate(draft_.race, level_, false, 0).name);
        drawFigures(figuresOf(draft_.race));
    }
}

// Both arrays must keep the order of the labels in drawStatus, because a figure is matched to its
// label by row alone: row 2 is intellect on the left and charm on the right.
void GeneralCreationWizard::drawFigures(const Figures& figures) {
    Toolkit& ui = context_.toolkit;
    const int left[4] = {figures.hp, figures.stats[kMight], figures.stats[kIntellect], figures.stats[kCommand]};
    const int right[4] = {figures.mp, figures.stats[kMagic], figures.stats[kCharm], figures.stats[kAgility]};
    for (int row = 0; row < 4; ++row) {
        ui.drawNumber(0, 470, 260 + 20 * row, left[row]);
        ui.drawNumber(0, 550, 260 + 20 * row, right[row]);
    }
}

void GeneralCreationWizard::nameStep() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(30, 90, 240, 320);
    takeTyping();
    for (const KeyRow& row : NameKeyboard(ui.texts())) {
        for (int place = 0; place < static_cast<int>(row.keys.size()); ++place) {
            const std::string_view key = row.keys[static_cast<size_t>(place)];
            // An empty key is a gap in the keyboard. It still counts as a place, so the keys after
            // it keep their columns.
            if (key.empty()) continue;
            if (ui.button(KeyX(place), row.y, 20, 20, key, Layer::Panel, true) == ButtonResult::Clicked)
                AppendNameCharacter(draft_.name, key);
        }
    }
    // Tested after the typing and the keys have been handled, so a first character entered in this
    // frame already enables both buttons.
    const bool named = !draft_.name.empty();
    if (ui.button(220, 370, 35, 20, "決定", Layer::Panel, named) == ButtonResult::Clicked) step_ = Step::Face;
    if (ui.button(160, 370, 35, 20, "戻る", Layer::Panel, named) == ButtonResult::Clicked)
        DropLastNameCharacter(draft_.name);
    ui.drawPanel(30, 415, 118, 20);
    if (ui.button(30, 415, 118, 20, " ランダム男性 ", Layer::Panel, true) == ButtonResult::Clicked)
        takeRandomName(true);
    ui.drawPanel(152, 415, 118, 20);
    if (ui.button(152, 415, 118, 20, " ランダム女性 ", Layer::Panel, true) == ButtonResult::Clicked)
        takeRandomName(false);
}

// The keyboard types what the keyboard on the screen has, kana as an input method gives them;
// what it lacks is refused as typed.
void GeneralCreationWizard::takeTyping() {
    TypedText& typing = context_.typing;
    // The rectangle starts at (440, 120), where drawStatus draws the name, so typing belongs to
    // that line of the status panel.
    typing.takeTextAt(440, 120, 112, 20);
    const std::span<const KeyRow> keyboard = NameKeyboard(context_.toolkit.texts());
    bool refused = false;
    for (const TypedText::Typed& typed : typing.take()) {
        // Backspace is dealt with before the keyboard lookup, which would otherwise treat it as a
        // character to look for.
        if (typed.backspace()) {
            DropLastNameCharacter(draft_.name);
            continue;
        }
        const std::string key = AsKatakana(typed.character);
        const bool onKeys = std::any_of(keyboard.begin(), keyboard.end(), [&key](const KeyRow& row) {
            return std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end();
        });
        // The append stands left of the || so that it runs for each character. With refused first,
        // one bad character would make the rest of the frame's typing vanish. The flag also keeps
        // the sound to one per frame, however many characters were refused.
        refused = !(onKeys && AppendNameCharacter(draft_.name, key)) || refused;
    }
    if (refused) context_.sound.playSound(SoundEffect::Rclick);
}

void GeneralCreationWizard::takeRandomName(bool male) {
    // Replaces the whole draft, including any name typed so far.
    draft_ = RandomDraft(context_.random, male);
    // The same draw gives the name of the same place in the list of the player's language.
    draft_.name = context_.toolkit.texts().lookup(draft_.name, "name");
    // No position in the face list goes with a random draft, so the status panel leaves the face
    // out.
    facePosition_ = -1;
    step_ = Step::Race;
}

void GeneralCreationWizard::faceStep() {
    Toolkit& ui = context_.toolkit;
    const PictureBook& pictures = context_.sprites.pictures();
    ui.drawPanel(30, 200, 250, 80);
    for (int i = 0; i < kFacesPerPage; ++i) {
        const int position = facePage_ + i;
        const Canvas* face = pictures.faceAt(position);
        // Places past the end of the list stay blank, so a last page may show fewer than five
        // faces.
        if (face == nullptr) continue;
        const int x = 31 + 50 * i;
        context_.screen.copyFrom(*face, 0, 0, kFaceSize, kFaceSize, x, 201);
        if (ui.button(x, 201, kFaceSize, kFaceSize, "", Layer::Panel, true) == ButtonResult::Clicked) {
            // The draft keeps the file's name, while facePosition_ keeps the place in the list
            // that drawStatus needs to find the picture again.
            draft_.face = pictures.faceFiles()[static_cast<size_t>(position)].data();
            facePosition_ = position;
            step_ = Step::Sex;
        }
    }
    // Page starts are multiples of five, so anything above 4 leaves room for a full step back: 5
    // leads to 0. An arrow is enabled only when the first face of its page exists.
    const bool earlier = facePage_ > 4 && pictures.faceAt(facePage_ - kFacesPerPage) != nullptr;
    if (ui.button(110, 260, 50, 20, "　←　", Layer::Panel, earlier) == ButtonResult::Clicked)
        facePage_ -= kFacesPerPage;
    const bool later = facePage_ <= kLastFacePage && pictures.faceAt(facePage_ + kFacesPerPage) != nullptr;
    if (ui.button(160, 260, 50, 20, "　→　", Layer::Panel, later) == ButtonResult::Clicked) facePage_ += kFacesPerPage;
    // Going on without a face must clear both the name and the position, as an earlier choice may
    // still be there after stepping back from a later step.
    if (ui.button(230, 260, 50, 20, "未選択", Layer::Panel, true) == ButtonResult::Clicked) {
        draft_.face.clear();
        facePosition_ = -1;
        step_ = Step::Sex;
    }
}

void GeneralCreationWizard::sexStep() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(132, 220, 55, 40);
    for (const bool male : {true, false}) {
        // The buttons are narrower than the line of the status panel that shows the choice.
        const Phrase label = Translated(ui.texts(), male ? "男性" : "女性", "short");
        if (ui.button(142, male ? 220 : 240, 35, 20, label, Layer::Panel, true) == ButtonResult::Clicked) {
            draft_.male = male;
            step_ = Step::Race;
        }
    }
}

void GeneralCreationWizard::raceStep() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(15, 150, 90, 160);
    ui.drawPanel(110, 150, 180, 160);
    for (int race = 0; race < kRaceCount; ++race) {
        const std::string_view name = RaceCatalogue::raceTemplate(race, level_, false, 0).name;
        const ButtonResult result = ui.button(25, 160 + 20 * race, 70, 20, name, Layer::Panel, true);
        // Hovering is enough to show the description and the figures; a click also passes here, so
        // they stay visible in the frame the race is chosen.
        if (result == ButtonResult::None) continue;
        const auto& lines = RaceCatalogue::description(race);
        for (int line = 0; line < 4; ++line) ui.drawShadowText(120, 175 + 30 * line, lines[static_cast<size_t>(line)]);
        drawFigures(figuresOf(race));
        if (result == ButtonResult::Clicked) {
            draft_.race = race;
            step_ = Step::Assignment;
        }
    }
}

void GeneralCreationWizard::assignmentStep() {
    Toolkit& ui = context_.toolkit;
    // The commander has one possible posting, so a single button confirms him and the hiring
    // choices below are never reached.
    if (mode_ == Mode::Commander) {
        ui.drawPanel(117, 230, 85, 20);
        if (ui.button(127, 230, 65, 20, "　決定　", Layer::Panel, true) == ButtonResult::Clicked)
            create(Posting::kCommander);
        return;
    }
    const World& world = context_.world;
    ui.drawPanel(107, 215, 105, 20);
    ui.drawPanel(107, 245, 105, 20);
    // Without a free general record the buttons stay offered but a click makes no one.
    if (ui.button(117, 215, 85, 20, "領地に配属", Layer::Panel, CanPostToTerritory(world)) == ButtonResult::Clicked)
        create(Posting::kNewArmy);
    if (ui.button(117, 245, 85, 20, "部隊に配属", Layer::Panel, CanJoinArmy(world, army_)) == ButtonResult::Clicked)
        create(Posting::kJoinArmy);
}

void GeneralCreationWizard::create(Posting posting) {
    const int general = CreateGeneral(context_.world, context_.random, draft_, posting, army_, level_);
    // With 0 no general was made. The draft and the step are kept, so the player stays at the
    // assignment and can choose again.
    if (general == 0) return;
    // Must come before created_ is set, because reset clears it; the other way round frame would
    // report that nobody was made.
    reset();
    created_ = general;
}

// The name is tested first, so with an empty name the right click is not taken from the mouse.
// After a random name the way back still leads through sex and face, though the way forward
// skipped them.
void GeneralCreationWizard::stepBack() {
    // A right click undoes the last choice; with nothing typed yet there is nothing to undo.
    if (draft_.name.empty() || !context_.mouse.takeRightClick()) return;
    switch (step_) {
    case Step::Name: DropLastNameCharacter(draft_.name); break;
    case Step::Face:
        step_ = Step::Name;
        // The face list opens at its first page again after a return to the name; a return from
        // the sex step keeps the page.
        facePage_ = 0;
        break;
    case Step::Sex: step_ = Step::Face; break;
    case Step::Race:
        step_ = Step::Sex;
        draft_.male = false;
        break;
    case Step::Assignment: step_ = Step::Race; break;
    }
}

}  // namespace zk
