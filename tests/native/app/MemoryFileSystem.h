#pragma once
// Files in memory for the INI and settings tests, with switches for the failures a disk can
// give: a refused write, a file that exists but cannot be read.
#include <map>
#include <set>
#include <string>

#include "platform/FileSystem.h"

class MemoryFileSystem final : public platform::FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;
  bool refuseWrites = false;
  int writes = 0;

  bool FileExists(const std::string& path) override { return files.count(path) > 0; }
  bool DirectoryExists(const std::string&) override { return true; }
  bool CreateFolder(const std::string&) override { return true; }
  std::optional<std::string> ReadFile(const std::string& path) override {
    if (unreadable.count(path) || !files.count(path)) return std::nullopt;
    return files.at(path);
  }
  bool WriteFileAtomic(const std::string& path, std::string_view bytes) override {
    ++writes;
    if (refuseWrites) return false;
    files[path] = std::string(bytes);
    return true;
  }
  bool RemoveFile(const std::string& path) override { return files.erase(path) > 0; }
  bool CopyFileIfAbsent(const std::string&, const std::string&) override { return false; }
  std::vector<platform::DirectoryEntry> ListFolder(const std::string&) override { return {}; }
};
