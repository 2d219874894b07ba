#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/sjis.h"

namespace zk {

// What the toolkit drew in the current frame: every text and every button, so tests and
// tools can find a button by its label and read what a screen showed.
struct RecordedText {
    int x = 0;
    int y = 0;
    Colour colour = 0;
    std::string text;  // Shift-JIS
};

struct RecordedButton {
    std::string label;  // Shift-JIS
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int layer = 0;  // the Layer the button answers on
    bool enabled = false;
    int result = 0;  // the ButtonResult: 1 clicked, 2 hovered, 0 neither
};

struct UiRecord {
    std::vector<RecordedText> texts;
    std::vector<RecordedButton> buttons;

    void clear() {
        texts.clear();
        buttons.clear();
    }
};

// Whether a drawn label or text is the one asked for, padding blanks aside.
bool SameLabel(std::string_view drawn, std::string_view wanted);
// The record's buttons and texts in UTF-8, one per line, for failure messages and tools.
std::string DescribeRecord(const UiRecord& record);

}  // namespace zk
