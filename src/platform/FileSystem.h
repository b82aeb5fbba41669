#pragma once
// Files of the program folder. Paths are UTF-8 in the program's own Windows form
// ("C:\Tessaro\Data\Folder.png"); the native implementation maps the separators.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  // Creates one folder; true when it exists afterwards.
  virtual bool CreateFolder(const std::string& path) = 0;
  // The whole file's bytes, or nothing when it cannot be read.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
  // Writes the bytes to a temporary file beside `path`, flushes it and moves it over `path`,
  // so a crash never leaves half a file. False (and the old file untouched) on any failure.
  virtual bool WriteFileAtomic(const std::string& path, std::string_view bytes) = 0;
  virtual bool RemoveFile(const std::string& path) = 0;
  // Copies only when `to` does not exist yet.
  virtual bool CopyFileIfAbsent(const std::string& from, const std::string& to) = 0;
  // Entries in name order, without "." and "..".
  virtual std::vector<DirectoryEntry> ListFolder(const std::string& path) = 0;
};

}  // namespace platform
