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
  EXPECT_FALSE(files.WriteFileAtomic(path, "x")) << "the folder does not exist yet";
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
  ASSERT_TRUE(files.CreateFolder(data));
  EXPECT_TRUE(files.CreateFolder(data)) << "an existing folder is fine";
  ASSERT_TRUE(files.WriteFileAtomic(path, std::string("a\0b", 3)));
  EXPECT_EQ(files.ReadFile(path), std::string("a\0b", 3));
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
  EXPECT_FALSE(files.CopyFileIfAbsent(folder / "b.txt", folder / "c.txt"));
  EXPECT_EQ(files.ReadFile(folder / "c.txt"), "ё");
  EXPECT_TRUE(files.RemoveFile(folder / "c.txt"));
  EXPECT_FALSE(files.RemoveFile(folder / "c.txt"));
  EXPECT_FALSE(files.ReadFile(folder / "c.txt").has_value());
  EXPECT_FALSE(files.ReadFile(folder / "Sub").has_value());
}

}  // namespace
}  // namespace platform::win32
