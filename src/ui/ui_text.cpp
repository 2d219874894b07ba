#include "ui/ui_text.h"

#include <vector>

#include "core/text_catalogue.h"

namespace zk {
namespace {

// The pattern with its "%s" (or "%N$s") placeholders replaced by pieces; a placeholder
// without a piece is left out.
std::string FillIn(std::string_view pattern, const std::vector<std::string_view>& pieces) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        size_t piece = next;
        size_t end = i + 1;
        if (pattern[end] >= '1' && pattern[end] <= '9' && end + 2 < pattern.size() && pattern[end + 1] == '$' &&
            pattern[end + 2] == 's') {
            piece = static_cast<size_t>(pattern[end] - '1');
            end += 2;
        } else if (pattern[end] == 's') {
            ++next;
        } else {
            out += pattern[i];
            continue;
        }
        if (piece < pieces.size()) out += pieces[piece];
        i = end;
    }
    return out;
}

}  // namespace

Phrase Translated(const TextCatalogue& texts, std::string_view text, std::string_view context) {
    return {std::string(texts.lookup(text, context)), std::string(text)};
}

Phrase Filled(const TextCatalogue& texts, std::string_view pattern, std::initializer_list<Phrase> parts) {
    std::vector<std::string_view> shown, keys;
    bool typed = false;
    for (const Phrase& part : parts) {
        shown.push_back(part.shown);
        keys.push_back(part.key);
        typed = typed || part.typed;
    }
    return {FillIn(texts.lookup(pattern), shown), FillIn(pattern, keys), typed};
}

std::string_view UiText::shownIn(const TextCatalogue& texts) const { return lookUp_ ? texts.lookup(key_) : shown_; }

}  // namespace zk
