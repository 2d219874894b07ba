/*
 * Checks the rewriting and listing of literals at two levels. Tables of small sources go straight
 * to RewriteLiterals and ListTextLiterals, with FewCodes in place of a real code page, so those
 * results need no converter. The SjislitProgram tests run the built program through the shell on
 * files in a temporary directory and compare its exit status, its output and the copy it wrote.
 * There the bytes come from the system's own code page 932 table.
 */
#include "literals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace sjislit {
namespace {

// A few characters of code page 932, enough to read what the rewriter made of them.
std::optional<std::string> FewCodes(char32_t c) {
    // Second bytes can fall in the ASCII range: 0x7b of 本 is '{', yet the copies below expect it
    // as \173. ｱ covers the one-byte codes.
    static const std::map<char32_t, std::string> codes = {
        {U'日', "\x93\xfa"}, {U'本', "\x96\x7b"}, {U'\u3000', "\x81\x40"}, {U'ｱ', "\xb1"}};
    const auto found = codes.find(c);
    // Characters left out of the map, such as ☃, take the path of a character without a code.
    if (found == codes.end()) return std::nullopt;
    return found->second;
}

TEST(RewriteLiterals, SpellsNarrowLiteralsAsShiftJisAndLeavesEverythingElse) {
    // The copies rest on octal escapes ending after three digits: 日 is 0x93 0xfa, so "日1" becomes
    // \223\3721, and the 1 stays a character of its own.
    const struct {
        const char* what;
        std::string source;
        std::string copy;
    } cases[] = {
        {"a string", R"(f("日本");)", R"(f("\223\372\226\173");)"},
        {"a character", R"(c = '日';)", R"(c = '\223\372';)"},
        {"a single-byte code", R"("ｱ")", R"("\261")"},
        {"a digit after the text stays a digit", R"("日1")", R"("\223\3721")"},
        {"escapes around the text", R"("\x41日\"\\")", R"("\x41\223\372\"\\")"},
        {"a universal escape", R"("\u3000x")", R"("\201\100x")"},
        {"ASCII literals", R"("abc\n" 'x')", R"("abc\n" 'x')"},
        {"comments", "// 日本\n/* \"日\" */ x", "// 日本\n/* \"日\" */ x"},
        {"encoded literals", R"(u8"日" u"日" U'日' L"日\u3000")", R"(u8"日" u"日" U'日' L"日\u3000")"},
        {"raw literals", R"--(R"(日")" u8R"x(日)x" "本")--", R"--(R"(日")" u8R"x(日)x" "\226\173")--"},
        {"a digit separator", R"(n = 1'000; s = "日";)", R"(n = 1'000; s = "\223\372";)"},
        {"an identifier ending in a prefix letter", R"(FOO_U"日")", R"(FOO_U"\223\372")"},
        {"an include", "#include \"core/sjis.h\"\n", "#include \"core/sjis.h\"\n"},
    };
    for (const auto& c : cases) {
        const Rewrite r = RewriteLiterals(c.source, FewCodes);
        EXPECT_FALSE(r.error) << c.what;
        EXPECT_EQ(r.text, c.copy) << c.what;
    }
}

TEST(RewriteLiterals, EveryLineKeepsItsNumber) {
    // Puts a line break inside a plain string, a block comment and a raw string, and after a line
    // comment, six in all, since each is a different path through the rewriter.
    const std::string source = "a\n\"日\nb\" // x\n/*\n*/ R\"(\n)\" '本'\n";
    const Rewrite r = RewriteLiterals(source, FewCodes);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), std::count(source.begin(), source.end(), '\n'));
}

TEST(RewriteLiterals, ACharacterWithoutACodeIsReportedWithItsLine) {
    // In the first case 日 has a code, so the report must name ☃. The last holds two of the three
    // UTF-8 bytes of 日 and expects character 0.
    const struct {
        std::string source;
        int line;
        char32_t character;
    } cases[] = {
        {"x\ny = \"日☃\";\n", 2, U'☃'},
        {"\n\n'\\U0001F600'", 3, U'\U0001F600'},
        {"\"\xE6\x97\"", 1, 0},  // cut short: no UTF-8
    };
    for (const auto& c : cases) {
        const Rewrite r = RewriteLiterals(c.source, FewCodes);
        // Has to stop the test here, as the next lines read through the optional.
        ASSERT_TRUE(r.error) << c.source;
        EXPECT_EQ(r.error->line, c.line) << c.source;
        EXPECT_EQ(r.error->character, c.character) << c.source;
    }
}

