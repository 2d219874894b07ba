/*
 * Checks the file reading helpers against real files and folders made in the test's temporary
 * directory. The size limit is inclusive and turns down the whole file, while a read of the start
 * takes a prefix of a file of any size. Tests delete what they made when they finish.
 */
#include "core/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/utf8_path.h"
#include "support/bytes_read.h"

namespace zk {
namespace {

TEST(FileBytes, OnlyReadableRegularFilesWithinTheLimitAreRead) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "zk-file-bytes";
    // Clears what a run stopped by a failed ASSERT may have left behind.
    std::filesystem::remove_all(dir);
    // A folder with a file's name, so that only its type can give it away.
    std::filesystem::create_directories(dir / "Opening.img");
    // The stream is a temporary and closes at the end of the statement, so the bytes are written
    // before anything reads them.
    std::ofstream(dir / "four.bin", std::ios::binary) << "abcd";
    std::ofstream(dir / "empty.bin", std::ios::binary);

    // Filled beforehand, so that a failed read that cleared it would show, and a successful one
    // must replace the contents rather than append.
    std::vector<unsigned char> bytes{1, 2, 3};
    EXPECT_FALSE(ReadFileBytes((dir / "Opening.img").string(), 100, bytes)) << "a folder is no file";
    EXPECT_FALSE(ReadFileStart((dir / "Opening.img").string(), 100, bytes));
    EXPECT_FALSE(ReadFileBytes((dir / "missing.bin").string(), 100, bytes));
    EXPECT_EQ(bytes.size(), 3u) << "a failed read leaves the buffer alone";

    EXPECT_FALSE(ReadFileBytes((dir / "four.bin").string(), 3, bytes)) << "over the limit";
    ASSERT_TRUE(ReadFileBytes((dir / "four.bin").string(), 4, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcd");
    ASSERT_TRUE(ReadFileStart((dir / "four.bin").string(), 2, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ab");

    EXPECT_TRUE(IsReadableFile((dir / "four.bin").string(), 4));
    EXPECT_FALSE(IsReadableFile((dir / "four.bin").string(), 3)) << "over the limit";
    // An empty file is within the limit and still does not count as readable.
    EXPECT_FALSE(IsReadableFile((dir / "empty.bin").string(), 4));
    EXPECT_FALSE(IsReadableFile((dir / "Opening.img").string(), 4));
    std::filesystem::remove_all(dir);
}

TEST(FileBytes, AFileOverTheLimitIsRefusedByItsSizeUnread) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "zk-gigabyte.bin";
    std::ofstream(file, std::ios::binary) << "abcd";
    std::filesystem::resize_file(file, 1ull << 30);  // sparse: nothing on the disk
    const long long before = testing::BytesReadSoFar();
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(ReadFileBytes(file.string(), 64u << 20, bytes));
    EXPECT_FALSE(IsReadableFile(file.string(), 16u << 20));
    ASSERT_TRUE(ReadFileStart(file.string(), 4, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcd");
    // A negative count means the platform gives no figure, and the check is skipped. Otherwise
    // less than 1 MiB may be read, which leaves room for buffering but not for reading up to
    // either limit.
    if (before >= 0) {
        EXPECT_LT(testing::BytesReadSoFar() - before, 1 << 20);
    }
    std::filesystem::remove(file);
}

// Players name folders and files in Japanese; the name reaches the system as the same text.
TEST(FileBytes, NamesAreUtf8) {
    // Narrow literals are Shift-JIS here; file names are UTF-8.
    const auto utf8 = [](std::u8string_view text) { return std::string(text.begin(), text.end()); };
    const std::string dir = Utf8FromPath(std::filesystem::path(::testing::TempDir())) + utf8(u8"/zk-名前");
    const std::string file = dir + utf8(u8"/騎士団.bin");
    std::filesystem::remove_all(PathFromUtf8(dir));
    std::filesystem::create_directories(PathFromUtf8(dir));
    std::ofstream(PathFromUtf8(file), std::ios::binary) << "ab";
    std::vector<unsigned char> bytes;
    // The helper gets the UTF-8 string itself, while the standard library calls around it need
    // PathFromUtf8 first.
    ASSERT_TRUE(ReadFileBytes(file, 2, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ab");
    EXPECT_TRUE(IsReadableFile(file, 2));
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(file).filename()), utf8(u8"騎士団.bin"));
    std::filesystem::remove_all(PathFromUtf8(dir));
}

}  // namespace
}  // namespace zk
