#pragma once
// The texts of a language other than Japanese: a gettext PO file, keyed by the Japanese text
// as the sources hold it, read once at start and kept in Shift-JIS like every game text.
// Japanese is the empty catalogue: every text shows as the sources have it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zk {

class TextCatalogue {
public:
    // Reads a PO file (UTF-8). On success the catalogue holds its translated entries; entries
    // marked fuzzy and entries with an empty msgstr are left out, so those texts stay Japanese.
    // A file that does not parse leaves the catalogue empty and error says which line and why.
    bool read(std::string_view po, std::string& error);
    void clear();

    bool empty() const { return entries_.empty(); }
    // The language the file names in its header ("en"); empty for Japanese.
    const std::string& language() const { return language_; }

    // The text for a Japanese text (Shift-JIS), or the key itself when the catalogue has none.
    // context tells apart one Japanese text that needs two translations (PO's msgctxt).
    std::string_view lookup(std::string_view key, std::string_view context = {}) const;
    // Every entry's context and key, for the check that the game still has them.
    void forEachKey(const std::function<void(std::string_view context, std::string_view key)>& visit) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Keys are the context, a 0x04 byte and the Japanese text, as gettext joins them.
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> entries_;
    std::string language_;
};

}  // namespace zk