TEST(ListTextLiterals, GivesTheGamesTextsAsTheProgramSeesThem) {
    const struct {
        const char* what;
        std::string source;
        std::vector<Literal> texts;
    } cases[] = {
        {"a text and its line", "x;\nf(\"日本\");", {{2, "日本"}}},
        {"ASCII and character literals are no texts", R"--(f("abc", '日'); g(u8"日", R"(日)"))--", {}},
        {"escapes resolved", R"(f("\u3000日\"\\\n\x41\101");)", {{1, "\u3000日\"\\\nAA"}}},
        {"literals side by side joined", "f(\"日\" // note\n  \"本\" /* and */ \"x\");", {{1, "日本x"}}},
        {"literals apart stay apart", R"(f("日", "本");)", {{1, "日"}, {1, "本"}}},
        {"an ASCII literal joined to a text", R"(f("a" "日");)", {{1, "a日"}}},
        {"comments hold no texts", "// \"日\"\n/* \"本\" */", {}},
    };
    for (const auto& c : cases) {
        const std::vector<Literal> texts = ListTextLiterals(c.source);
        // A differing count ends the test before the loop can index past the shorter list.
        ASSERT_EQ(texts.size(), c.texts.size()) << c.what;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].line, c.texts[i].line) << c.what;
            EXPECT_EQ(texts[i].text, c.texts[i].text) << c.what;
        }
    }
}

class SjislitProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps different tests from sharing files when they run at
        // the same time.
        dir_ = std::filesystem::temp_directory_path() /
               ("sjislit-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the program on a source with the given text; its exit status, and what it wrote.
    int run(const std::string& text, std::string& copy, std::string& errors) {
        const auto source = dir_ / "source.cpp", out = dir_ / "copy.cpp";
        // The unnamed stream closes at the end of this statement, so the source is complete on
        // disk before the program starts.
        std::ofstream(source, std::ios::binary) << text;
        const int status = runWith(source.string() + " " + out.string(), errors);
        copy = read(out);
        return status;
    }
    // Runs the program with these arguments; its exit status, and what it printed on stdout
    // (into printed) or, when it printed nothing there, on stderr.
    int runWith(const std::string& arguments, std::string& printed) {
        const auto out = dir_ / "out.txt", err = dir_ / "errors.txt";
        // The shell splits this line at blanks, which separates the arguments; the paths
        // themselves must therefore hold no spaces or shell characters.
        const std::string command =
            std::string(SJISLIT_PROGRAM) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        printed = read(out);
        if (printed.empty()) printed = read(err);
        // std::system returns a wait status, from which the macros take the exit code; -1 matches
        // no status the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that doesn't exist reads as empty text, so run can be used for failing sources too.
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path dir_;
};

TEST_F(SjislitProgram, WritesTheCodePageBytesAndALineDirectiveToTheOriginal) {
    std::string copy, errors;
    ASSERT_EQ(run("const char* k = \"全角\\u3000ｶﾅ\";\n", copy, errors), 0) << errors;
    EXPECT_EQ(copy, "#line 1 \"" + (dir_ / "source.cpp").string() +
                        "\"\nconst char* k = \"\\221\\123\\212\\160\\201\\100\\266\\305\";\n");
}

TEST_F(SjislitProgram, ACharacterOutsideShiftJisFailsNamingFileAndLine) {
    std::string copy, errors;
    EXPECT_EQ(run("int a;\nconst char* k = \"雪だるま☃\";\n", copy, errors), 1);
    EXPECT_EQ(errors,
              (dir_ / "source.cpp").string() + ":2: error: U+2603 '☃' in a string literal has no Shift-JIS code\n");
    // The program returns on the error before it opens the copy, so there is nothing to read.
    EXPECT_TRUE(copy.empty());
}

TEST_F(SjislitProgram, ListsTheTextsOfEverySourceAsACatalogueQuotesThem) {
    const auto first = dir_ / "a.cpp", second = dir_ / "b.h";
    // "ok" is plain ASCII and must not be listed. The second text is resolved to a real quote and
    // line break, then escaped again for printing.
    std::ofstream(first, std::ios::binary) << "f(\"出陣\", \"ok\");\ng(\"\\\"改行\\n\");\n";
    std::ofstream(second, std::ios::binary) << "\n\nconst char* k = \"徴兵\";\n";
    std::string printed;
    ASSERT_EQ(runWith("--list " + first.string() + " " + second.string(), printed), 0) << printed;
    EXPECT_EQ(printed, first.string() + ":1: \"出陣\"\n" + first.string() + ":2: \"\\\"改行\\n\"\n" + second.string() +
                           ":3: \"徴兵\"\n");
}

}  // namespace
}  // namespace sjislit
