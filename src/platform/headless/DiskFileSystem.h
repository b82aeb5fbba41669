#pragma once
// Files on the native disk. The program writes Windows paths ("C:\x\Data\Folder.png"); here
// every backslash is a folder separator, so a test's program folder is any native folder.
#include "platform/FileSystem.h"

namespace platform::headless {

class DiskFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  using FileSystem::ReadFile;
  FileRead ReadFile(const std::string& path, std::uint64_t maxBytes) override;
  bool WriteFileAtomic(const std::string& path, std::string_view bytes) override;
  bool RemoveFile(const std::string& path) override;
  std::optional<FileStamp> Stamp(const std::string& path) override;
  bool CopyFileIfAbsent(const std::string& from, const std::string& to) override;
  std::vector<DirectoryEntry> ListFolder(const std::string& path) override;

  static std::string NativePath(const std::string& path);
};

}  // namespace platform::headless
