/*
 * Turns one recorded frame into a list of layout complaints. A text is cut into a box per letter,
 * blanks skipped; the first letter picks the button or panel the text stands on, and the span from
 * first to last letter must lie inside it. The texts kept are then compared in pairs. That second
 * pass takes them in drawing order and uses their counts of panels drawn before them to tell
 * whether a later panel hides the earlier text.
 */
#include "support/text_layout.h"

#include <algorithm>
#include <optional>

#include "core/canvas.h"
#include "core/sjis.h"

namespace zk::testing {
namespace {

constexpr int kByteWidth = 8;
constexpr int kLineHeight = 16;

struct Box {
    int x0, y0, x1, y1;  // x1 and y1 one past the last pixel
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Covers the other by more than the edge pixels that the game's own layouts let letters
    // share (kerned digits, a full-width colon's empty side).
    bool covers(const Box& o) const {
        // Both shared spans must exceed 2: at the same y, letters at 100..108 and 106..114 share 2
        // columns and pass, while a second one starting at 105 shares 3 and counts as covering.
        return std::min(x1, o.x1) - std::max(x0, o.x0) > 2 && std::min(y1, o.y1) - std::max(y0, o.y0) > 2;
    }
    bool holds(const Box& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
    bool holdsPoint(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

bool IsBlank(std::string_view text, size_t at, size_t length) {
    return (length == 1 && text[at] == ' ') || (length == 2 && text[at] == '\x81' && text[at + 1] == '\x40');
}

// The places of a text's letters, blanks left out.
std::vector<Box> LettersOf(const RecordedText& t) {
    std::vector<Box> letters;
    const std::string& s = t.text;
    for (size_t at = 0; at < s.size();) {
        // A lead byte at the very end has no trail, so it counts as one byte and IsBlank does not
        // read past the string.
        const size_t length = IsSjisLeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
        // The place follows the byte offset: at t.x = 100, an ASCII letter and then a kanji take
        // 100..108 and 108..124.
        const int x = t.x + kByteWidth * static_cast<int>(at);
        if (!IsBlank(s, at, length))
            letters.push_back({x, t.y, x + kByteWidth * static_cast<int>(length), t.y + kLineHeight});
        at += length;
    }
    return letters;
}

Box Extent(const std::vector<Box>& letters) {
    return {letters.front().x0, letters.front().y0, letters.back().x1, letters.back().y1};
}

std::string Named(const RecordedText& t) {
    return "\"" + SjisToUtf8(t.text) + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y);
}

std::string Described(const char* what, const Box& b) {
    return std::string(what) + " " + std::to_string(b.x0) + "," + std::to_string(b.y0) + " " +
           std::to_string(b.x1 - b.x0) + "x" + std::to_string(b.y1 - b.y0);
}

// The button whose label the text is, else the last panel drawn before the text that holds its
// first letter: the one the text stands on.
std::optional<Box> Holder(const UiRecord& record, const RecordedText& t, const Box& first, const char*& kind) {
    for (const RecordedButton& b : record.buttons) {
        if (b.x == t.x && b.y == t.y && !b.key.empty() && b.key == t.key) {
            kind = "button";
            return Box{b.x, b.y, b.x + b.w, b.y + b.h};
        }
    }
    // Probing 1 pixel in and 8 rows down still finds a panel whose left edge the letter oversteps
    // by a pixel, so the fault can name that panel.
    const int x = first.x0 + 1;
    const int y = first.y0 + kLineHeight / 2;
    // Latest panel first, so a nested panel wins over the one beneath it: with panelsBefore = 3
    // the order is 2, 1, 0.
    for (int i = std::min(t.panelsBefore, static_cast<int>(record.panels.size())) - 1; i >= 0; --i) {
        const RecordedPanel& p = record.panels[static_cast<size_t>(i)];
        const Box box{p.x, p.y, p.x + p.w, p.y + p.h};
        if (box.holdsPoint(x, y)) {
            kind = "panel";
            return box;
        }
    }
    return std::nullopt;
}

}  // namespace

bool HoldsJapanese(std::string_view sjis) {
    for (size_t at = 0; at < sjis.size();) {
        const auto lead = static_cast<unsigned char>(sjis[at]);
        if (lead >= 0xA6 && lead <= 0xDF) return true;  // half-width katakana
        if (!IsSjisLeadByte(lead) || at + 1 >= sjis.size()) {
            ++at;
            continue;
        }
        const auto trail = static_cast<unsigned char>(sjis[at + 1]);
        // 0x82 and 0x4F join to 0x824F, the full-width zero, which counts; the full-width space
        // 0x8140 falls below the range.
        const int code = lead << 8 | trail;
        // Full-width digits and letters, hiragana and katakana, then the kanji.
        if ((code >= 0x824F && code <= 0x8396) || lead >= 0x88) return true;
        at += 2;
    }
    return false;
}

std::vector<std::string> TextLayoutFaults(const UiRecord& record, bool japaneseLeft) {
    std::vector<std::string> faults;
    struct Placed {
        const RecordedText* text;
        std::vector<Box> letters;
    };
    std::vector<Placed> placed;
    for (const RecordedText& t : record.texts) {
        std::vector<Box> letters = LettersOf(t);
        // At y = -16 the last row is -1 and the text is skipped; at -15 one row still shows.
        // Extent and front() below need at least one letter, hence the check for none.
        if (letters.empty() || t.y + kLineHeight <= 0 || t.y >= Canvas::kScreenHeight) continue;
        if (japaneseLeft && !t.typed && HoldsJapanese(t.text)) faults.push_back(Named(t) + " is still Japanese");
        if (t.marker) continue;
        const char* kind = "screen";
        // One line taller at top and bottom, so a text scrolled partly out of view passes; the
        // sides stay exact.
        const Box screen{0, -kLineHeight, Canvas::kScreenWidth, Canvas::kScreenHeight + kLineHeight};
        const Box holder = Holder(record, t, letters.front(), kind).value_or(screen);
        const Box extent = Extent(letters);
        if (!holder.holds(extent))
            faults.push_back(Named(t) + " runs out of its " + Described(kind, holder) + " to " +
                             std::to_string(extent.x1) + "," + std::to_string(extent.y1));
        placed.push_back({&t, std::move(letters)});
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const RecordedText& a = *placed[i].text;
            const RecordedText& b = *placed[j].text;
            if (a.x == b.x && a.y == b.y && a.text == b.text) continue;  // drawn again in the same place
            const auto covered = [&](const Box& letter) {
                // Panels a.panelsBefore up to b.panelsBefore - 1 were drawn between the two texts:
                // counts 2 and 4 mean panels 2 and 3, equal counts mean none.
                for (int p = a.panelsBefore; p < b.panelsBefore; ++p) {
                    const RecordedPanel& panel = record.panels[static_cast<size_t>(p)];
                    if (Box{panel.x, panel.y, panel.x + panel.w, panel.y + panel.h}.overlaps(letter)) return true;
                }
                return false;
            };
            bool clash = false;
            for (const Box& l : placed[i].letters)
                for (const Box& m : placed[j].letters) clash = clash || (l.covers(m) && !covered(l));
            if (clash) faults.push_back(Named(a) + " and " + Named(b) + " cover each other");
        }
    }
    return faults;
}

}  // namespace zk::testing
