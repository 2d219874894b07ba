/*
 * Draws a column of buttons that change the player's settings or show the key list, and acts on
 * each click in the frame that reports it. open() takes over the menu layer and remembers the one
 * before, frame() then draws and handles input once per frame, and close() gives the old layer
 * back. A change is stored through settings.change(), whose result goes to keep(), so that a
 * failed store is told to the player. The draw methods share one help pointer: a button that
 * reports anything sets it, and frame() draws the text after all the buttons.
 */
#include "screens/settings_panel.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/language.h"
#include "platform/platform.h"
#include "screens/key_panel.h"
#include "screens/screen_context.h"
#include "ui/modal_panel.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"

namespace zk {

namespace {

constexpr int kPanelX = 200, kPanelY = 160, kPanelW = 240, kPanelH = 140;
constexpr int kButtonX = 210, kButtonW = 220, kRowH = 20;
constexpr int kHelpX = 145, kHelpY = 10;

// Rows 0 to 5 fill y 170 to 290 and leave a margin of 10 above the panel's lower edge at 300, so a
// seventh row needs a larger kPanelH.
int RowY(int row) { return kPanelY + 10 + kRowH * row; }

// A switch's name with its factor after it, as the system menu writes "/ON".
Phrase WithFactor(const Toolkit& toolkit, const char* pattern, int factor) {
    return Filled(toolkit.texts(), pattern, {Typed(std::to_string(factor))});
}

// Each language the game speaks, by its name and what choosing it does, in Japanese as every
// text: its own catalogue names it in itself.
struct LanguageRow {
    std::string_view code;
    const char* name;
    const char* help;
};
// The order of the rows is also the order in which clicks step through the languages.
constexpr LanguageRow kLanguageRows[] = {
    {kJapanese, "日本語", "日本語で表示します。"},
    {"en", "英語", "英語で表示します。"},
};
static_assert(std::size(kLanguageRows) == kLanguages.size(), "every language the game speaks has its row");

// The choice after this one: the system's (none named), then each language in turn.
std::string_view NextLanguageChoice(std::string_view chosen) {
    if (chosen.empty()) return kLanguageRows[0].code;
    // The loop stops one row early so that i + 1 stays in range. The last language, and a code
    // without a row, fall through to the empty choice: clicks go from empty to Japanese, to "en"
    // and back to empty.
    for (size_t i = 0; i + 1 < std::size(kLanguageRows); ++i)
        if (kLanguageRows[i].code == chosen) return kLanguageRows[i + 1].code;
    return {};
}

// The language a choice names, in the language shown: each language is shown in itself,
// unless its catalogue could not be read.
const char* LanguageName(std::string_view choice) {
    for (const LanguageRow& row : kLanguageRows)
        if (row.code == choice) return row.name;
    return "システム";
}

// What a click on the language button does.
const char* LanguageHelp(std::string_view next) {
    for (const LanguageRow& row : kLanguageRows)
        if (row.code == next) return row.help;
    return "システムの言語で表示します（英語でなければ日本語）。";
}

}  // namespace

void SettingsPanel::open(Layer layer) {
    open_ = true;
    layer_ = layer;
    // This must be read before the next line overwrites it. Open the panel only while it is
    // closed: a second call would remember the panel's own layer, and close() would then leave the
    // menu on it.
    layerBefore_ = context_.menuLayer.value;
    context_.menuLayer.value = layer;
    keepFailedSaid_ = false;
}

void SettingsPanel::close() {
    // Without this test, closing a panel that is not open would put an old layer over the current
    // one.
    if (!open_) return;
    open_ = false;
    context_.menuLayer.value = layerBefore_;
}

bool SettingsPanel::frame() {
    if (!open_) return false;
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(kPanelX, kPanelY, kPanelW, kPanelH);
    const char* help = nullptr;
    drawWindowButtons(help);
    drawPlayButtons(help);
    drawLanguageButton(help);
    drawKeyListButton(help);
    if (help != nullptr) toolkit.drawBackedText(kHelpX, kHelpY, help);
    // The layer is tested before the click is taken, so while another layer is in force the right
    // click is not used up here.
    if (open_ && context_.menuLayer.value == layer_ && context_.mouse.takeRightClick()) close();
    return open_;
}

void SettingsPanel::drawWindowButtons(const char*& help) {
    Toolkit& toolkit = context_.toolkit;
    Platform& platform = context_.platform;
    const int largest = platform.largestScale();
    const int scale = platform.scale();
    ButtonResult r = toolkit.button(kButtonX, RowY(0), kButtonW, kRowH,
                                    WithFactor(toolkit, "ウィンドウの大きさ/×%s", scale), layer_, largest > 1);
    if (r != ButtonResult::None)
        help = largest > 1 ? "ウィンドウの大きさを変えます。縁を引いても変えられます。"
                           : "この画面にはこれより大きなウィンドウが入りません。";
    if (r == ButtonResult::Clicked) {
        // The size steps up by one and wraps: with a largest scale of 3 it goes 1, 2, 3, 1. A
        // scale already above the largest also goes back to 1.
        const int next = scale >= largest ? 1 : scale + 1;
        platform.setScale(next);
        // The scale is read back from the platform instead of storing next, so the setting holds
        // the size the platform reports after the request.
        keep(context_.settings.change([&](Settings& s) { s.scale = platform.scale(); }));
    }

    // The label names the way in force, while the help tells what a click would change it to, so
    // the two texts are opposites on purpose. The enemy turn button below works the same way.
    const bool fill = context_.settings.now().fit == PictureFit::Fill;
    r = toolkit.button(kButtonX, RowY(1), kButtonW, kRowH,
                       fill ? "拡大のしかた　　　/画面一杯" : "拡大のしかた　　　/整数倍", layer_, true);
    if (r != ButtonResult::None)
        help = fill ? "全画面と広げたウィンドウで、絵を整数倍に広げます。"
                    : "全画面と広げたウィンドウで、絵を画面一杯に広げます。";
    if (r == ButtonResult::Clicked) {
        const PictureFit fit = fill ? PictureFit::WholeSteps : PictureFit::Fill;
        platform.setPictureFit(fit);
        keep(context_.settings.change([fit](Settings& s) { s.fit = fit; }));
    }
}

void SettingsPanel::drawPlayButtons(const char*& help) {
    Toolkit& toolkit = context_.toolkit;
    const Settings& now = context_.settings.now();
    ButtonResult r = toolkit.button(kButtonX, RowY(2), kButtonW, kRowH,
                                    WithFactor(toolkit, "戦闘の速さ　　　　/×%s", now.speed), layer_, true);
    if (r != ButtonResult::None) help = "戦闘を速く進めます。結果は同じです。Ｆ５でも変わります。";
    if (r == ButtonResult::Clicked) {
        const int next = NextSpeed(now.speed);
        keep(context_.settings.change([next](Settings& s) { s.speed = next; }));
    }

    const bool quick = now.quickEnemyTurn;
    r = toolkit.button(kButtonX, RowY(3), kButtonW, kRowH,
                       quick ? "敵のターン　　　　/早送り" : "敵のターン　　　　/通常", layer_, true);
    if (r != ButtonResult::None) help = quick ? "敵の動きを通常の速さで見せます。" : "敵の動きを早送りで見せます。";
    if (r == ButtonResult::Clicked) keep(context_.settings.change([quick](Settings& s) { s.quickEnemyTurn = !quick; }));
}

// The new language shows from this frame on, the rest of this panel with it.
void SettingsPanel::drawLanguageButton(const char*& help) {
    Toolkit& toolkit = context_.toolkit;
    // This is a copy because the change below overwrites the stored language. next points into the
    // constant table or is empty, never into chosen, so it stays valid while it is assigned.
    const std::string chosen = context_.settings.now().language;
    const std::string_view next = NextLanguageChoice(chosen);
    const ButtonResult r = toolkit.button(
        kButtonX, RowY(4), kButtonW, kRowH,
        Filled(toolkit.texts(), "言語　　　　　　　/%s", {Translated(toolkit.texts(), LanguageName(chosen))}), layer_,
        true);
    if (r != ButtonResult::None) help = LanguageHelp(next);
    if (r == ButtonResult::Clicked) {
        // The choice is stored before the language is loaded, so it stays in the settings even
        // when speak() fails and the game goes on in Japanese.
        keep(context_.settings.change([next](Settings& s) { s.language = next; }));
        if (!context_.languages.speak(std::string(next)))
            context_.questions.tell({"その言語の文を読み込めませんでした。", "ゲームは日本語で続きます。"});
    }
}

void SettingsPanel::drawKeyListButton(const char*& help) {
    const ButtonResult r =
        context_.toolkit.button(kButtonX, RowY(5), kButtonW, kRowH, "キー操作の一覧　　（Ｆ１）", layer_, true);
    if (r != ButtonResult::None) help = "キーボードとゲームパッドの操作を表示します。";
    if (r == ButtonResult::Clicked) ShowKeyPanel(context_);
}

// A setting that could not be kept still holds for this run; the player hears it once.
void SettingsPanel::keep(bool kept) {
    // open() clears the flag, so the message comes at most once per opening, however many changes
    // fail.
    if (kept || keepFailedSaid_) return;
    keepFailedSaid_ = true;
    SaySettingsNotKept(context_.questions);
}

void SaySettingsNotKept(ModalPanel& questions) {
    questions.tell({"設定を保存できませんでした。", "変えた設定は今回のみ有効です。"});
}

}  // namespace zk
