/*
 * Writes small one-colour picture files into the scenario's Face and Flag folders and checks which
 * of them the picture book loads and hands out for a general. The fixture owns a test game, whose
 * world and picture book the tests work on: they write files, call loadPictures, then ask by
 * general or by index. Since the pictures differ in colour, a pixel from the middle of the result
 * tells which file was chosen. One test calls FindPictureFiles directly to see how many folder
 * entries it reads.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/image_file.h"
#include "core/sjis.h"
#include "support/test_game.h"
#include "ui/picture_search.h"
#include "ui/sprite_set.h"

namespace zk::testing {
namespace {

// At most 14 bytes go into the zeroed array, so its last byte stays NUL and textOf can stop there.
// Abcdefghij.bmp fills those 14 bytes exactly; a 15-byte name loses its last byte.
std::array<char, 15> fieldOf(const std::string& text) {
    std::array<char, 15> field{};
    std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
    return field;
}

std::string textOf(const std::array<char, 15>& field) { return std::string(field.data()); }

// Members are initialised in the order of their declaration, so test must stay ahead of scenario,
// world and book, which are all taken from its game.
class PictureFiles : public ::testing::Test {
protected:
    // A picture file of one colour; file names on disk are UTF-8.
    void picture(const std::string& folder, const std::string& name, Colour colour, int w = 30, int h = 30) {
        Canvas c(w, h);
        c.fill(colour);
        const std::string path = scenario + "/" + folder + "/" + name;
        // A name may hold a folder: for Inner/Deep.bmp this creates Inner as well.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_TRUE(SavePictureFile(c, path));
    }
    void general(int g, const std::string& face, const std::string& flag = "", int maxHp = 40) {
        General& r = *world.generals.find(g);
        r.maxHp = static_cast<uint8_t>(maxHp);
        r.face = fieldOf(face);
        r.flag = fieldOf(flag);
    }
    // Empty entries are skipped, so a position in the result equals the index for faceAt only as
    // long as no empty entry comes before it.
    std::vector<std::string> faceFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : book.faceFiles())
            if (entry[0] != 0) names.push_back(textOf(entry));
        return names;
    }
    // The colour of general g's face, or 0 when he has none.
    Colour faceColour(int g) const {
        // (24, 24) is the middle of a 48 x 48 face. The tests give their faces colours other than
        // 0, which leaves 0 free to mean no picture.
        const Canvas* face = book.faceOf(g);
        return face ? face->pixel(24, 24) : 0;
    }

    TestGame test;
    const std::string scenario = test.game().scenarioDir();
    World& world = test.game().world();
    PictureBook& book = test.game().sprites().pictures();
};

TEST_F(PictureFiles, FaceFilesAreFoundByTheNameRulesAndMatchedExactly) {
    picture("Face", "Abcdefghij.bmp", Rgb(1, 0, 0));
    picture("Face", "Abcdefghijk.bmp", Rgb(2, 0, 0));
    picture("Face", "Caps.BMP", Rgb(3, 0, 0));
    picture("Face", "Dup.bmp", Rgb(4, 0, 0));
    picture("Face", "Inner/Deep.bmp", Rgb(5, 0, 0));
    picture("Face", "Inner/Dup.bmp", Rgb(6, 0, 0));
    WriteFile(scenario + "/Face/broken.bmp", "BM not a picture");
    picture("Face", "note.txt", Rgb(7, 0, 0));
    picture("Face", "x.bm", Rgb(8, 0, 0));
    picture("Face", "y.bmpx", Rgb(9, 0, 0));
    picture("Face", SjisToUtf8("武将の顔ア.bmp"), Rgb(10, 0, 0));    // 10 bytes in Shift-JIS, 15 in UTF-8
    picture("Face", SjisToUtf8("武将の顔です.bmp"), Rgb(11, 0, 0));  // 12 bytes in Shift-JIS
    // A u8 literal is made of char8_t in C++20, hence the cast to plain char when the name is
    // built.
    const char8_t* smile = u8"\U0001F600.bmp";                       // no Shift-JIS spelling
    picture("Face", std::string(reinterpret_cast<const char*>(smile)), Rgb(12, 0, 0));
    std::filesystem::create_directories(scenario + "/Face/Empty");

    // Capitals sort before small letters, so the folder Inner is entered after Dup.bmp and before
    // broken.bmp. Its own Dup.bmp therefore follows the outer one, which is why Rgb(6, 0, 0) wins
    // below.
    book.loadPictures(scenario);

    // Depth first, each folder in name order.
    EXPECT_EQ(faceFiles(), (std::vector<std::string>{"Abcdefghij.bmp", "Caps.BMP", "Dup.bmp", "Deep.bmp", "Dup.bmp",
                                                     "broken.bmp", "y.bmpx", "武将の顔ア.bmp"}));
    struct Case {
        std::string face;
        int maxHp;
        Colour expected;
        const char* why;
    };
    const Case cases[] = {
        {"Abcdefghij.bmp", 40, Rgb(1, 0, 0), "a 10-byte base name counts"},
        {"Abcdefghijk.bmp", 40, 0, "an 11-byte base name is ignored"},
        {"Caps.BMP", 40, Rgb(3, 0, 0), "capital extension accepted"},
        {"Caps.bmp", 40, 0, "the name must match exactly"},
        {"Deep.bmp", 40, Rgb(5, 0, 0), "found in a sub-folder, matched by bare name"},
        {"Inner/Deep.bmp", 40, 0, "a path is never a name"},
        {"Dup.bmp", 40, Rgb(6, 0, 0), "the later file wins"},
        {"broken.bmp", 40, 0, "an unreadable file shows nothing"},
        {"y.bmpx", 40, Rgb(9, 0, 0), "only the first four characters of the extension count"},
        {"武将の顔ア.bmp", 40, Rgb(10, 0, 0), "Japanese names in Shift-JIS"},
        {"Abcdefghij.bmp", 0, 0, "a free slot has no picture"},
        {"", 40, 0, "no name, no picture"},
    };
    // Case i belongs to general i + 1. The names are set after loadPictures, so faceOf has to go
    // by the name the general's record holds when it is asked.
    for (size_t i = 0; i < std::size(cases); ++i) general(int(i) + 1, cases[i].face, "", cases[i].maxHp);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(faceColour(int(i) + 1), cases[i].expected) << cases[i].why;

    // The file was written as 30 x 30, so the 48 x 48 seen here shows that the picture is scaled
    // to the face size.
    const Canvas* face = book.faceOf(1);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width(), 48);
    EXPECT_EQ(face->height(), 48);
    EXPECT_EQ(book.faceAt(0), face);
    EXPECT_EQ(book.faceAt(5), nullptr);  // broken.bmp keeps its place but has no picture
}

// F000 to F100 make 101 files, and the last in name order drops out. Green carries the file's
// number, so a green of 99 identifies F099.bmp.
TEST_F(PictureFiles, OnlyTheFirst100FlagsAreKept) {
    for (int i = 0; i <= 100; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%03d.bmp", i);
        picture("Flag", name, Rgb(0, i, 1), 40, 30);
    }
    general(1, "", "F099.bmp");
    general(2, "", "F100.bmp");
    book.loadPictures(scenario);

    EXPECT_EQ(textOf(book.flagFiles()[0]), "F000.bmp");
    EXPECT_EQ(textOf(book.flagFiles()[99]), "F099.bmp");
    const Canvas* flag = book.flagOf(1);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->width(), 20);
    EXPECT_EQ(flag->height(), 15);
    EXPECT_EQ(flag->pixel(10, 7), Rgb(0, 99, 1));
    EXPECT_EQ(book.flagOf(2), nullptr);
    EXPECT_EQ(book.flagAt(100), nullptr);
}

// A folder holding more than the search looks at is read only that far, whatever its size;
// which entries those are is the system's listing order.
TEST_F(PictureFiles, TheSearchLooksAtSoManyEntriesInAllAndNoMore) {
    const std::string face = scenario + "/Face";
    for (int i = 0; i < 30; ++i) WriteFile(face + "/P" + std::to_string(10 + i) + ".bmp", "");
    EXPECT_EQ(FindPictureFiles(face, 100, 10).size(), 10u);
    EXPECT_EQ(FindPictureFiles(face, 100, 30).size(), 30u);
    // The entries of a sub-folder count with the rest, and the folder itself is one.
    for (int i = 0; i < 5; ++i) WriteFile(face + "/Inner/Q" + std::to_string(i) + ".bmp", "");
    // There are now 36 entries: 30 files, the folder Inner and its five files. Looking at 35 of
    // them spends one on the folder, which leaves 34 files.
    EXPECT_EQ(FindPictureFiles(face, 100, 35).size(), 34u);
    const std::vector<FoundPicture> all = FindPictureFiles(face, 100);
    ASSERT_EQ(all.size(), 35u);
    EXPECT_EQ(all.front().name, "Q0.bmp") << "the folder Inner comes before the files P..";
    EXPECT_EQ(all.back().name, "P39.bmp");
}

TEST_F(PictureFiles, ReloadingForgetsPicturesThatAreGone) {
    picture("Face", "Gone.bmp", Rgb(1, 2, 3));
    general(1, "Gone.bmp");
    book.loadPictures(scenario);
    ASSERT_EQ(faceColour(1), Rgb(1, 2, 3));

    // The second load finds no Face folder at all; it must still clear the old list instead of
    // keeping what the first load found.
    std::filesystem::remove_all(scenario + "/Face");
    book.loadPictures(scenario);
    EXPECT_EQ(faceColour(1), 0u);
    EXPECT_TRUE(faceFiles().empty());
}

}  // namespace
}  // namespace zk::testing
