/*
 * Checks how a typed name is cut to fit and how the rename dialog carries it into a table of
 * names. A screen asks by putting an index into one of two flags; the dialog opens over it in the
 * next frame, clears the flag, and stores the fitted text through the owner tables given to
 * setOwners. Lengths are counted in Shift-JIS bytes, so a full-width character takes two and
 * half-width kana one.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/sjis.h"
#include "platform/headless/input_script.h"
#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::Shows;
using testing::TestGame;

TEST(FitName, CutsAtFourteenBytesOnACharacterBoundaryOrFallsBack) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A limit that falls inside a double-byte character drops all of it: "Aアルベルト三世" is 1 + 14 = 15
    // bytes and keeps 13, not 14. Only the empty text takes the fallback.
    const Case cases[] = {
        {"", "武将"},
        {"Gil", "Gil"},
        {"アルベルト三世", "アルベルト三世"},  // 7 double-byte characters: exactly 14 bytes
        {"Aアルベルト三世", "Aアルベルト三"},  // 15 bytes: the last character goes whole
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMN"},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ"},  // half-width kana are one byte each
    };
    for (const Case& c : cases) EXPECT_EQ(FitName(c.typed, "武将"), c.kept) << SjisToUtf8(c.typed);
}

// A table of names, as the generals' and armies' tables keep them.
struct NameTable {
    std::map<int, std::string> names;
    // Uses find, since operator[] would insert an entry and cannot be called on a const map; an
    // unknown index gives an empty name.
    std::string name(int index) const {
        const auto it = names.find(index);
        return it == names.end() ? std::string() : it->second;
    }
    void setName(int index, std::string_view text) { names[index] = std::string(text); }
};

struct RenameFixture {
    RenameFixture() {
        // The dialog writes into these very tables, which is how the tests read back what was
        // stored.
        generals.names[7] = "ガイウス";
        armies.names[3] = "第三部隊";
        t.game().renameDialog().setOwners(NamesOf(generals), NamesOf(armies));
    }
    // A screen that asks for a rename in the next frame it runs.
    void askInNextFrame(int32_t AppFlags::*which, int index) {
        asked = false;
        // The screen runs every frame, so the asked flag makes it request the rename once;
        // otherwise it would set the index again after the dialog had cleared it. The member
        // pointer selects the general's or the army's flag.
        t.showScreen([this, which, index] {
            if (asked) return;
            t.game().flags().*which = index;
            asked = true;
        });
    }
    TestGame t;
    NameTable generals;
    NameTable armies;
    bool asked = false;
};

TEST(RenameDialog, OpensOverTheFrameThatAskedAndStoresTheTypedName) {
    RenameFixture f;
    f.askInNextFrame(&AppFlags::renamingGeneral, 7);
    f.t.runFrames(2);  // the frame that asked, then the entry over it
    EXPECT_TRUE(Shows(f.t, "名前入力"));
    EXPECT_TRUE(Shows(f.t, "ガイウス")) << "the field starts with the current name";
    EXPECT_TRUE(f.t.platform().typing());
    // Zero means that no rename is wanted, and the flag is back to it while the field is still
    // open.
    EXPECT_EQ(f.t.game().flags().renamingGeneral, 0);

    f.t.platform().queueText("ユリウス・カエサル");  // 18 bytes typed at once
    f.t.runFrames();
    EXPECT_EQ(f.generals.names[7], "ユリウス・カエ");
    EXPECT_FALSE(f.t.platform().typing());
    f.t.runFrames(3);
    EXPECT_EQ(f.t.platform().textFieldsOpened(), 1) << "asked once";
}

TEST(RenameDialog, AnEmptyNameBecomesTheDefaultOfItsKind) {
    struct Case {
        int32_t AppFlags::*which;
        int index;
        const char* expected;
    };
    for (const Case& c : {Case{&AppFlags::renamingGeneral, 7, "武将"}, Case{&AppFlags::renamingArmy, 3, "部隊"}}) {
        RenameFixture f;
        f.askInNextFrame(c.which, c.index);
        f.t.platform().queueText("");
        f.t.runFrames(3);
        // The flag that was raised tells which table the default must have landed in.
        NameTable& table = c.which == &AppFlags::renamingGeneral ? f.generals : f.armies;
        EXPECT_EQ(table.names[c.index], c.expected);
        EXPECT_EQ(f.t.game().flags().*c.which, 0);
    }
}

TEST(RenameDialog, ConfirmingWithoutTypingKeepsTheCurrentName) {
    RenameFixture f;
    f.askInNextFrame(&AppFlags::renamingArmy, 3);
    f.t.runFrames(2);
    // Nothing was typed or queued, so the confirm button takes the text the field started with.
    ASSERT_TRUE(ClickButton(f.t, "決定"));
    EXPECT_EQ(f.armies.names[3], "第三部隊");
    EXPECT_FALSE(f.t.game().questions().isUp());
}

TEST(RenameDialog, RenamesTheGamesOwnGeneralsAndArmiesOneAfterTheOther) {
    TestGame t;
    World& world = t.game().world();
    world.generals.setName(1, "ガイウス");
    world.armies.setName(2, "近衛隊");
    bool asked = false;
    t.showScreen([&] {
        if (asked) return;
        t.game().flags().renamingGeneral = 1;
        t.game().flags().renamingArmy = 2;
        asked = true;
    });
    // Texts are used in the order they were queued. Both flags are raised in one frame, and the
    // general is served first: it gets these 16 bytes cut to 14, and the army gets the empty text
    // and so its default.
    t.platform().queueText("新しき王ルキウス");  // 16 bytes
    t.platform().queueText("");
    t.runFrames(4);
    EXPECT_EQ(world.generals.name(1), "新しき王ルキウ");
    EXPECT_EQ(world.armies.name(2), "部隊");
    EXPECT_EQ(t.platform().textFieldsOpened(), 2);
}

TEST(RenameDialog, TakesTheNameFromAScriptedTextLine) {
    RenameFixture f;
    // The script holds UTF-8 while the expected name is a Shift-JIS literal, so the text has to be
    // converted on its way to the table.
    std::istringstream script("1 text \xE3\x83\xAC\xE3\x82\xA2\n");  // "レア" in UTF-8
    f.t.platform().setScript(ParseInputScript(script));
    f.t.runFrames();
    f.askInNextFrame(&AppFlags::renamingGeneral, 7);
    f.t.runFrames(3);
    EXPECT_EQ(f.generals.names[7], "レア");
}

}  // namespace
}  // namespace zk
