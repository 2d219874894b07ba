#pragma once
// Rewrites the narrow string and character literals of a C++ source so that their text is
// spelled as Shift-JIS bytes: every character outside ASCII, and every \u or \U escape, becomes
// three-digit octal escapes of its code page 932 bytes. Everything else stays as it is, byte for
// byte, so every line keeps its number.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sjislit {

// The Shift-JIS bytes of one Unicode character, or nothing when code page 932 has none.
using ToShiftJis = std::function<std::optional<std::string>(char32_t)>;

struct RewriteError {
    int line = 0;
    char32_t character = 0;  // the character without a code; 0 for text that is no UTF-8
};

struct Rewrite {
    std::string text;
    std::optional<RewriteError> error;
};

Rewrite RewriteLiterals(std::string_view source, const ToShiftJis& toShiftJis);

std::string Utf8Of(char32_t c);

// One narrow string literal as the program sees it: its text in UTF-8 with the escapes
// resolved, literals that stand side by side joined into one, and the line it starts on.
struct Literal {
    int line = 0;
    std::string text;
};

// The narrow string literals of a source whose text holds a character outside ASCII: the
// game's texts, which the language catalogues are keyed by.
std::vector<Literal> ListTextLiterals(std::string_view source);

}  // namespace sjislit
