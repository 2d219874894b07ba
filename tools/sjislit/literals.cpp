/*
 * Copies C++ source while spelling each non-ASCII character of its narrow literals as octal
 * escapes of the bytes a caller's converter returns. A small lexer steps through the text,
 * recognising comments, numbers, raw and prefixed literals so that a quote inside them is not
 * mistaken for a narrow literal. The same pass records the narrow strings as decoded text.
 * Rewriting returns the copied text, while listing discards it, joins adjacent strings and keeps
 * those with non-ASCII bytes. The first error stops the pass.
 */
#include "literals.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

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
    // Leads from 0xF5 up fell into the three-byte case above and are turned away here.
    if (lead >= 0xF5) length = 0;
    if (length == 0 || at + length > s.size()) return false;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80) return false;
        c = c << 6 | (b & 0x3F);
    }
    // Smallest value that needs each length, indexed by length. It rejects overlong forms: E0 80
    // 80 decodes to 0, below 0x800.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    at += length;
    out = c;
    return true;
}

// The character a simple or numeric escape stands for (the text after the backslash).
char EscapedCharacter(std::string_view escape) {
    static constexpr std::string_view kNames = "ntrabfv0";
    // Has no entry for the final '0' of kNames, since a NUL would end the view built from this
    // literal; index 7 is answered separately.
    static constexpr std::string_view kCodes = "\n\t\r\a\b\f\v";
    const size_t named = kNames.find(escape[0]);
    if (named != std::string_view::npos && escape.size() == 1) return named < 7 ? kCodes[named] : '\0';
    if (escape[0] == 'x') return static_cast<char>(std::strtol(std::string(escape.substr(1)).c_str(), nullptr, 16));
    if (std::isdigit(static_cast<unsigned char>(escape[0])))
        return static_cast<char>(std::strtol(std::string(escape).c_str(), nullptr, 8));
    return escape[0];  // \" \' \\ \?
}

// A narrow string literal as the lexer met it: where it lies in the source and what it says.
struct Token {
    size_t begin;
    size_t end;
    int line;
    std::string text;
};

// Keeps only a view of the source and a reference to the converter, so both must outlive it. Each
// handler called by step() must move at_ forward or set the error, or run() would not end.
class Rewriter {
public:
    Rewriter(std::string_view source, const ToShiftJis& toShiftJis) : in_(source), toShiftJis_(toShiftJis) {}

    // Moves the result out, so it serves one call. The recorded strings stay available afterwards,
    // including those met before an error.
    Rewrite run() {
        while (at_ < in_.size() && !result_.error) step();
        return std::move(result_);
    }
    const std::vector<Token>& strings() const { return strings_; }

private:
    void step() {
        const char c = in_[at_];
        const char next = at_ + 1 < in_.size() ? in_[at_ + 1] : '\0';
        // Comments are tested first, so an apostrophe or quote inside one does not open a literal.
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
        // The prefix is written before the literal is handled, so the handlers below start with
        // at_ on the quote.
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
            // A sign belongs to the number only after an exponent letter, as in 1e+5. The first
            // character is a digit or a dot, so there is one before the sign to look at.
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
        // The delimiter is part of the end marker: for R"x(a)b)x" it is )x", so the parenthesis
        // after a does not end the literal.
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
        Token token{at_, 0, line_, {}};
        put(quote);
        ++at_;
        while (at_ < in_.size() && !result_.error) {
            const char c = in_[at_];
            // A newline ends the literal as well, so a stray apostrophe, as in the text of an
            // #error line, affects no more than its own line.
            if (c == quote || c == '\n') {
                put(c);
                ++at_;
                token.end = at_;
                // Character literals are rewritten but not recorded.
                if (quote == '"') strings_.push_back(std::move(token));
                return;
            }
            if (c == '\\' && at_ + 1 < in_.size()) {
                token.text += universalOrPlainEscape();
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                const size_t start = at_;
                char32_t character = 0;
                // Character 0 is reported here because malformed bytes give no character to name.
                if (!DecodeUtf8(in_, at_, character)) return fail(0);
                token.text += in_.substr(start, at_ - start);
                putShiftJis(character);
            } else {
                token.text += c;
                put(c);
                ++at_;
            }
        }
    }

