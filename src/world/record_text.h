#pragma once
// Names in records are zero-terminated Shift-JIS in fixed-size fields.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/sjis.h"

namespace zk {

// The text of a field, up to its terminator. A field without one (a damaged save) ends at the
// field's edge instead of running into the next field.
template <size_t N>
std::string_view TextOf(const std::array<char, N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string_view(field.data(), static_cast<size_t>(end - field.begin()));
}

// Stores as much of the text as fits before the terminator, never splitting a double-byte
// character, and clears the rest of the field.
template <size_t N>
void SetText(std::array<char, N>& field, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const size_t length = SjisFitLength(text, N - 1);
    field.fill('\0');
    std::copy_n(text.begin(), length, field.begin());
}

}  // namespace zk
