#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/sjis.h"

namespace zk {

// What the toolkit drew in the current frame: every text, button and panel, so tests and
// tools can find a button by its label and read what a screen showed. Beside each text stands
// its catalogue key, the text the Japanese game draws there, so that scripts and the
// automatic player find the same button in any language.
struct RecordedText {
    int x = 0;
    int y = 0;
    Colour colour = 0;
    std::string text;      // Shift-JIS, as shown
    std::string key;       // Shift-JIS, the Japanese text
    bool typed = false;    // holds a name the player typed
    bool marker = false;   // marks a place on the picture, outside any layout (Toolkit::drawMarker)
    int panelsBefore = 0;  // how many panels were drawn before it: those it may lie on
};

struct RecordedButton {
    std::string label;  // Shift-JIS
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int layer = 0;  // the Layer the button answers on
    bool enabled = false;
    int result = 0;   // the ButtonResult: 1 clicked, 2 hovered, 0 neither
    std::string key;  // Shift-JIS, the Japanese label
};

// A panel's interior.
struct RecordedPanel {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct UiRecord {
    std::vector<RecordedText> texts;
    std::vector<RecordedButton> buttons;
    std::vector<RecordedPanel> panels;

    void clear() {
        texts.clear();
        buttons.clear();
        panels.clear();
    }
};

// Whether a drawn label or text is the one asked for, padding blanks aside.
bool SameLabel(std::string_view drawn, std::string_view wanted);
// The same for a text or label in either of its spellings, as shown or as its key.
bool Shows(const RecordedText& text, std::string_view wanted);
bool Shows(const RecordedButton& button, std::string_view wanted);
// The record's buttons and texts in UTF-8, one per line, for failure messages and tools.
std::string DescribeRecord(const UiRecord& record);

}  // namespace zk
