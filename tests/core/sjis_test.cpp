#include "core/sjis.h"

#include <gtest/gtest.h>

#include <string>

namespace zk {
namespace {

// Narrow literals are Shift-JIS here; u8 literals stay UTF-8.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// The game's text reaches window titles, dialogs and file names through these; every system
// must convert it the same, so that names and saves agree between them.
TEST(SjisText, ConvertsBothWaysAsCodePage932) {
    const struct {
        std::string sjis;
        std::u8string_view utf8;
    } cases[] = {
        {"ザルクモア戦記", u8"ザルクモア戦記"},
        {"Ｌｖ 99 ひらがな", u8"Ｌｖ 99 ひらがな"},
        {"ｱｲｳ", u8"ｱｲｳ"},  // half-width katakana, one byte each
        {"→←○×…●◆★※", u8"→←○×…●◆★※"},
        {"①Ⅱ㈱", u8"①Ⅱ㈱"},  // the vendor extensions of code page 932
        {"C:\\Save", u8"C:\\Save"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SjisToUtf8(c.sjis), Utf8(c.utf8));
        EXPECT_EQ(Utf8ToSjis(Utf8(c.utf8)), c.sjis);
    }
    EXPECT_EQ(SjisToUtf8("\x83\x5A"), Utf8(u8"セ")) << "a trail byte that is a backslash in ASCII";
}

TEST(SjisText, BrokenOrForeignCharactersBecomeQuestionMarks) {
    EXPECT_EQ(SjisToUtf8("ab\x82"), "ab?") << "a lead byte at the end";
    EXPECT_EQ(SjisToUtf8("\x81\x20x"), "?x") << "a lead byte before a byte that cannot follow it";
    EXPECT_EQ(Utf8ToSjis("\xE3\x81"), "?") << "a cut sequence";
    EXPECT_EQ(Utf8ToSjis("\xC0\xAF"), "?") << "an overlong slash";
    EXPECT_EQ(Utf8ToSjis("\xED\xA0\x80"), "?") << "a surrogate";
    EXPECT_EQ(Utf8ToSjis(Utf8(u8"a\U0001F600b")), "a?b") << "beyond the Basic Multilingual Plane";
    EXPECT_EQ(Utf8ToSjis(Utf8(u8"\uD55C")), "?") << "a character code page 932 lacks";
}

}  // namespace
}  // namespace zk
