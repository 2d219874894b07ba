/*
 * Checks how interface texts are translated and how the Japanese original is kept beside the
 * translation. A small catalogue is read from gettext-style text; phrases are then built from
 * typed names, translated words and filled patterns, and compared by what they show, their
 * Japanese key and whether a typed part is in them.
 */
#include "ui/ui_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_catalogue.h"

namespace zk {
namespace {

// The u8 literals are UTF-8 whatever encoding plain literals are compiled to; their bytes are
// copied unchanged.
std::string Po(std::u8string_view utf8) { return {utf8.begin(), utf8.end()}; }

// EXPECT is used because ASSERT cannot return from a function that has a result. The second entry
// swaps its parts by number, and the third is found only under the context "race".
TextCatalogue English() {
    TextCatalogue texts;
    std::string error;
    EXPECT_TRUE(texts.read(Po(u8"msgid \"%sを雇用しますか？\"\nmsgstr \"Hire %s?\"\n"
                              u8"msgid \"%sが%sを討った！\"\nmsgstr \"%2$s fell to %1$s!\"\n"
                              u8"msgctxt \"race\"\nmsgid \"%s隊\"\nmsgstr \"%s Army\"\n"
                              u8"msgid \"エルフ\"\nmsgstr \"Elf\"\n"),
                           error))
        << error;
    return texts;
}

// A text filled in from parts: the translation with the parts where its placeholders stand, in
// its own order, and the Japanese filled in the same way as the key.
TEST(UiText, AFilledTextPutsItsPartsWhereTheTranslationWantsThem) {
    // japanese stays empty, so each lookup in it falls back to the pattern itself.
    const TextCatalogue english = English(), japanese;
    const struct {
        const TextCatalogue* texts;
        const char* pattern;
        const char* context;
        Phrase first, second;
        const char* shown;
        const char* key;
        bool typed;
    } cases[] = {
        {&english, "%sを雇用しますか？", "", Typed("ガルド"), {}, "Hire ガルド?", "ガルドを雇用しますか？", true},
        {&english, "%sが%sを討った！", "", Typed("Thor"), Typed("Ajax"), "Ajax fell to Thor!", "ThorがAjaxを討った！",
         true},
        {&english, "%s隊", "race", Translated(english, "エルフ"), {}, "Elf Army", "エルフ隊", false},
        {&japanese, "%s隊", "race", Translated(japanese, "エルフ"), {}, "エルフ隊", "エルフ隊", false},
        {&english, "未訳%s", "", Typed("x"), {}, "未訳x", "未訳x", true},
        {&english, "%s隊", "", Typed("x"), {}, "x隊", "x隊", true},  // no entry without its context
    };
    // One typed part makes the whole phrase typed. With Thor and Ajax, %2$s takes Ajax and %1$s
    // takes Thor, while the key keeps the Japanese order.
    for (const auto& c : cases) {
        const Phrase filled = Filled(*c.texts, c.pattern, {c.first, c.second}, c.context);
        EXPECT_EQ(filled.shown, c.shown) << c.pattern;
        EXPECT_EQ(filled.key, c.key) << c.pattern;
        EXPECT_EQ(filled.typed, c.typed) << c.pattern;
    }
}

TEST(UiText, AToolkitTextIsLookedUpUnlessItIsAPhrase) {
    const TextCatalogue english = English();
    EXPECT_EQ(UiText("エルフ").shownIn(english), "Elf");
    EXPECT_EQ(UiText("エルフ").key(), "エルフ");
    const Phrase typed = Typed("エルフ");  // a player may call a general so
    EXPECT_EQ(UiText(typed).shownIn(english), "エルフ");
    EXPECT_TRUE(UiText(typed).typed());
    // Joining adds up shown and key separately, so the key stays Japanese although "Elf" is shown.
    const Phrase both = Translated(english, "エルフ") + Typed("!");
    EXPECT_EQ(both.shown, "Elf!");
    EXPECT_EQ(both.key, "エルフ!");
    EXPECT_TRUE(both.typed);
}

}  // namespace
}  // namespace zk
