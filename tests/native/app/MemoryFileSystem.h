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
  std::set<std::string> readOnly;  // never replaced, as the real file systems refuse
  bool refuseWrites = false;
  int writes = 0;

  bool FileExists(const std::string& path) override { return files.count(path) > 0; }
  bool DirectoryExists(const std::string&) override { return true; }
  bool CreateFolder(const std::string&) override { return true; }
  using platform::FileSystem::ReadFile;
  platform::FileRead ReadFile(const std::string& path, std::uint64_t maxBytes) override {
    using Result = platform::FileRead::Result;
    platform::FileRead read;
    if (!files.count(path)) return read;
    read.size = files.at(path).size();
    read.result = unreadable.count(path) ? Result::CannotRead : read.size > maxBytes ? Result::TooLarge : Result::Read;
    if (read.Ok()) read.bytes = files.at(path);
    return read;
  }
  bool WriteFileAtomic(const std::string& path, std::string_view bytes) override {
    ++writes;
    if (refuseWrites || readOnly.count(path)) return false;
    files[path] = std::string(bytes);
    return true;
  }
  bool RemoveFile(const std::string& path) override { return files.erase(path) > 0; }
  std::optional<platform::FileStamp> Stamp(const std::string& path) override {
    if (!files.count(path)) return std::nullopt;
    return platform::FileStamp{files.at(path).size(), 0};
  }
  bool CopyFileIfAbsent(const std::string&, const std::string&) override { return false; }
  std::vector<platform::DirectoryEntry> ListFolder(const std::string&) override { return {}; }
};
