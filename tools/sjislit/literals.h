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

}  // namespace sjislit
