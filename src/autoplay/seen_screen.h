#pragma once
// What the automatic player sees of one frame: the buttons with their labels, places and
// whether they would take a click, and the texts on the screen. Nothing of the game's tables.
#include <string>
#include <string_view>
#include <vector>

namespace zk {

struct SeenButton {
    std::string label;  // Shift-JIS
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool enabled = false;
    bool live = false;  // enabled, on the menu layer that reacts, and no fade running
    // Whether the label reads this, padding blanks aside.
    bool reads(std::string_view wanted) const;
    int centreX() const { return x + w / 2; }
    int centreY() const { return y + h / 2; }
};

struct SeenText {
    int x = 0;
    int y = 0;
    std::string text;  // Shift-JIS
    // Where the text ends: the font draws 8 pixels a byte of Shift-JIS.
    int right() const { return x + 8 * static_cast<int>(text.size()); }
    bool isNumber() const;
};

struct SeenScreen {
    std::vector<SeenButton> buttons;
    std::vector<SeenText> texts;
    bool fading = false;

    // The first live button with this label (padding blanks aside), or null.
    const SeenButton* live(std::string_view label) const;
    // The first button with this label, live or not, or null.
    const SeenButton* button(std::string_view label) const;
    bool shows(std::string_view text) const;
    // The first text that reads this (padding blanks aside), or null.
    const SeenText* text(std::string_view text) const;
    // The text that reads this on the row of `beside`, or null: a heading beside another.
    const SeenText* textOnRow(const SeenText& beside, std::string_view text) const;
    // The leftmost text of the topmost row, or null.
    const SeenText* topLeftText() const;
    // The nearest text right of `label` on its row, or null.
    const SeenText* textRightOf(const SeenText& label) const;
    // The nearest text above `below` that starts in its column, or null.
    const SeenText* textAbove(const SeenText& below) const;
    // The text drawn exactly at (x, y), or null.
    const SeenText* textAt(int x, int y) const;
    // Whether some text contains this piece.
    bool showsPart(std::string_view piece) const;
    // The number drawn on the row of y (within a few pixels) between x = left and x = right;
    // fallback when there is none.
    int numberOn(int y, int left, int right, int fallback) const;
    // The number nearest to the label on its row, right or left of it; fallback when none.
    const SeenText* numberTextRightOf(const SeenText& label) const;
    int numberRightOf(const SeenText& label, int fallback) const;
    int numberLeftOf(const SeenText& label, int fallback) const;
    // The number on the row of y that ends under the heading, in a column of figures aligned
    // on their right; fallback when none.
    int numberUnder(const SeenText& heading, int y, int fallback) const;
    // The digits drawn one by one on the row of y between left and right, read as one number.
    int digitsOn(int y, int left, int right) const;
    // Every label and text in drawing order, the enabled flags and the fade: two frames that
    // look alike to a player have the same signature.
    std::string signature() const;
    // A description in UTF-8 for a person, one button or text a line.
    std::string describe() const;
};

}  // namespace zk
