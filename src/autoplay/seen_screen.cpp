/*
 * Answers questions about one captured screen by searching its buttons and texts by label, row or
 * column. Found items come back as pointers into the screen's own lists, so they last no longer
 * than those; a miss gives null, false or the caller's fallback. Whole labels are compared through
 * Same, which trims blanks on both sides, and rows through OnRow. signature and describe flatten
 * the whole screen into a string instead.
 */
#include "autoplay/seen_screen.h"

#include <cstdlib>

#include "core/sjis.h"

namespace zk {
namespace {

// Texts 3 pixels apart in height still share a row; at 4 they don't.
constexpr int kRowSlack = 3;

bool Same(std::string_view drawn, std::string_view wanted) { return TrimBlanks(drawn) == TrimBlanks(wanted); }

bool OnRow(const SeenText& t, int y) { return std::abs(t.y - y) <= kRowSlack; }

// Allows one leading minus, but not a minus alone, a plus or a separator. The readers below check
// this before atoi, which would turn other text into 0.
bool IsNumber(std::string_view text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

bool SeenText::isNumber() const { return IsNumber(text); }

bool SeenButton::reads(std::string_view wanted) const { return Same(label, wanted); }

// Skips a matching button that isn't live and looks on, where button() takes the first match in
// any state.
const SeenButton* SeenScreen::live(std::string_view label) const {
    for (const SeenButton& b : buttons)
        if (b.live && Same(b.label, label)) return &b;
    return nullptr;
}

const SeenButton* SeenScreen::button(std::string_view label) const {
    for (const SeenButton& b : buttons)
        if (Same(b.label, label)) return &b;
    return nullptr;
}

bool SeenScreen::shows(std::string_view text) const {
    for (const SeenText& t : texts)
        if (Same(t.text, text)) return true;
    return false;
}

const SeenText* SeenScreen::text(std::string_view text) const {
    for (const SeenText& t : texts)
        if (Same(t.text, text)) return &t;
    return nullptr;
}

const SeenText* SeenScreen::textOnRow(const SeenText& beside, std::string_view text) const {
    for (const SeenText& t : texts)
        if (OnRow(t, beside.y) && Same(t.text, text)) return &t;
    return nullptr;
}

// Height decides first, then the left edge within that row. With texts at 200,10 and 5,12, the
// first pass picks the one at 200 and the second moves to the one at 5, since 12 is within the
// slack of 10.
const SeenText* SeenScreen::topLeftText() const {
    const SeenText* top = nullptr;
    for (const SeenText& t : texts)
        if (top == nullptr || t.y < top->y) top = &t;
    if (top == nullptr) return nullptr;
    const SeenText* left = top;
    for (const SeenText& t : texts)
        if (OnRow(t, top->y) && t.x < left->x) left = &t;
    return left;
}

const SeenText* SeenScreen::textRightOf(const SeenText& label) const {
    const SeenText* nearest = nullptr;
    for (const SeenText& t : texts)
        if (OnRow(t, label.y) && t.x > label.x && (nearest == nullptr || t.x < nearest->x)) nearest = &t;
    return nearest;
}

// The column must match exactly, with no slack; the lowest text above wins.
const SeenText* SeenScreen::textAbove(const SeenText& below) const {
    const SeenText* above = nullptr;
    for (const SeenText& t : texts)
        if (t.x == below.x && t.y < below.y && (above == nullptr || t.y > above->y)) above = &t;
    return above;
}

const SeenText* SeenScreen::textAt(int x, int y) const {
    for (const SeenText& t : texts)
        if (t.x == x && t.y == y) return &t;
    return nullptr;
}

// Searches the text as drawn, without trimming blanks, so blanks in the piece count.
bool SeenScreen::showsPart(std::string_view piece) const {
    for (const SeenText& t : texts)
        if (t.text.find(piece) != std::string::npos) return true;
    return false;
}

// Both bounds are inclusive and apply to the text's left edge. The first match in list order wins,
// not the leftmost.
int SeenScreen::numberOn(int y, int left, int right, int fallback) const {
    for (const SeenText& t : texts) {
        if (!OnRow(t, y) || t.x < left || t.x > right || !IsNumber(t.text)) continue;
        return std::atoi(t.text.c_str());
    }
    return fallback;
}

const SeenText* SeenScreen::numberTextRightOf(const SeenText& label) const {
    const SeenText* nearest = nullptr;
    for (const SeenText& t : texts)
        if (OnRow(t, label.y) && t.x > label.x && IsNumber(t.text) && (nearest == nullptr || t.x < nearest->x))
            nearest = &t;
    return nearest;
}

int SeenScreen::numberRightOf(const SeenText& label, int fallback) const {
    const SeenText* nearest = numberTextRightOf(label);
    return nearest != nullptr ? std::atoi(nearest->text.c_str()) : fallback;
}

int SeenScreen::numberLeftOf(const SeenText& label, int fallback) const {
    const SeenText* nearest = nullptr;
    for (const SeenText& t : texts)
        if (OnRow(t, label.y) && t.x < label.x && IsNumber(t.text) && (nearest == nullptr || t.x > nearest->x))
            nearest = &t;
    return nearest != nullptr ? std::atoi(nearest->text.c_str()) : fallback;
}

// Matches by the number's right edge, so a long number may start left of its heading. Under a
// heading from 100 to 140, a number ending at 140 counts and one ending at 100 doesn't.
int SeenScreen::numberUnder(const SeenText& heading, int y, int fallback) const {
    for (const SeenText& t : texts)
        if (OnRow(t, y) && t.right() > heading.x && t.right() <= heading.right() && IsNumber(t.text))
            return std::atoi(t.text.c_str());
    return fallback;
}

// Joins digits drawn as separate texts, in list order rather than by position: "1", "2", "0" give
// 1, 12, then 120. Longer texts are skipped, and a row without digits gives 0, the same as a drawn
// zero.
int SeenScreen::digitsOn(int y, int left, int right) const {
    int value = 0;
    for (const SeenText& t : texts) {
        if (!OnRow(t, y) || t.x < left || t.x > right || t.text.size() != 1 || !IsNumber(t.text)) continue;
        value = value * 10 + (t.text[0] - '0');
    }
    return value;
}

// Leaves out positions and the live state, so a button that only moves keeps the signature. The
// newline after each text keeps "ab", "c" apart from "a", "bc".
std::string SeenScreen::signature() const {
    std::string out = fading ? "F" : "-";
    for (const SeenButton& b : buttons) {
        out += b.label;
        out += b.enabled ? '+' : '.';
    }
    out += '|';
    for (const SeenText& t : texts) {
        out += t.text;
        out += '\n';
    }
    return out;
}

std::string SeenScreen::describe() const {
    std::string out;
    for (const SeenButton& b : buttons) {
        // Labels are converted to UTF-8 for printing. A button that is enabled but not live is
        // listed as waiting.
        out += "  button \"" + SjisToUtf8(b.label) + "\" at " + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
               std::to_string(b.w) + "x" + std::to_string(b.h) +
               (b.live      ? " live"
                : b.enabled ? " waiting"
                            : " disabled") +
               "\n";
    }
    for (const SeenText& t : texts)
        out += "  text \"" + SjisToUtf8(t.text) + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y) + "\n";
    if (fading) out += "  (a fade is running)\n";
    return out;
}

}  // namespace zk
