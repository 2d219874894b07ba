/*
 * Turns game texts into what the player reads while carrying the catalogue key along. Translated
 * and Filled build both spellings of a Phrase side by side: the shown one from the catalogue's
 * answer, the key from the untranslated text. UiText puts the lookup off until shownIn is called.
 */
#include "ui/ui_text.h"

#include <vector>

#include "core/text_catalogue.h"

namespace zk {
namespace {

// The pattern with its "%s" (or "%N$s") placeholders replaced by pieces; a placeholder
// without a piece is left out. used tells which pieces went in.
std::string FillIn(std::string_view pattern, const std::vector<std::string_view>& pieces, std::vector<bool>& used) {
    std::string out;
    used.assign(pieces.size(), false);
    size_t next = 0;
    // Going byte by byte cannot split a character: the second byte of a Shift-JIS pair is 0x40 or
    // higher, and '%' is 0x25. Inserted pieces are not scanned again, so a "%s" inside a name
    // stays as it is.
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        size_t piece = next;
        size_t end = i + 1;
        if (pattern[end] >= '1' && pattern[end] <= '9' && end + 2 < pattern.size() && pattern[end + 1] == '$' &&
            pattern[end + 2] == 's') {
            // "%2$s" takes piece 1 and leaves next alone, so numbered placeholders do not shift
            // the plain ones.
            piece = static_cast<size_t>(pattern[end] - '1');
            end += 2;
        } else if (pattern[end] == 's') {
            ++next;
        } else {
            out += pattern[i];
            continue;
        }
        if (piece < pieces.size()) {
            out += pieces[piece];
            used[piece] = true;
        }
        i = end;
    }
    return out;
}

}  // namespace

Phrase Translated(const TextCatalogue& texts, std::string_view text, std::string_view context) {
    return {std::string(texts.lookup(text, context)), std::string(text)};
}

Phrase Filled(const TextCatalogue& texts, std::string_view pattern, std::initializer_list<Phrase> parts,
              std::string_view context) {
    std::vector<std::string_view> shown, keys;
    for (const Phrase& part : parts) {
        shown.push_back(part.shown);
        keys.push_back(part.key);
    }
    std::vector<bool> used, usedInKey;
    Phrase filled{FillIn(texts.lookup(pattern, context), shown, used), FillIn(pattern, keys, usedInKey)};
    size_t i = 0;
    for (const Phrase& part : parts) filled.typed = filled.typed || (part.typed && used[i++]);
    return filled;
}

Phrase operator+(Phrase first, const Phrase& second) {
    first.shown += second.shown;
    first.key += second.key;
    first.typed = first.typed || second.typed;
    return first;
}

// A UiText holds views, so the string or Phrase behind it has to outlive the use of this result.
std::string_view UiText::shownIn(const TextCatalogue& texts) const { return lookUp_ ? texts.lookup(key_) : shown_; }

}  // namespace zk
