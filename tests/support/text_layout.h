#pragma once
// Checks how a frame's texts sit, as a player reads them: a layout counts 8 pixels a byte and
// 16 rows a line, and a language other than Japanese must fit the same places.
#include <string>
#include <vector>

#include "ui/ui_record.h"

namespace zk::testing {

// What is wrong with the frame's texts, one line (UTF-8) a fault:
//  - a text whose letters run out of the innermost panel or button that holds its first
//    letter (or off the screen's sides when none does);
//  - two texts whose letters cover each other, unless a panel drawn between them hides the
//    first (the blanks of a text are no letters: numbers stand in them by design);
//  - with japaneseLeft, a text that still holds kana or kanji and is not a name the player
//    typed.
// Texts wholly above or below the screen (a story scrolling by) are not looked at.
std::vector<std::string> TextLayoutFaults(const UiRecord& record, bool japaneseLeft);

// Holds Japanese script: kana, kanji or full-width letters and digits (Shift-JIS).
bool HoldsJapanese(std::string_view sjis);

}  // namespace zk::testing
