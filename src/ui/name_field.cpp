#include "ui/name_field.h"

#include "core/sjis.h"

namespace zk {

namespace {

// Byte length of the character that starts at pos.
size_t CharacterAt(std::string_view sjis, size_t pos) {
    return IsSjisLeadByte(static_cast<unsigned char>(sjis[pos])) && pos + 1 < sjis.size() ? 2 : 1;
}

// Control characters have no place in a name; a platform may commit a tab or a line break.
std::string Printable(std::string_view sjis) {
    std::string kept;
    for (size_t pos = 0; pos < sjis.size();) {
        const size_t length = CharacterAt(sjis, pos);
        const auto first = static_cast<unsigned char>(sjis[pos]);
        if (length == 2 || (first >= 0x20 && first != 0x7F)) kept.append(sjis.substr(pos, length));
        pos += length;
    }
    return kept;
}

}  // namespace

NameField::NameField(std::string_view current, size_t maxBytes)
    : text_(current.substr(0, SjisFitLength(current, maxBytes))), maxBytes_(maxBytes), selected_(!text_.empty()) {}

bool NameField::commit(std::string_view sjis) {
    composing_.clear();
    const std::string typed = Printable(sjis);
    if (typed.empty()) return sjis.empty();
    if (selected_) text_.clear();
    selected_ = false;
    const size_t taken = SjisFitLength(typed, maxBytes_ - text_.size());
    text_ += typed.substr(0, taken);
    return taken == typed.size() && typed.size() == sjis.size();
}

void NameField::eraseLast() {
    if (selected_) {
        text_.clear();
        selected_ = false;
        return;
    }
    // Characters are found from the start: a trail byte may look like a lead byte.
    size_t last = 0;
    for (size_t pos = 0; pos < text_.size(); pos += CharacterAt(text_, pos)) last = pos;
    text_.erase(last);
}

}  // namespace zk
