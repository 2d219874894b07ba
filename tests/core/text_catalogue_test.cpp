/*
 * Feeds small PO files to the catalogue and checks what a lookup then shows, and checks which
 * language locale names and environment variables lead to. A read turns UTF-8 PO text into
 * Shift-JIS entries keyed by Japanese text and context, and a lookup that finds no usable entry
 * gives its key back, so an untranslated text appears in Japanese. A read that fails reports the
 * line and leaves the catalogue empty. The language tests are separate from the catalogue and use
 * an empty string for "no language the game has".
 */
#include "core/text_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/language.h"
#include "core/sjis.h"

namespace zk {
namespace {

// PO files are UTF-8; the sources' narrow literals are Shift-JIS, so the files are u8 literals.
std::string Po(std::u8string_view utf8) { return {utf8.begin(), utf8.end()}; }

const std::string kHeader =
    Po(u8"# a comment\n"
       u8"msgid \"\"\n"
       u8"msgstr \"\"\n"
       u8"\"Language: en\\n\"\n"
       u8"\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
       u8"\n");

// The context is part of the key: 女性 stands here twice without being a duplicate, and 出陣 asked for
// under the context "other" does not fall back to the entry without one. A msgctxt holds for the
// next msgid only. Strings on successive lines are joined with nothing between them, so the space
// in "A line " has to come from the file.
TEST(TextCatalogue, LooksUpTheTranslationOfAJapaneseTextInShiftJis) {
    const std::string po = kHeader + Po(u8"#: src/screens/strategy_hud.cpp\n"
                                        u8"msgid \"出陣\"\n"
                                        u8"msgstr \"March\"\n"
                                        u8"\n"
                                        u8"msgctxt \"short\"\n"
                                        u8"msgid \"女性\"\n"
                                        u8"msgstr \"Fem.\"\n"
                                        u8"msgid \"女性\"\n"
                                        u8"msgstr \"Female\"\n"
                                        u8"msgid \"長い\"\n"
                                        u8"msgstr \"A line \"\n"
                                        u8"\"in two \\\"parts\\\"\"\n"
                                        u8"#, fuzzy\n"
                                        u8"msgid \"雇用\"\n"
                                        u8"msgstr \"Hire\"\n"
                                        u8"msgid \"徴兵\"\n"
                                        u8"msgstr \"\"\n"
                                        u8"msgid \"記号\"\n"
                                        u8"msgstr \"→ ○ ……\"\n");
    TextCatalogue texts;
    std::string error;
    ASSERT_TRUE(texts.read(po, error)) << error;
    EXPECT_EQ(texts.language(), "en");
    const struct {
        const char* key;
        const char* context;
        std::string shown;
    } cases[] = {
        {"出陣", "", "March"},     {"女性", "short", "Fem."},
        {"女性", "", "Female"},    {"長い", "", "A line in two \"parts\""},
        {"記号", "", "→ ○ ……"},  // symbols keep their Shift-JIS codes
        {"雇用", "", "雇用"},    // fuzzy: Japanese
        {"徴兵", "", "徴兵"},    // not translated: Japanese
        {"未知", "", "未知"},    // not in the file
        {"出陣", "other", "出陣"},
    };
    for (const auto& c : cases) EXPECT_EQ(texts.lookup(c.key, c.context), c.shown) << c.key << " " << c.context;
    // Seven entries follow the header; the fuzzy one and the one with an empty msgstr are not
    // kept, which leaves 5. The header is not counted as a key either.
    int keys = 0;
    texts.forEachKey([&](std::string_view, std::string_view) { ++keys; });
    EXPECT_EQ(keys, 5);
}

TEST(TextCatalogue, AFileThatDoesNotParseSaysWhereAndLeavesJapanese) {
    const struct {
        std::u8string_view po;
        const char* error;
    } cases[] = {
        {u8"msgid \"出陣\"\nmsgstr \"March\n", "line 2: a string without its closing quote"},
        {u8"msgid \"出陣\"\n\nmsgid \"雇用\"\nmsgstr \"Hire\"\n", "line 3: msgid without msgstr"},
        {u8"msgstr \"March\"\n", "line 1: msgstr without its msgid"},
        {u8"msgid \"出陣\"\nmsgstr \"March\"\nmsgid \"出陣\"\nmsgstr \"Go\"\n",
         "the entry of line 3 is in the file twice"},
        {u8"msgid \"出陣\"\nmsgstr \"Mårch\"\n", "a character without a Shift-JIS code in the entry of line 1"},
        {u8"msgid \"出陣\"\nmsgid_plural \"出陣s\"\n", "line 2: plural forms are not used"},
        {u8"msgid \"出陣\"\nmsgstr \"a\\qb\"\n", "line 2: an escape PO files do not know"},
        {u8"msgid \"出陣\" x\nmsgstr \"March\"\n", "line 1: text after a string"},
        {u8"出陣\n", "line 1: not a PO line"},
        {u8"\"stray\"\n", "line 1: a string outside an entry"},
        {u8"msgid \"出陣\"\n", "line 1: msgid without msgstr"},
    };
    for (const auto& c : cases) {
        TextCatalogue texts;
        std::string error;
        EXPECT_FALSE(texts.read(Po(c.po), error)) << Po(c.po);
        // Looks for the expected words anywhere in the message, so that text around them does not
        // matter here.
        EXPECT_NE(error.find(c.error), std::string::npos) << error << " for " << Po(c.po);
        EXPECT_TRUE(texts.empty());
        EXPECT_EQ(texts.lookup("出陣"), "出陣");
    }
}

TEST(TextCatalogue, ReadsFilesWrittenOnWindowsAndTheirLineNumbersCount) {
    TextCatalogue texts;
    std::string error;
    ASSERT_TRUE(texts.read(Po(u8"msgid \"出陣\"\r\nmsgstr \"March\"\r\n"), error)) << error;
    EXPECT_EQ(texts.lookup("出陣"), "March");
    EXPECT_FALSE(texts.read(Po(u8"\r\n\r\nmsgid \"出陣\"\r\nmsgstr \"x\r\n"), error));
    EXPECT_EQ(error, "line 4: a string without its closing quote");
}

// The language is what stands before "_", "." or "@", compared without regard to case. It must
// match as a whole: "english" is not taken for "en".
TEST(Language, TheSystemsLocaleNamesALanguageTheGameSpeaks) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"en_GB.UTF-8", "en"},
        {"en", "en"},
        {"EN_us", "en"},
        {"ja_JP.eucJP", "ja"},
        {"ja", "ja"},
        {"de_DE.UTF-8", ""},
        {"C", ""},
        {"POSIX", ""},
        {"", ""},
        {"en@euro", "en"},
        {"english", ""},
        {"C.UTF-8", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

// The variables as gettext reads them: LANGUAGE's list first, then the first set of LC_ALL,
// LC_MESSAGES and LANG.
TEST(Language, TheEnvironmentIsReadInGettextsOrder) {
    // A null pointer stands for a variable that is not set. An empty string must count the same,
    // as the case with "" for LANGUAGE and LC_MESSAGES shows by reaching LANG.
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* chosen;
    };
    // In "de:en:ja" the first language the game has wins, even over LC_ALL. A list with none of
    // them, "de:fr", lets the search go on, whereas a set LC_ALL ends it even when its language is
    // lacking.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8", "ja"},
        {nullptr, "de_DE", "ja_JP", "en_US", ""},  // LC_ALL decides, for a language the game lacks
        {"de:en:ja", "ja_JP", nullptr, nullptr, "en"},
        {"de:fr", nullptr, nullptr, "ja_JP", "ja"},
        {"", nullptr, "", "ja", "ja"},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // The lambda below captures nothing, so that it can serve as a plain function pointer; a
        // static variable is the way it reaches the current case.
        static const Case* current = nullptr;
        current = &c;
        const std::string chosen = LanguageOfEnvironment([](const char* name) -> const char* {
            const std::string_view n = name;
            return n == "LANGUAGE"      ? current->language
                   : n == "LC_ALL"      ? current->lcAll
                   : n == "LC_MESSAGES" ? current->lcMessages
                   : n == "LANG"        ? current->lang
                                        : nullptr;
        });
        EXPECT_EQ(chosen, c.chosen) << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace zk
