/*
 * Exercises Win32FileSystem through the real Win32 file calls. It covers whole-file atomic writes
 * that leave no ".tmp" beside the target, failed writes that keep the old contents, listing,
 * copying without overwriting, removing, reads with a size limit, and stamps. Each test works in
 * its own TempFolder and builds paths with the folder's / operator. Cyrillic and symbol names show
 * that UTF-8 paths reach the wide API intact.
 */
#include "platform/win32/Win32FileSystem.h"

#include <gtest/gtest.h>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

using winetest::TempFolder;

TEST(Win32FileSystem, WritesWholeFilesUnderUnicodeNamesAndLeavesNoTemporary) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string data = folder / "Данные";
  const std::string path = data + "\\файл ✓.dat";
  // The write fails because the parent folder is missing. The ".tmp" check that follows shows that
  // a failed write leaves no temporary file behind.
  EXPECT_FALSE(files.WriteFileAtomic(path, "x")) << "the folder does not exist yet";
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
  ASSERT_TRUE(files.CreateFolder(data));
  EXPECT_TRUE(files.CreateFolder(data)) << "an existing folder is fine";
  // The three bytes have a NUL inside, so this shows the write uses the byte count, not a C-string
  // length.
  ASSERT_TRUE(files.WriteFileAtomic(path, std::string("a\0b", 3)));
  EXPECT_EQ(files.ReadFile(path), std::string("a\0b", 3));
  // Writing a longer text and then an empty one shows that each write replaces the whole file and
  // leaves none of the older bytes.
  ASSERT_TRUE(files.WriteFileAtomic(path, "second, longer contents"));
  EXPECT_EQ(files.ReadFile(path), "second, longer contents");
  ASSERT_TRUE(files.WriteFileAtomic(path, ""));
  EXPECT_EQ(files.ReadFile(path), "");
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
  EXPECT_TRUE(files.FileExists(path));
  EXPECT_FALSE(files.DirectoryExists(path));
  EXPECT_TRUE(files.DirectoryExists(data));
}

