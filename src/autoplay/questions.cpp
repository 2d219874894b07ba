// The game's own questions, which hold everything below them still until they are answered.
#include "autoplay/auto_player.h"

namespace zk {

bool AutoPlayer::playQuestion(const SeenScreen& screen) {
    // A notice only wants to be seen: a copy of the game could not be kept.
    const SeenButton* seen = screen.live("確認");
    if (seen != nullptr && screen.showsPart("セーブに失敗しました")) {
        hand_.click(*seen);
        return true;
    }
    // A new game in a slot that holds one: the player means it. The end of the game and
    // switching autosave off the careful player declines.
    const char* answer = screen.showsPart("上書きして新しいゲームを始めますか")                   ? "はい"
                         : screen.showsPart("終了しますか") || screen.showsPart("OFF にしますか") ? "いいえ"
                                                                                                  : nullptr;
    const SeenButton* button = answer != nullptr ? screen.live(answer) : nullptr;
    if (button == nullptr) return false;
    hand_.click(*button);
    return true;
}

}  // namespace zk
