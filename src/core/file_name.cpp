/*
 * Folds only ASCII letters to lower case when comparing names; the suffix and extension tests cut
 * their piece out of the name and leave the comparison to SameIgnoringCase.
 */
#include "core/file_name.h"

#include <algorithm>

namespace zk {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() && SameIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

bool ExtensionStartsWith(std::string_view name, std::string_view extension) {
    const size_t dot = name.rfind('.');
    // substr stops at the name's end, so "a.da" yields ".da", which fails against ".dat" on
    // length.
    return dot != std::string_view::npos && SameIgnoringCase(name.substr(dot, extension.size()), extension);
}

}  // namespace zk
