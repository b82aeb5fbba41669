/*
 * Exercises the disk-backed file system on a temporary folder. It covers atomic whole-file writes,
 * folder listing, copying only onto an absent target, and removal. It also covers size-limited
 * reads that report why they failed, and stamps of size and last write time. Paths handed to the
 * file system use the program's backslash form built on folder.Path(). Setup done directly through
 * std::filesystem or POSIX uses folder.Native().
 */
#include "platform/headless/DiskFileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"

namespace platform::headless {
namespace {

TEST(DiskFileSystem, WritesWholeFilesAndReadsThemBack) {
  TempFolder folder;
  DiskFileSystem files;
  const std::string path = folder.Path() + "Data\\a.bin";
  // The write fails while its folder is missing, so writing does not create folders on the way.
  EXPECT_FALSE(files.WriteFileAtomic(path, "x")) << "the folder does not exist yet";
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "Data"));
  // Three bytes with a NUL in the middle show that writing and reading are binary, not text that
  // ends at the first zero.
  ASSERT_TRUE(files.WriteFileAtomic(path, std::string("a\0b", 3)));
  EXPECT_EQ(files.ReadFile(path), std::string("a\0b", 3));
  ASSERT_TRUE(files.WriteFileAtomic(path, "second"));
  EXPECT_EQ(files.ReadFile(path), "second");
  // Neither write leaves its temporary .tmp file beside the target.
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
}

TEST(DiskFileSystem, ListsFoldersAndCopiesOnlyOverNothing) {
  TempFolder folder;
  DiskFileSystem files;
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "Sub"));
  ASSERT_TRUE(files.WriteFileAtomic(folder.Path() + "b.txt", "b"));
  // The listing holds exactly the folder and the file, in this order, and each entry is flagged by
  // isDirectory.
  const auto entries = files.ListFolder(folder.Path());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Sub");
  EXPECT_TRUE(entries[0].isDirectory);
  EXPECT_EQ(entries[1].name, "b.txt");
  EXPECT_TRUE(files.CopyFileIfAbsent(folder.Path() + "b.txt", folder.Path() + "c.txt"));
  // The second copy finds c.txt already there, so it returns false and leaves the file as it is.
  EXPECT_FALSE(files.CopyFileIfAbsent(folder.Path() + "b.txt", folder.Path() + "c.txt"));
  EXPECT_TRUE(files.RemoveFile(folder.Path() + "c.txt"));
  EXPECT_FALSE(files.ReadFile(folder.Path() + "c.txt").has_value());
}

// A file of `size` bytes that takes no disk: a hole after one byte.
void MakeSparseFile(const std::string& native, std::uintmax_t size) {
  std::ofstream(native, std::ios::binary) << "x";
  std::filesystem::resize_file(native, size);
}

TEST(DiskFileSystem, LearnsTheSizeFirstAndRefusesALargerFileUnread) {
  TempFolder folder;
  DiskFileSystem files;
  const std::string huge = folder.Path() + "huge.bin";
  MakeSparseFile(folder.Native() + "/huge.bin", std::uintmax_t{3} << 30);  // 3 GiB, beyond 32 bits too
  // The refusal comes from the size alone: the size is still reported, and no bytes are read.
  FileRead read = files.ReadFile(huge, kMaxCatalogueFileBytes);
  EXPECT_EQ(read.result, FileRead::Result::TooLarge);
  EXPECT_EQ(read.size, std::uint64_t{3} << 30);
  EXPECT_TRUE(read.bytes.empty());
  // The form without an explicit limit returns an optional, and it refuses this file as well.
  EXPECT_FALSE(files.ReadFile(huge).has_value()) << "the plain read has a limit too";

  ASSERT_TRUE(files.WriteFileAtomic(folder.Path() + "ten.bin", "0123456789"));
  EXPECT_EQ(files.ReadFile(folder.Path() + "ten.bin", 10).bytes, "0123456789") << "the limit itself is taken";
  // A 10-byte file passes a limit of 10 and fails a limit of 9, so the limit is inclusive.
  EXPECT_EQ(files.ReadFile(folder.Path() + "ten.bin", 9).result, FileRead::Result::TooLarge);

  // What is not a file is missing, told apart from a file that is there but refused.
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "Sub"));
  EXPECT_EQ(files.ReadFile(folder.Path() + "Sub", 100).result, FileRead::Result::Missing);
  EXPECT_EQ(files.ReadFile(folder.Path() + "none", 100).result, FileRead::Result::Missing);
  // A path that runs through a regular file as if that file were a folder is also Missing.
  EXPECT_EQ(files.ReadFile(folder.Path() + "ten.bin\\below", 100).result, FileRead::Result::Missing);
}

TEST(DiskFileSystem, APipeWhereAFileShouldBeIsUnreadableAndDoesNotWait) {
  TempFolder folder;
  DiskFileSystem files;
  // Opening a FIFO for reading normally blocks until a writer appears. None ever appears here, so
  // the read must answer CannotRead instead of waiting.
  ASSERT_EQ(::mkfifo((folder.Native() + "/items.dat").c_str(), 0644), 0);
  EXPECT_EQ(files.ReadFile(folder.Path() + "items.dat", kMaxCatalogueFileBytes).result, FileRead::Result::CannotRead);
}

TEST(DiskFileSystem, ReadOnlyFileIsNeverReplaced) {
  TempFolder folder;
  DiskFileSystem files;
  const std::string path = folder.Path() + "items.dat";
  const std::string native = folder.Native() + "/items.dat";
  ASSERT_TRUE(files.WriteFileAtomic(path, "old"));
  // Only read bits are left, so the owner may no longer write the file.
  std::filesystem::permissions(native, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  EXPECT_FALSE(files.WriteFileAtomic(path, "new"));
  EXPECT_EQ(files.ReadFile(path), "old");
  // The failed write must not have changed the file's mode either.
  EXPECT_EQ(std::filesystem::status(native).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
  EXPECT_FALSE(files.FileExists(path + ".tmp"));
}

TEST(DiskFileSystem, CopyKeepsSizeAndLastWriteTime) {
  TempFolder folder;
  DiskFileSystem files;
  ASSERT_TRUE(files.WriteFileAtomic(folder.Path() + "a", "12345"));
  // The time is set 50 hours back, so a copy stamped with the current time would not match.
  std::filesystem::last_write_time(folder.Native() + "/a",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(50));
  ASSERT_TRUE(files.CopyFileIfAbsent(folder.Path() + "a", folder.Path() + "b"));
  const auto a = files.Stamp(folder.Path() + "a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->size, 5u);
  // The whole Stamp, size and time alike, must equal the source's.
  EXPECT_EQ(files.Stamp(folder.Path() + "b"), a);
  EXPECT_FALSE(files.Stamp(folder.Path() + "missing"));
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "Sub"));
  // A folder gets no stamp, the same as a path that does not exist.
  EXPECT_FALSE(files.Stamp(folder.Path() + "Sub"));
}

}  // namespace
}  // namespace platform::headless
