/*
 * Matches recorded labels and texts against a wanted one and writes a record out for reading. Both
 * Shows overloads try the shown spelling first and then the key, so a script may ask for either.
 */
#include "ui/ui_record.h"

#include "core/sjis.h"

namespace zk {

// Both sides are trimmed, so the padding may be on either.
bool SameLabel(std::string_view drawn, std::string_view wanted) { return TrimBlanks(drawn) == TrimBlanks(wanted); }

bool Shows(const RecordedText& text, std::string_view wanted) {
    return SameLabel(text.text, wanted) || SameLabel(text.key, wanted);
}

bool Shows(const RecordedButton& button, std::string_view wanted) {
    return SameLabel(button.label, wanted) || SameLabel(button.key, wanted);
}

std::string DescribeRecord(const UiRecord& record) {
    std::string out;
    for (const RecordedButton& b : record.buttons) {
        out += "  button \"" + SjisToUtf8(b.label) + "\" at " + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
               std::to_string(b.w) + "x" + std::to_string(b.h) + " layer " + std::to_string(b.layer) +
               (b.enabled ? "" : " disabled") + " -> " + std::to_string(b.result) + "\n";
    }
    for (const RecordedText& text : record.texts)
        out += "  text \"" + SjisToUtf8(text.text) + "\" at " + std::to_string(text.x) + "," + std::to_string(text.y) +
               "\n";
    // Nothing was added when the record has neither buttons nor texts; panels add no line.
    if (out.empty()) out = "  (nothing drawn with the toolkit)\n";
    return out;
}

}  // namespace zk
