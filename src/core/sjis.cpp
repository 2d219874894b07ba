/*
 * Cuts, trims and converts game text one character at a time, since a Shift-JIS trail byte can
 * equal an ASCII letter or another lead byte. SjisFitLength and TrimBlanks step by the lead byte,
 * and both conversions share convert, which hands iconv single characters so that a failure
 * becomes one '?' and the rest goes on.
 */
#include "core/sjis.h"

#include <algorithm>

#include <iconv.h>

namespace zk {

size_t SjisFitLength(std::string_view text, size_t maxBytes) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t len = IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        // Also stops at a lead byte with nothing after it. With maxBytes 3, two double-byte
        // characters give 2.
        if (i + len > maxBytes || i + len > text.size()) break;
        i += len;
    }
    return i;
}

namespace {

// Converts with iconv, replacing each unconvertible or broken character by '?'.
std::string convert(const char* to, const char* from, std::string_view text, bool fromSjis) {
    iconv_t cd = iconv_open(to, from);
    // Without a converter the text comes back as it was.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t len = 1;
        const auto b = static_cast<unsigned char>(text[i]);
        if (fromSjis) {
            len = IsSjisLeadByte(b) ? 2 : 1;
        } else {
            len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        }
        // A character cut off by the end goes in short; iconv reports it incomplete and it becomes
        // '?'.
        if (i + len > text.size()) len = text.size() - i;
        char in[4];
        for (size_t k = 0; k < len; ++k) in[k] = text[i + k];
        char buf[8];
        char* ip = in;
        char* op = buf;
        size_t il = len, ol = sizeof buf;
        // Back to the initial state, so that a failed character cannot affect the next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) {
            out += '?';
        } else {
            out.append(buf, sizeof buf - ol);
        }
        i += len;
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) { return convert("UTF-8", "CP932", sjis, true); }
std::string Utf8ToSjis(std::string_view utf8) { return convert("CP932", "UTF-8", utf8, false); }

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
        // Only a non-blank moves the end, so inner blanks stay and a text of blanks gives an empty
        // view. A lone final lead byte counts as 2, hence the min.
        if (blank == 0) end = std::min(pos, sjis.size());
    }
    return sjis.substr(start, end - start);
}


}  // namespace zk
