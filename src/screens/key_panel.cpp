/*
 * Builds a fixed table of inputs and their effects and hands it to the question panels, with a
 * callback that marks the list as seen in the player settings.
 */
#include "screens/key_panel.h"

#include <vector>

#include "platform/settings.h"
#include "screens/screen_context.h"
#include "ui/modal_panel.h"

namespace zk {

void ShowKeyPanel(ScreenContext& context) {
    // clang-format off
    const std::vector<ModalPanel::TableRow> rows = {
        {"左クリック・Enter",     "選ぶ、決める、メッセージを進める"},
        {"右クリック・Esc",       "戻る、閉じる（Ctrl+クリックも右クリック）"},
        {"Space",                 "メッセージを進める、戦闘の命令メニュー"},
        {"Tab・Shift+Tab・矢印", "ボタンを選ぶ（Enterで押す）"},
        {"F1",                    "この一覧"},
        {"F2",                    "設定（タイトル画面で。システムの「設定」も）"},
        {"F4・F11・Alt+Enter",   "全画面の切り替え"},
        {"F5",                    "戦闘の速さ（×1・×2・×4）"},
        {"ゲームパッド",          "スティック・十字キーでカーソル、Aで左クリック、"},
        {"",                      "Bで右クリック、Startでこの一覧"},
        {"戦闘中",                "クリックかSpaceで止めて命令メニューを開く"},
    };
    // clang-format on
    PlayerSettings& settings = context.settings;
    // The callback may run after this function has returned, so it captures only the settings
    // object that the context refers to and no local. The flag is tested first, so a later showing
    // does not go through change() again.
    context.questions.showTable("キー操作", rows, [&settings] {
        if (!settings.now().keyPanelSeen) settings.change([](Settings& s) { s.keyPanelSeen = true; });
    });
}

}  // namespace zk
