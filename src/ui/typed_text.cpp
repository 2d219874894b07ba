/*
 * Queues the player's typing as whole characters and runs the platform's text input while a field
 * wants it. Events enter the queue through add; a screen announces its field with takeTextAt and
 * empties the queue with take. endFrame has to run after the screens, since it drops what is left
 * and clears the mark that a field was shown.
 */
#include "ui/typed_text.h"

#include <utility>

#include "core/sjis.h"

namespace zk {

namespace {

int CodeOf(const std::string& sjis) {
    if (sjis.size() != 2) return -1;
    return static_cast<unsigned char>(sjis[0]) << 8 | static_cast<unsigned char>(sjis[1]);
}

std::string FromCode(int code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

}  // namespace

void TypedText::add(const InputEvent& event) {
    if (event.kind == InputKind::TextEditing) composing_ = event.text;
    // While the input method composes, Backspace is its own.
    if (event.kind == InputKind::KeyBackspace && composing_.empty()) typed_.push_back({});
    if (event.kind != InputKind::TextInput) return;
    const std::string& text = event.text;
    for (size_t at = 0; at < text.size();) {
        // A lead byte that ends the text is queued alone: substr stops at the end and so does the
        // loop.
        const size_t length = IsSjisLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
        typed_.push_back({text.substr(at, length)});
        at += length;
    }
}

void TypedText::takeTextAt(int x, int y, int w, int h) {
    wanted_ = true;
    if (taking_) return;
    taking_ = true;
    platform_.startTextInput(x, y, w, h);
}

std::vector<TypedText::Typed> TypedText::take() { return std::exchange(typed_, {}); }

void TypedText::endFrame() {
    if (taking_ && !wanted_) {
        taking_ = false;
        composing_.clear();
        platform_.stopTextInput();
    }
    wanted_ = false;
    typed_.clear();
}

std::string AsKatakana(const std::string& sjis) {
    // ぁ (0x829F) to ん (0x82F1) lie in order as ァ (0x8340) to ン (0x8393), which skip 0x837F.
    const int code = CodeOf(sjis);
    // CodeOf gives -1 for anything but two bytes, which lies below the range, so such text comes
    // back unchanged.
    if (code < 0x829F || code > 0x82F1) return sjis;
    // む (0x82DE) is 0x3F along and lands on the skipped 0x837F, so from there on one is added: ム
    // is 0x8380.
    const int katakana = 0x8340 + (code - 0x829F);
    return FromCode(katakana >= 0x837F ? katakana + 1 : katakana);
}

std::string AsPlainLetter(const std::string& sjis) {
    const int code = CodeOf(sjis);
    if (code >= 0x824F && code <= 0x8258) return std::string(1, static_cast<char>('0' + code - 0x824F));
    if (code >= 0x8260 && code <= 0x8279) return std::string(1, static_cast<char>('A' + code - 0x8260));
    if (code >= 0x8281 && code <= 0x829A) return std::string(1, static_cast<char>('a' + code - 0x8281));
    return sjis;
}

}  // namespace zk
