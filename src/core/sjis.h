#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zk {

// Shift-JIS (code page 932) helpers. Game text is Shift-JIS everywhere inside the program.
constexpr bool IsSjisLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool IsSjisTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Length in bytes of the longest prefix of text that fits in maxBytes without splitting a
// double-byte character.
size_t SjisFitLength(std::string_view text, size_t maxBytes);

// The text without its padding blanks (half- or full-width), "　出陣 " -> "出陣".
std::string_view TrimBlanks(std::string_view sjis);

// Conversions at the platform edge (window title, message boxes, file names, text entry).
// Characters that have no counterpart become '?'.
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);
// The same into out; false when some character had no counterpart (or was no UTF-8).
bool Utf8ToSjisExact(std::string_view utf8, std::string& out);

// A text to echo in a message (UTF-8): its first maxCharacters characters, then "..." when
// more followed, so that a label of a megabyte is not printed back whole.
std::string ShortForMessage(std::string_view utf8, size_t maxCharacters = 40);

}  // namespace zk
