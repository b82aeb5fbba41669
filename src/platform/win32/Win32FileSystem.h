#pragma once
// Files through the Unicode (W) file functions.
#include "platform/FileSystem.h"

namespace platform::win32 {

class Win32FileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) override;
  // Temporary file "<path>.tmp" beside the target, flushed to the disk, then moved over the
  // target in one step (MoveFileExW, replacing, write-through).
  bool WriteFileAtomic(const std::string& path, std::string_view bytes) override;
  bool RemoveFile(const std::string& path) override;
  bool CopyFileIfAbsent(const std::string& from, const std::string& to) override;
  std::vector<DirectoryEntry> ListFolder(const std::string& path) override;
};

}  // namespace platform::win32
