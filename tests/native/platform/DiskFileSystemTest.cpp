#include "platform/headless/DiskFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace platform::headless {
namespace {

TEST(DiskFileSystem, WritesWholeFilesAndReadsThemBack) {
  TempFolder folder;
  DiskFileSystem files;
  const std::string path = folder.Path() + "Data\\a.bin";
  EXPECT_FALSE(files.WriteFileAtomic(path, "x")) << "the folder does not exist yet";
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "Data"));
  ASSERT_TRUE(files.WriteFileAtomic(path, std::string("a\0b", 3)));
  EXPECT_EQ(files.ReadFile(path), std::string("a\0b", 3));
  ASSERT_TRUE(files.WriteFileAtomic(path, "second"));
  EXPECT_EQ(files.ReadFile(path), "second");
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
}

TEST(DiskFileSystem, ListsFoldersAndCopiesOnlyOverNothing) {
  TempFolder folder;
  DiskFileSystem files;
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "Sub"));
  ASSERT_TRUE(files.WriteFileAtomic(folder.Path() + "b.txt", "b"));
  const auto entries = files.ListFolder(folder.Path());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Sub");
  EXPECT_TRUE(entries[0].isDirectory);
  EXPECT_EQ(entries[1].name, "b.txt");
  EXPECT_TRUE(files.CopyFileIfAbsent(folder.Path() + "b.txt", folder.Path() + "c.txt"));
  EXPECT_FALSE(files.CopyFileIfAbsent(folder.Path() + "b.txt", folder.Path() + "c.txt"));
  EXPECT_TRUE(files.RemoveFile(folder.Path() + "c.txt"));
  EXPECT_FALSE(files.ReadFile(folder.Path() + "c.txt").has_value());
}

}  // namespace
}  // namespace platform::headless