TEST(Win32FileSystem, FailedWriteKeepsTheOldFile) {
  TempFolder folder;
  Win32FileSystem files;
  // A file another program holds open without sharing cannot be replaced.
  const std::string held = folder / "items.dat";
  ASSERT_TRUE(files.WriteFileAtomic(held, "old"));
  // Share mode 0 keeps any other open from succeeding while this handle is held, so replacing the
  // file must fail.
  const HANDLE holder = CreateFileW(winetest::Wide(held).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(files.WriteFileAtomic(held, "new"));
  CloseHandle(holder);
  EXPECT_EQ(files.ReadFile(held), "old");
  EXPECT_FALSE(files.FileExists(held + ".tmp"));
  // Nor can a folder be replaced by a file.
  const std::string sub = folder / "Data";
  ASSERT_TRUE(files.CreateFolder(sub));
  EXPECT_FALSE(files.WriteFileAtomic(sub, "x"));
  EXPECT_TRUE(files.DirectoryExists(sub));
  EXPECT_FALSE(files.FileExists(sub + ".tmp"));
  // A name with a NUL inside would name another file.
  EXPECT_FALSE(files.WriteFileAtomic(std::string(folder / "a") + std::string("\0b", 2), "x"));
  EXPECT_FALSE(files.FileExists(folder / "a"));
}

TEST(Win32FileSystem, ListsCopiesAndRemoves) {
  TempFolder folder;
  Win32FileSystem files;
  ASSERT_TRUE(files.CreateFolder(folder / "Sub"));
  ASSERT_TRUE(files.WriteFileAtomic(folder / "b.txt", "b"));
  ASSERT_TRUE(files.WriteFileAtomic(folder / "Ёж.txt", "ё"));
  // With or without a trailing separator, the listing is the same three entries in the same order,
  // with no . or .. entries.
  for (const std::string& path : {folder.Path(), folder.Path() + "\\"}) {
    const auto entries = files.ListFolder(path);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Sub");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "b.txt");
    EXPECT_FALSE(entries[1].isDirectory);
    EXPECT_EQ(entries[2].name, "Ёж.txt");
  }
  EXPECT_TRUE(files.ListFolder(folder / "missing").empty());

  EXPECT_TRUE(files.CopyFileIfAbsent(folder / "Ёж.txt", folder / "c.txt"));
  EXPECT_EQ(files.ReadFile(folder / "c.txt"), "ё");
  // Copying onto an existing target returns false and leaves that target's contents as they were.
  EXPECT_FALSE(files.CopyFileIfAbsent(folder / "b.txt", folder / "c.txt"));
  EXPECT_EQ(files.ReadFile(folder / "c.txt"), "ё");
  EXPECT_TRUE(files.RemoveFile(folder / "c.txt"));
  // Removing a file that is already gone returns false.
  EXPECT_FALSE(files.RemoveFile(folder / "c.txt"));
  EXPECT_FALSE(files.ReadFile(folder / "c.txt").has_value());
  EXPECT_FALSE(files.ReadFile(folder / "Sub").has_value());
}

// A file of `size` bytes made by moving its end: no byte is written, so it takes no disk.
void MakeSparseFile(const std::string& path, std::int64_t size) {
  // CREATE_ALWAYS truncates any earlier file. Moving the pointer and calling SetEndOfFile then
  // sets the length.
  const HANDLE file = CreateFileW(winetest::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER end;
  end.QuadPart = size;
  EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  EXPECT_TRUE(SetEndOfFile(file));
  CloseHandle(file);
}

TEST(Win32FileSystem, LearnsTheSizeFirstAndRefusesALargerFileUnread) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string huge = folder / "items.dat";
  // std::int64_t{2} << 30 is 2,147,483,648 bytes.
  MakeSparseFile(huge, std::int64_t{2} << 30);  // 2 GiB: more than a 32-bit program can hold
  // The limited read reports TooLarge with the real size and no bytes, so the size is known before
  // anything is read. The unlimited ReadFile returns nothing for the same file.
  FileRead read = files.ReadFile(huge, kMaxCatalogueFileBytes);
  EXPECT_EQ(read.result, FileRead::Result::TooLarge);
  EXPECT_EQ(read.size, std::uint64_t{2} << 30);
  EXPECT_TRUE(read.bytes.empty());
  EXPECT_FALSE(files.ReadFile(huge).has_value());

  ASSERT_TRUE(files.WriteFileAtomic(folder / "ten.bin", "0123456789"));
  // The limit is inclusive: a 10-byte file reads with a limit of 10 and is TooLarge at 9.
  EXPECT_EQ(files.ReadFile(folder / "ten.bin", 10).bytes, "0123456789");
  EXPECT_EQ(files.ReadFile(folder / "ten.bin", 9).result, FileRead::Result::TooLarge);
  ASSERT_TRUE(files.CreateFolder(folder / "Sub"));
  // A folder reads as Missing, the same as a name that does not exist.
  EXPECT_EQ(files.ReadFile(folder / "Sub", 100).result, FileRead::Result::Missing);
  EXPECT_EQ(files.ReadFile(folder / "none", 100).result, FileRead::Result::Missing);
  // A device is no file of ours, whatever it would give.
  EXPECT_NE(files.ReadFile("NUL", 100).result, FileRead::Result::Read);
}

TEST(Win32FileSystem, ReadOnlyFileIsNeverReplaced) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string path = folder / "Tessaro.ini";
  ASSERT_TRUE(files.WriteFileAtomic(path, "old"));
  // While the file is read-only, the write fails and the attribute survives.
  ASSERT_TRUE(SetFileAttributesW(winetest::Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(files.WriteFileAtomic(path, "new"));
  EXPECT_EQ(files.ReadFile(path), "old");
  EXPECT_TRUE(GetFileAttributesW(winetest::Wide(path).c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
  SetFileAttributesW(winetest::Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

TEST(Win32FileSystem, CopyKeepsSizeAndLastWriteTime) {
  TempFolder folder;
  Win32FileSystem files;
  ASSERT_TRUE(files.WriteFileAtomic(folder / "a", "12345"));
  ASSERT_TRUE(files.CopyFileIfAbsent(folder / "a", folder / "b"));
  // A stamp holds the size and the last-write time. The copy's stamp equals the source's, and a
  // missing name or a folder gives no stamp.
  const auto a = files.Stamp(folder / "a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->size, 5u);
  EXPECT_EQ(files.Stamp(folder / "b"), a);
  EXPECT_FALSE(files.Stamp(folder / "missing"));
  ASSERT_TRUE(files.CreateFolder(folder / "Sub"));
  EXPECT_FALSE(files.Stamp(folder / "Sub"));
}

}  // namespace
}  // namespace platform::win32
