/*
 * Works on the record of the last drawn frame. Lookups and text queries read it as it stands,
 * while clicking and hovering find a button there, put the mouse on its centre, run a frame and
 * then read the record again to see what the button reported. A frame must therefore have been run
 * before a button can be found. Failures carry a dump of the screen.
 */
#include "support/ui_driver.h"

#include "core/sjis.h"

namespace zk::testing {

namespace {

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
    // Read before the frame runs: button points into the old frame's record, so nothing is taken
    // through it afterwards.
    const int layer = button->layer;
    if (click)
        t.clickAt(x, y);
    else {
        t.moveMouse(x, y);
        t.runFrames();
    }
    // Several buttons may bear the label, so success needs one on the same layer with the wanted
    // result: 1 for a click, 2 for hovering. A disabled button gives 0 when clicked and ends in
    // the failure below.
    for (const RecordedButton& b : lastFrame(t).buttons) {
        if (!zk::Shows(b, label) || b.layer != layer || b.result == 0) continue;
        if (b.result == wanted) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "button \"" << SjisToUtf8(label) << "\" did not report "
                                         << (wanted == 1 ? "a click" : "hovering") << " (MenuLayer "
                                         << static_cast<int>(t.game().menuLayer().value) << "):\n"
                                         << DescribeScreen(t);
}

}  // namespace

const RecordedButton* FindButton(TestGame& t, std::string_view label) {
    const RecordedButton* first = nullptr;
    for (const RecordedButton& b : lastFrame(t).buttons) {
        if (!zk::Shows(b, label)) continue;
        // A match on the current layer ends the search at once, even if another layer's match was
        // drawn earlier and is held in first.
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
        if (zk::Shows(shown, text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << SjisToUtf8(text) << "\" is not on the screen:\n"
                                         << DescribeScreen(t);
}

std::string TextAt(TestGame& t, int x, int y) {
    for (const RecordedText& text : lastFrame(t).texts)
        if (text.x == x && text.y == y) return text.text;
    return {};
}

std::string DescribeScreen(TestGame& t) { return DescribeRecord(lastFrame(t)); }

}  // namespace zk::testing
