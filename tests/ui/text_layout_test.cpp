// The look the language tests take at a frame: what it calls out of place, and what it lets be.
#include "support/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zk::testing {
namespace {

// What one frame drew, grouped by kind. The order between panels and texts is not in the lists
// themselves; it survives in each text's panelsBefore.
struct Drawn {
    std::vector<RecordedPanel> panels;
    std::vector<RecordedButton> buttons;
    std::vector<RecordedText> texts;
};

// panelsBefore is the number of panels drawn before the text: the default 1 puts it on the first
// panel, 0 means no panel lies under it, and 2 puts it above a second one.
RecordedText Text(int x, int y, const char* text, int panelsBefore = 1, bool typed = false, bool marker = false) {
    RecordedText t;
    t.x = x;
    t.y = y;
    t.text = text;
    t.key = text;
    t.typed = typed;
    t.marker = marker;
    t.panelsBefore = panelsBefore;
    return t;
}

RecordedButton Button(int x, int y, int w, const char* label) {
    RecordedButton b;
    b.label = b.key = label;
    b.x = x;
    b.y = y;
    b.w = w;
    b.h = 20;
    return b;
}

// Letters are 8 pixels wide, so "Advance" at x = 110 ends at 166, past its button's edge at 150
// but inside the panel, which ends at 300: one fault, not two. In "Won    fights" the blanks cover
// x = 134 to 166, which leaves room for the 3 at 150. "Under" is drawn before the second panel and
// lies within it, so neither its place nor its overlap with "Over" counts.
TEST(TextLayout, CallsOutWhatAPlayerWouldSeeOutOfPlace) {
    const RecordedPanel panel{100, 100, 200, 60};
    const struct {
        const char* what;
        Drawn drawn;
        size_t faults;
    } cases[] = {
        {"a label inside its button", {{panel}, {Button(110, 110, 60, " March")}, {Text(110, 110, " March")}}, 0},
        {"a label out of its button", {{panel}, {Button(110, 110, 40, "Advance")}, {Text(110, 110, "Advance")}}, 1},
        {"padding blanks are no letters",
         {{panel}, {Button(110, 110, 60, "  Hold      ")}, {Text(110, 110, "  Hold      ")}},
         0},
        {"a text out of its panel", {{panel}, {}, {Text(200, 120, "far too long a line")}}, 1},
        {"a text off the screen", {{}, {}, {Text(600, 10, "Overflow", 0)}}, 1},
        {"texts that cover each other", {{panel}, {}, {Text(110, 110, "Gold"), Text(130, 110, "99")}}, 1},
        {"a number in a text's blanks", {{panel}, {}, {Text(110, 110, "Won    fights"), Text(150, 110, "3")}}, 0},
        {"a text hidden by a later panel",
         {{{100, 100, 200, 60}, {100, 100, 100, 40}}, {}, {Text(110, 110, "Under"), Text(110, 110, "Over", 2)}},
         0},
        {"a marker on the picture", {{panel}, {}, {Text(110, 110, "Gold"), Text(112, 110, "Riot", 1, false, true)}}, 0},
        {"Japanese left", {{panel}, {}, {Text(110, 110, "出陣")}}, 1},
        {"a name typed in Japanese", {{panel}, {}, {Text(110, 110, "ガルド", 1, true)}}, 0},
        {"symbols are no Japanese", {{panel}, {}, {Text(110, 110, "→ ○ ×")}}, 0},
        {"a story line above the screen", {{}, {}, {Text(10, -40, "Long ago, seven races lived there.", 0)}}, 0},
    };
    for (const auto& c : cases) {
        UiRecord record;
        record.panels = c.drawn.panels;
        record.buttons = c.drawn.buttons;
        record.texts = c.drawn.texts;
        // The number of faults is compared, not their wording, so a case also fails when one
        // misplaced text is reported twice.
        const std::vector<std::string> faults = TextLayoutFaults(record, true);
        EXPECT_EQ(faults.size(), c.faults) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

}  // namespace
}  // namespace zk::testing
