#include "core/file_name.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(FileName, LettersCompareInEitherCaseAndNothingElseDoes) {
    const struct {
        const char* name;
        bool same, endsBmp, extensionDat;
    } cases[] = {
        {"face01.bmp", false, true, false}, {"FACE01.BMP", false, true, false}, {"Save1.DAT", false, false, true},
        {"game.data", false, false, true},  // an exported game may keep a longer extension
        {"game.da", false, false, false},   {"dat", false, false, false},  // no dot
        {"a.dat.bmp", false, true, false},                                 // only the last extension counts
        {"x.bmp", true, true, false},       {"X.BMP", true, true, false},       {"x.bmq", false, false, false},
        {"x.bm", false, false, false},      {"bmp", false, false, false},       {"", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameIgnoringCase(c.name, "x.bmp"), c.same);
        EXPECT_EQ(EndsWithIgnoringCase(c.name, ".bmp"), c.endsBmp);
        EXPECT_EQ(ExtensionStartsWith(c.name, ".dat"), c.extensionDat);
    }
    // Only ASCII letters fold: '@' and '`' sit beside 'A' and 'a' and stay apart.
    EXPECT_FALSE(SameIgnoringCase("@", "`"));
    EXPECT_FALSE(SameIgnoringCase("[", "{"));
}

}  // namespace
}  // namespace zk
