#include "support/ui_driver.h"

#include <algorithm>

#include "core/sjis.h"

namespace zk::testing {

namespace {

// Length of the blank at pos (an ASCII or a full-width space), 0 if none.
size_t blankAt(std::string_view s, size_t pos) {
    if (s[pos] == ' ') return 1;
    if (pos + 1 < s.size() && s[pos] == '\x81' && s[pos + 1] == '\x40') return 2;
    return 0;
}

const UiRecord& lastFrame(TestGame& t) { return t.game().uiRecord(); }

::testing::AssertionResult buttonMissing(TestGame& t, std::string_view label) {
    return ::testing::AssertionFailure() << "no button \"" << SjisToUtf8(label) << "\" on the screen:\n"
                                         << DescribeScreen(t);
}

// Runs one frame with the mouse on the button's centre, and what the button reported then.
::testing::AssertionResult pointAt(TestGame& t, std::string_view label, bool click, int wanted) {
    const RecordedButton* button = FindButton(t, label);
    if (button == nullptr) return buttonMissing(t, label);
    const int x = button->x + button->w / 2;
    const int y = button->y + button->h / 2;
    const int layer = button->layer;
    if (click) t.clickAt(x, y);
    else {
        t.moveMouse(x, y);
        t.runFrames();
    }
    for (const RecordedButton& b : lastFrame(t).buttons) {
        if (TrimBlanks(b.label) != TrimBlanks(label) || b.layer != layer || b.result == 0) continue;
        if (b.result == wanted) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "button \"" << SjisToUtf8(label) << "\" did not report "
                                         << (wanted == 1 ? "a click" : "hovering") << " (MenuLayer "
                                         << static_cast<int>(t.game().menuLayer().value) << "):\n"
                                         << DescribeScreen(t);
}

}  // namespace

std::string_view TrimBlanks(std::string_view sjis) {
    size_t start = 0;
    while (start < sjis.size()) {
        const size_t blank = blankAt(sjis, start);
        if (blank == 0) break;
        start += blank;
    }
    // Walk whole characters, so the trail byte of a double-byte character is never taken for
    // the start of a blank.
    size_t end = start;
    size_t pos = start;
    while (pos < sjis.size()) {
        const size_t blank = blankAt(sjis, pos);
        const size_t length = blank ? blank : IsSjisLeadByte(static_cast<unsigned char>(sjis[pos])) ? 2 : 1;
        pos += length;
        if (blank == 0) end = std::min(pos, sjis.size());
    }
    return sjis.substr(start, end - start);
}

const RecordedButton* FindButton(TestGame& t, std::string_view label) {
    const RecordedButton* first = nullptr;
    for (const RecordedButton& b : lastFrame(t).buttons) {
        if (TrimBlanks(b.label) != TrimBlanks(label)) continue;
        if (b.layer == static_cast<int>(t.game().menuLayer().value)) return &b;
        if (first == nullptr) first = &b;
    }
    return first;
}

::testing::AssertionResult ClickButton(TestGame& t, std::string_view label) { return pointAt(t, label, true, 1); }

::testing::AssertionResult HoverButton(TestGame& t, std::string_view label) { return pointAt(t, label, false, 2); }

std::vector<std::string> TextsShown(TestGame& t) {
    std::vector<std::string> texts;
    for (const RecordedText& text : lastFrame(t).texts) texts.push_back(text.text);
    return texts;
}

::testing::AssertionResult Shows(TestGame& t, std::string_view text) {
    for (const RecordedText& shown : lastFrame(t).texts)
        if (TrimBlanks(shown.text) == TrimBlanks(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << SjisToUtf8(text) << "\" is not on the screen:\n"
                                         << DescribeScreen(t);
}

std::string TextAt(TestGame& t, int x, int y) {
    for (const RecordedText& text : lastFrame(t).texts)
        if (text.x == x && text.y == y) return text.text;
    return {};
}

std::string DescribeScreen(TestGame& t) {
    const UiRecord& record = lastFrame(t);
    std::string out;
    for (const RecordedButton& b : record.buttons) {
        out += "  button \"" + SjisToUtf8(b.label) + "\" at " + std::to_string(b.x) + "," + std::to_string(b.y) +
               " " + std::to_string(b.w) + "x" + std::to_string(b.h) + " layer " + std::to_string(b.layer) +
               (b.enabled ? "" : " disabled") + " -> " + std::to_string(b.result) + "\n";
    }
    for (const RecordedText& text : record.texts)
        out += "  text \"" + SjisToUtf8(text.text) + "\" at " + std::to_string(text.x) + "," + std::to_string(text.y) + "\n";
    if (out.empty()) out = "  (nothing drawn with the toolkit)\n";
    return out;
}

}  // namespace zk::testing
