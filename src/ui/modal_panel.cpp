/*
 * Queues questions, notices, tables and name entries and shows them one at a time over a still
 * picture of the game. While a request waits, frame puts back the picture, draws the front request
 * and returns true; clicks and keys both end in finish, which removes it and calls its callback.
 * The kind of a request is told by its contents: no lines means a name entry, a filled left column
 * a table, and anything else a question or notice. The menu layer is raised to Modal while a
 * request is shown and put back when it ends.
 */
#include "ui/modal_panel.h"

#include <algorithm>

#include "core/sjis.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"

namespace zk {

namespace {

constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 20;
constexpr int kLineHeight = 20;

// The name entry: a field wide enough for a whole name and a little of what the input
// method composes after it.
constexpr int kEntryX = 216, kEntryY = 170, kEntryW = 208, kEntryH = 120;
constexpr int kFieldX = 236, kFieldY = 206, kFieldW = 168, kFieldH = 20;
// (168 - 8) / 8 gives 20 bytes, at 8 pixels a byte.
constexpr int kFieldRoom = (kFieldW - 8) / 8;  // bytes of text the field shows
constexpr int kCaretFrames = 12;               // half a second on, half off

constexpr Colour kSelection = Rgb(40, 60, 140);

// The tail of a composition that fits in room bytes, cut on whole characters.
std::string_view FittingTail(std::string_view sjis, size_t room) {
    while (sjis.size() > room) sjis.remove_prefix(IsSjisLeadByte(static_cast<unsigned char>(sjis[0])) ? 2 : 1);
    return sjis;
}

}  // namespace

std::vector<Phrase> ModalPanel::translated(const std::vector<std::string>& lines) const {
    std::vector<Phrase> phrases;
    for (const std::string& line : lines) phrases.push_back(Translated(toolkit_.texts(), line));
    return phrases;
}

void ModalPanel::ask(const std::vector<std::string>& lines, std::function<void(bool yes)> answered) {
    askFilled(translated(lines), std::move(answered));
}

// The callback may run before this returns, when the platform answers by itself; otherwise it runs
// once the queued question is answered.
void ModalPanel::askFilled(std::vector<Phrase> lines, std::function<void(bool yes)> answered) {
    // What was asked is noted by the Japanese, which scripts read in any language; a system's
    // message box shows the player's.
    std::vector<std::string> keys, shown;
    for (const Phrase& line : lines) {
        keys.push_back(line.key);
        shown.push_back(line.shown);
    }
    // Noted before the platform is asked, so the question is on record whichever way it is
    // answered.
    platform_.noteQuestion(keys);
    bool yes = false;
    if (platform_.askNatively(shown, yes)) {
        answered(yes);
        return;
    }
    Request request;
    request.lines = std::move(lines);
    request.answered = std::move(answered);
    requests_.push_back(std::move(request));
}

// A notice has no callback, so answering it only takes it off the queue.
void ModalPanel::tell(const std::vector<std::string>& lines) {
    platform_.noteQuestion(lines);
    Request request;
    request.lines = translated(lines);
    request.notice = true;
    requests_.push_back(std::move(request));
}

// The left column is what marks a request as a table, so with no rows the title is shown as a
// plain notice.
void ModalPanel::showTable(const std::string& title, const std::vector<TableRow>& rows, std::function<void()> closed) {
    Request request;
    request.lines = translated({title});
    for (const TableRow& row : rows) {
        request.left.push_back(Translated(toolkit_.texts(), row.left));
        request.right.push_back(Translated(toolkit_.texts(), row.right));
    }
    request.notice = true;
    // The wrapper drops the yes or no, which means nothing for a table. Without a closed callback,
    // answered stays empty and answer skips it.
    if (closed) request.answered = [closed = std::move(closed)](bool) { closed(); };
    requests_.push_back(std::move(request));
}

// A name typed natively is cut to kMaxNameBytes and confirmed at once; otherwise the field starts
// from the current name and the request is queued without lines.
void ModalPanel::enterName(std::string_view current, std::function<void(const std::string& typed)> confirmed) {
    std::string typed;
    if (platform_.enterNameNatively(std::string(current), typed)) {
        confirmed(typed.substr(0, SjisFitLength(typed, kMaxNameBytes)));
        return;
    }
    Request request;
    request.confirmed = std::move(confirmed);
    request.field = NameField(current, kMaxNameBytes);
    requests_.push_back(std::move(request));
}

void ModalPanel::holdStill() {
    // A question that follows another before the game drew again stands over the same picture.
    if (!pictureTaken_) {
        // By the time a second request follows, the canvas already carries the first one's panel,
        // so taking the picture again would leave that panel in the background.
        picture_ = toolkit_.canvas();
        record_ = toolkit_.record();
        pictureTaken_ = true;
    }
    // Must run once for each request shown, which still_ ensures: a second run would save Modal
    // itself as the layer to go back to.
    layerBelow_ = toolkit_.menuLayer().value;
    toolkit_.menuLayer().value = Layer::Modal;
    still_ = true;
    frames_ = 0;
}

bool ModalPanel::frame() {
    if (requests_.empty()) {
        pictureTaken_ = false;  // the game draws this frame
        return false;
    }
    if (!still_) holdStill();
    Canvas& screen = toolkit_.canvas();
    // Starting each frame from the picture and its record keeps the panel, its shadows and its
    // buttons from piling up on those of the frame before.
    screen = picture_;
    screen.setTextColour(colours::kText);
    toolkit_.record() = record_;
    ++frames_;
    // Answering removes this request from the queue, so the reference is dead afterwards; the draw
    // functions therefore make answer or confirmName their last step.
    Request& request = requests_.front();
    if (request.lines.empty())
        drawNameEntry(request);
    else if (!request.left.empty())
        drawTable(request);
    else
        drawQuestion(request);
    return true;
}

void ModalPanel::drawQuestion(const Request& request) {
    int widest = 0;
    for (const Phrase& line : request.lines) widest = std::max(widest, TextWidth(line.shown));
    const int lines = static_cast<int>(request.lines.size());
    // The panel is never narrower than the two buttons need: a widest line of 100 pixels gives
    // max(100, 160) + 40 = 200.
    const int w = std::max(widest, 2 * kButtonWidth + 32) + 40;
    const int h = kLineHeight * lines + 50;
    const int x = Canvas::kScreenWidth / 2 - w / 2;
    const int y = Canvas::kScreenHeight / 2 - h / 2;
    toolkit_.drawPanel(x, y, w, h);
    for (int i = 0; i < lines; ++i) toolkit_.drawCentredText(y + 10 + kLineHeight * i, request.lines[i]);

    const int buttonY = y + h - 30;
    const int centre = Canvas::kScreenWidth / 2;
    if (request.notice) {
        if (noticeTaken(buttonY)) answer(true);
        return;
    }
    const bool yes = toolkit_.button(centre - 72, buttonY, kButtonWidth, kButtonHeight, "　はい　", Layer::Modal,
                                     true) == ButtonResult::Clicked;
    // Once はい is clicked this button is not even asked, so a single frame cannot give both
    // answers.
    const bool no = !yes && toolkit_.button(centre + 8, buttonY, kButtonWidth, kButtonHeight, " いいえ ", Layer::Modal,
                                            true) == ButtonResult::Clicked;
    // A right click means back, here as everywhere: いいえ.
    if (yes || no || toolkit_.mouse().takeRightClick()) answer(yes);
}

void ModalPanel::drawTable(const Request& request) {
    int left = 0, right = 0;
    for (const Phrase& text : request.left) left = std::max(left, TextWidth(text.shown));
    for (const Phrase& text : request.right) right = std::max(right, TextWidth(text.shown));
    constexpr int kGap = 16;
    const int rows = static_cast<int>(request.left.size());
    // The width is held to 8 pixels less than the screen, but the right column still starts after
    // the full width of the left one.
    const int w = std::min(left + kGap + right + 40, Canvas::kScreenWidth - 8);
    // Five rows give a height of 180: the last row is at y + 120 and the button at y + 150.
    const int h = kLineHeight * (rows + 1) + 60;
    const int x = Canvas::kScreenWidth / 2 - w / 2;
    const int y = Canvas::kScreenHeight / 2 - h / 2;
    toolkit_.drawPanel(x, y, w, h);
    toolkit_.drawCentredText(y + 10, request.lines.front());
    for (int i = 0; i < rows; ++i) {
        const int rowY = y + 20 + kLineHeight * (i + 1);
        toolkit_.canvas().setTextColour(colours::kNumberYellow);
        toolkit_.drawShadowText(x + 20, rowY, request.left[i]);
        toolkit_.canvas().setTextColour(colours::kText);
        toolkit_.drawShadowText(x + 20 + left + kGap, rowY, request.right[i]);
    }
    if (noticeTaken(y + h - 30)) answer(true);
}

// Draws the one button of a notice or table and tells whether it was taken; a right click counts
// as well.
bool ModalPanel::noticeTaken(int buttonY) {
    const int x = Canvas::kScreenWidth / 2 - kButtonWidth / 2;
    return toolkit_.button(x, buttonY, kButtonWidth, kButtonHeight, "　確認　", Layer::Modal, true) ==
               ButtonResult::Clicked ||
           toolkit_.mouse().takeRightClick();
}

void ModalPanel::drawNameEntry(Request& request) {
    // Text input starts when the entry is first drawn, not when it is queued, so an entry waiting
    // behind a question does not open it early. The flag tells finish and dismiss to stop it
    // again.
    if (!request.typing) {
        platform_.startTextInput(kFieldX, kFieldY, kFieldW, kFieldH);
        request.typing = true;
    }
    toolkit_.drawPanel(kEntryX, kEntryY, kEntryW, kEntryH);
    toolkit_.drawCentredText(kEntryY + 10, "名前入力");
    drawField(request.field, kFieldX, kFieldY);
    Canvas& screen = toolkit_.canvas();
    // The hint turns yellow when typing went past what a name holds.
    screen.setTextColour(request.refused ? colours::kNumberYellow : colours::kDisabled);
    constexpr std::string_view kHint = "全角7字・半角14字まで";
    // Centred by the width of the text as shown to the player, which may differ from the Japanese.
    toolkit_.drawShadowText(Canvas::kScreenWidth / 2 - TextWidth(toolkit_.shown(kHint)) / 2, kFieldY + 26, kHint);
    screen.setTextColour(colours::kText);
    if (toolkit_.button(Canvas::kScreenWidth / 2 - kButtonWidth / 2, kEntryY + kEntryH - 30, kButtonWidth,
                        kButtonHeight, "　決定　", Layer::Modal, true) == ButtonResult::Clicked)
        confirmName();
}

void ModalPanel::drawField(const NameField& field, int x, int y) {
    Canvas& screen = toolkit_.canvas();
    screen.fillRect(x, y, kFieldW, kFieldH, colours::kBlack);
    screen.hLine(x, x + kFieldW - 1, y, colours::kDisabled);
    screen.hLine(x, x + kFieldW - 1, y + kFieldH - 1, colours::kDisabled);
    screen.vLine(x, y, y + kFieldH - 1, colours::kDisabled);
    screen.vLine(x + kFieldW - 1, y, y + kFieldH - 1, colours::kDisabled);

    const int textX = x + 3;
    const int textY = y + 1;
    const std::string& text = field.text();
    if (field.selected()) screen.fillRect(textX + 1, textY + 1, TextWidth(text), 16, kSelection);
    toolkit_.drawShadowText(textX, textY, text);
    // From here on, end is the x where the next character or the caret goes; it moves on past the
    // composition.
    int end = textX + 1 + TextWidth(text);
    // The composition gets what the name leaves free: 14 bytes of name leave 6, or three
    // full-width characters. The subtraction is unsigned, so the name must not be longer than
    // kFieldRoom.
    const std::string_view composing = FittingTail(field.composing(), static_cast<size_t>(kFieldRoom) - text.size());
    if (!composing.empty()) {
        // What the input method still composes, underlined, as input methods show it.
        screen.setTextColour(colours::kNumberYellow);
        toolkit_.drawShadowText(end - 1, textY, composing);
        screen.setTextColour(colours::kText);
        screen.hLine(end, end + TextWidth(composing) - 1, textY + 17, colours::kNumberYellow);
        end += TextWidth(composing);
    }
    // Frames 0 to 11 divide to 0 and show the caret, 12 to 23 divide to 1 and hide it. holdStill
    // resets the count, so a new entry starts with it lit.
    if (frames_ / kCaretFrames % 2 == 0) screen.vLine(end, textY + 1, textY + 16, colours::kText);
}

void ModalPanel::handleInput(const InputEvent& event) {
    if (requests_.empty()) return;
    Request& request = requests_.front();
    if (!request.lines.empty()) {
        // A question hears はい in Enter and いいえ in Escape; a notice goes with either, and
        // with Space, and the key panel with F1 as well.
        const bool goesOn =
            event.kind == InputKind::KeySpace || (event.kind == InputKind::KeyF1 && !request.left.empty());
        // Escape passes on request.notice, so a notice or table answers true whichever key closes
        // it, and a question answers false. Space does nothing to a question.
        if (event.kind == InputKind::KeyEnter || (request.notice && goesOn))
            answer(true);
        else if (event.kind == InputKind::KeyEscape)
            answer(request.notice);
        return;
    }
    NameField& field = request.field;
    switch (event.kind) {
    case InputKind::TextEditing: field.compose(event.text); break;
    case InputKind::TextInput:
        // The flag colours the hint and lasts until the next committed text sets it anew.
        request.refused = !field.commit(event.text);
        if (request.refused) sound_.playSound(SoundEffect::Rclick);
        break;
    // While the input method composes, its keys are its own.
    case InputKind::KeyBackspace:
        if (field.composing().empty()) field.eraseLast();
        break;
    case InputKind::KeyEnter:
        // Enter during a composition belongs to the input method; taking it here would confirm the
        // name without the characters still being composed.
        if (field.composing().empty()) confirmName();
        break;
    default: break;
    }
}

void ModalPanel::answer(bool yes) {
    finish([yes](Request& done) {
        if (done.answered) done.answered(yes);
    });
}

// Hands over the committed text only, with no check of its own on what the field holds.
void ModalPanel::confirmName() {
    finish([](Request& done) {
        if (done.confirmed) done.confirmed(done.field.text());
    });
}

// Needs a request in the queue. The request is moved out and the layer and still_ are put back
// before the callback runs, so the callback can queue another request; the next frame then sets
// that one up through holdStill.
void ModalPanel::finish(const std::function<void(Request&)>& tell) {
    Request done = std::move(requests_.front());
    requests_.pop_front();
    if (done.typing) platform_.stopTextInput();
    toolkit_.menuLayer().value = layerBelow_;
    still_ = false;
    tell(done);
}

// Closes the front request only if it is a table, running its closed callback as a click would,
// and returns whether it did.
bool ModalPanel::closeTable() {
    if (requests_.empty() || requests_.front().left.empty()) return false;
    answer(true);
    return true;
}

// Drops the whole queue without calling any callback, so nobody waiting for an answer hears one.
void ModalPanel::dismiss() {
    if (requests_.empty()) return;
    if (requests_.front().typing) platform_.stopTextInput();
    // layerBelow_ belongs to the present request only once holdStill has run; before that it may
    // hold an older layer, which must not be put back.
    if (still_) toolkit_.menuLayer().value = layerBelow_;
    requests_.clear();
    still_ = false;
}

}  // namespace zk
