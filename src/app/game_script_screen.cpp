/*
 * Searches the game's UI record for a label; the button search takes only one that would react to
 * a click now, while the text search also accepts disabled buttons and those of other menu layers.
 */
#include "app/game_script_screen.h"

#include "app/game.h"

namespace zk {

bool GameScriptScreen::findLiveButton(std::string_view label, int& x, int& y) {
    if (game_.scenes().transitionInProgress()) return false;
    for (const RecordedButton& b : game_.uiRecord().buttons) {
        if (!b.enabled || b.layer != static_cast<int>(game_.menuLayer().value) || !Shows(b, label)) continue;
        // The centre of the button; x and y stay untouched when nothing matches.
        x = b.x + b.w / 2;
        y = b.y + b.h / 2;
        return true;
    }
    return false;
}

bool GameScriptScreen::shows(std::string_view text) {
    const UiRecord& record = game_.uiRecord();
    for (const RecordedText& shown : record.texts)
        if (Shows(shown, text)) return true;
    for (const RecordedButton& b : record.buttons)
        if (Shows(b, text)) return true;
    return false;
}

std::string GameScriptScreen::describe() { return DescribeRecord(game_.uiRecord()); }

}  // namespace zk
