#include "literals.h"

#include <cctype>
#include <cstdio>

namespace sjislit {
namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsEncodingPrefix(std::string_view word) { return word == "u8" || word == "u" || word == "U" || word == "L"; }
bool IsRawPrefix(std::string_view word) {
    return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

// Decodes one UTF-8 character at `at`; false when the bytes are no UTF-8.
bool DecodeUtf8(std::string_view s, size_t& at, char32_t& out) {
    const auto lead = static_cast<unsigned char>(s[at]);
    int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5) length = 0;
    if (length == 0 || at + length > s.size()) return false;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80) return false;
        c = c << 6 | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    at += length;
    out = c;
    return true;
}

class Rewriter {
public:
    Rewriter(std::string_view source, const ToShiftJis& toShiftJis) : in_(source), toShiftJis_(toShiftJis) {}

    Rewrite run() {
        while (at_ < in_.size() && !result_.error) step();
        return std::move(result_);
    }

private:
    void step() {
        const char c = in_[at_];
        const char next = at_ + 1 < in_.size() ? in_[at_ + 1] : '\0';
        if (c == '/' && next == '/') return copyUntil("\n");
        if (c == '/' && next == '*') return copyUntil("*/", 2);
        if (c == '"' || c == '\'') return narrowLiteral(c);
        if (IsIdentifierStart(c)) return word();
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(static_cast<unsigned char>(next))))
            return number();
        put(c);
        ++at_;
    }

    // Copies through the end marker (a comment's), or to the end of the text.
    void copyUntil(std::string_view end, size_t skip = 0) {
        const size_t found = in_.find(end, at_ + skip);
        const size_t stop = found == std::string_view::npos ? in_.size() : found + end.size();
        put(in_.substr(at_, stop - at_));
        at_ = stop;
    }

    // An identifier; one that prefixes a literal decides what kind of literal follows.
    void word() {
        const size_t start = at_;
        while (at_ < in_.size() && IsIdentifierChar(in_[at_])) ++at_;
        const std::string_view text = in_.substr(start, at_ - start);
        put(text);
        if (at_ >= in_.size()) return;
        if (IsRawPrefix(text) && in_[at_] == '"') return rawLiteral();
        if (IsEncodingPrefix(text) && (in_[at_] == '"' || in_[at_] == '\'')) return wideLiteral(in_[at_]);
    }

    // A pp-number, so that a digit separator (1'000) is not taken for a character literal.
    void number() {
        const size_t start = at_;
        while (at_ < in_.size()) {
            const char c = in_[at_];
            const char next = at_ + 1 < in_.size() ? in_[at_ + 1] : '\0';
            if ((c == '+' || c == '-') && std::string_view("eEpP").find(in_[at_ - 1]) != std::string_view::npos) {
                ++at_;
            } else if (c == '\'' && IsIdentifierChar(next)) {
                at_ += 2;
            } else if (IsIdentifierChar(c) || c == '.') {
                ++at_;
            } else {
                break;
            }
        }
        put(in_.substr(start, at_ - start));
    }

    // A raw literal holds no escapes and is left as it stands: R"delimiter( ... )delimiter".
    void rawLiteral() {
        const size_t open = in_.find('(', at_);
        if (open == std::string_view::npos) return copyUntil("\n");
        const std::string close = ")" + std::string(in_.substr(at_ + 1, open - at_ - 1)) + "\"";
        const size_t end = in_.find(close, open);
        const size_t stop = end == std::string_view::npos ? in_.size() : end + close.size();
        put(in_.substr(at_, stop - at_));
        at_ = stop;
    }

    // u8"", u"", U"" and L"" literals keep their text: the compiler encodes them itself.
    void wideLiteral(char quote) {
        const size_t start = at_;
        skipLiteralBody(quote);
        put(in_.substr(start, at_ - start));
    }

    void narrowLiteral(char quote) {
        put(quote);
        ++at_;
        while (at_ < in_.size() && !result_.error) {
            const char c = in_[at_];
            if (c == quote || c == '\n') {
                put(c);
                ++at_;
                return;
            }
            if (c == '\\' && at_ + 1 < in_.size()) {
                universalOrPlainEscape();
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                char32_t character = 0;
                if (!DecodeUtf8(in_, at_, character)) return fail(0);
                putShiftJis(character);
            } else {
                put(c);
                ++at_;
            }
        }
    }

    void universalOrPlainEscape() {
        const char kind = in_[at_ + 1];
        const int digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        if (digits == 0 || at_ + 2 + digits > in_.size()) {
            put(in_.substr(at_, 2));
            at_ += 2;
            return;
        }
        char32_t character = 0;
        for (int i = 0; i < digits; ++i) {
            const char h = in_[at_ + 2 + i];
            if (!std::isxdigit(static_cast<unsigned char>(h))) {
                put(in_.substr(at_, 2));
                at_ += 2;
                return;
            }
            character =
                character << 4 | static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(h))
                                                           ? h - '0'
                                                           : std::tolower(static_cast<unsigned char>(h)) - 'a' + 10);
        }
        at_ += 2 + digits;
        putShiftJis(character);
    }

    void skipLiteralBody(char quote) {
        ++at_;
        while (at_ < in_.size()) {
            const char c = in_[at_++];
            if (c == '\\' && at_ < in_.size()) {
                ++at_;
            } else if (c == quote || c == '\n') {
                return;
            }
        }
    }

    void putShiftJis(char32_t character) {
        const std::optional<std::string> bytes = toShiftJis_(character);
        if (!bytes || bytes->empty()) return fail(character);
        for (const char b : *bytes) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(b));
            put(escape);
        }
    }

    void fail(char32_t character) { result_.error = RewriteError{line_, character}; }

    void put(char c) {
        result_.text += c;
        if (c == '\n') ++line_;
    }
    void put(std::string_view s) {
        for (const char c : s) put(c);
    }

    std::string_view in_;
    const ToShiftJis& toShiftJis_;
    size_t at_ = 0;
    int line_ = 1;
    Rewrite result_;
};

}  // namespace

Rewrite RewriteLiterals(std::string_view source, const ToShiftJis& toShiftJis) {
    return Rewriter(source, toShiftJis).run();
}

}  // namespace sjislit
