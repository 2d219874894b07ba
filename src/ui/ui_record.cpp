#include "ui/ui_record.h"

#include <algorithm>

#include "core/sjis.h"

namespace zk {

namespace {

// Length of the blank at pos (an ASCII or a full-width space), 0 if none.
size_t blankAt(std::string_view s, size_t pos) {
    if (s[pos] == ' ') return 1;
    if (pos + 1 < s.size() && s[pos] == '\x81' && s[pos + 1] == '\x40') return 2;
    return 0;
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

bool SameLabel(std::string_view drawn, std::string_view wanted) { return TrimBlanks(drawn) == TrimBlanks(wanted); }

std::string DescribeRecord(const UiRecord& record) {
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

}  // namespace zk
