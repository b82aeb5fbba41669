#pragma once
// Files through the Unicode (W) file functions.
#include "platform/FileSystem.h"

namespace platform::win32 {

class Win32FileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  using FileSystem::ReadFile;
  // The size is learnt from the open handle before anything is read.
  FileRead ReadFile(const std::string& path, std::uint64_t maxBytes) override;
  // Temporary file "<path>.tmp" beside the target, flushed to the disk, then moved over the
  // target in one step (MoveFileExW, replacing, write-through). A read-only target is refused.
  bool WriteFileAtomic(const std::string& path, std::string_view bytes) override;
  bool RemoveFile(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  // CopyFileW, which keeps the last-write time.
  bool CopyFileIfAbsent(const std::string& from, const std::string& to) override;
  std::vector<DirectoryEntry> ListFolder(const std::string& path) override;
};

}  // namespace platform::win32