    // Copies or spells one escape; returns the text it stands for.
    std::string universalOrPlainEscape() {
        const char kind = in_[at_ + 1];
        const int digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        // Too few characters left, or a non-hex digit below, makes it a plain escape. Nothing has
        // been consumed by then, so plainEscape() starts from the same backslash.
        if (digits == 0 || at_ + 2 + digits > in_.size()) return plainEscape();
        char32_t character = 0;
        for (int i = 0; i < digits; ++i) {
            const char h = in_[at_ + 2 + i];
            if (!std::isxdigit(static_cast<unsigned char>(h))) return plainEscape();
            character =
                character << 4 | static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(h))
                                                           ? h - '0'
                                                           : std::tolower(static_cast<unsigned char>(h)) - 'a' + 10);
        }
        at_ += 2 + digits;
        putShiftJis(character);
        return Utf8Of(character);
    }

    // A simple, octal or hex escape, copied as it stands.
    std::string plainEscape() {
        // Taking the character after the backslash unconditionally keeps \" from closing the
        // literal. Octal escapes stop after three digits, so \1234 is \123 followed by the
        // character 4, while hex escapes run on as far as hex digits do.
        size_t end = at_ + 2;
        const char kind = in_[at_ + 1];
        if (kind == 'x') {
            while (end < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[end]))) ++end;
        } else if (kind >= '0' && kind <= '7') {
            while (end < in_.size() && end < at_ + 4 && in_[end] >= '0' && in_[end] <= '7') ++end;
        }
        const std::string_view escape = in_.substr(at_, end - at_);
        put(escape);
        at_ = end;
        return std::string(1, EscapedCharacter(escape.substr(1)));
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
        // Three octal digits are the most an escape can take, so a digit following in the text is
        // not absorbed, as it would be after a hex escape. Escaping also keeps a trail byte 0x5C
        // from reading as a backslash: bytes 83 5C become \203\134.
        for (const char b : *bytes) {
            char escape[5];
            // The cast keeps bytes from 0x80 up from being printed as negative numbers, which
            // would overflow the three digits that fit in the buffer.
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(b));
            put(escape);
        }
    }

    void fail(char32_t character) { result_.error = RewriteError{line_, character}; }

    // All output passes through here, so line_ follows the source: replaced characters and escapes
    // contain no newline.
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
    std::vector<Token> strings_;
};

// Whether the source between two literals holds nothing but blanks and comments, so that the
// compiler joins them into one.
bool OnlyBlanksBetween(std::string_view between) {
    for (size_t i = 0; i < between.size(); ++i) {
        if (between.substr(i, 2) == "//") {
            // Stops on the newline, and the loop's increment then steps past it.
            i = between.find('\n', i);
            if (i == std::string_view::npos) return true;
        } else if (between.substr(i, 2) == "/*") {
            i = between.find("*/", i + 2);
            if (i == std::string_view::npos) return true;
            ++i;
        } else if (!std::isspace(static_cast<unsigned char>(between[i]))) {
            return false;
        }
    }
    return true;
}

// Looks at decoded text, so a literal written as "\x82" counts although its source is plain ASCII.
bool HoldsNonAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

// Picks the shortest form by range. 0x3042 takes three bytes: E3 81 82.
std::string Utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        s += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        s += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
              static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    return s;
}

Rewrite RewriteLiterals(std::string_view source, const ToShiftJis& toShiftJis) {
    return Rewriter(source, toShiftJis).run();
}

std::vector<Literal> ListTextLiterals(std::string_view source) {
    // Answers for every character, so one the real code page lacks does not cut the listing short.
    // Malformed UTF-8 still ends it, leaving the strings found before.
    const ToShiftJis anyCode = [](char32_t) { return std::optional<std::string>("?"); };
    Rewriter lexer(source, anyCode);
    lexer.run();
    std::vector<Literal> literals;
    const Token* previous = nullptr;
    for (const Token& token : lexer.strings()) {
        // A prefixed or raw literal in between is not recorded, so its text stays in the gap and
        // prevents joining.
        const bool joined =
            previous != nullptr && OnlyBlanksBetween(source.substr(previous->end, token.begin - previous->end));
        if (joined) {
            literals.back().text += token.text;
        } else {
            literals.push_back({token.line, token.text});
        }
        previous = &token;
    }
    // Filtering waits until pieces are joined, so an ASCII piece beside a non-ASCII one remains
    // part of the whole. The line kept is that of the first piece.
    std::erase_if(literals, [](const Literal& literal) { return !HoldsNonAscii(literal.text); });
    return literals;
}

}  // namespace sjislit
