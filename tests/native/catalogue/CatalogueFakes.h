#pragma once
// Small fakes for the catalogue tests: files in memory with faults to order, and a picture
// "codec" whose files are text such as "PIC 4x3".
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PictureCodecs.h"

namespace catalogue::testing {

class MemoryFileSystem final : public platform::FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  // Faults: every atomic write fails, every copy fails, these files exist but cannot be read.
  bool failWrites = false;
  bool failCopies = false;
  std::set<std::string> unreadable;
  // Cannot be read (locked, say) but can be copied, as the system's copy may still manage.
  std::set<std::string> copyableOnly;
  std::map<std::string, std::int64_t> times;  // last-write times; 0 where not set
  int writes = 0;
  int copies = 0;

  bool FileExists(const std::string& path) override { return files.count(path) > 0; }
  bool DirectoryExists(const std::string& path) override { return folders.count(path) > 0; }
  bool CreateFolder(const std::string& path) override {
    folders.insert(path);
    return true;
  }
  using platform::FileSystem::ReadFile;
  platform::FileRead ReadFile(const std::string& path, std::uint64_t maxBytes) override {
    using Result = platform::FileRead::Result;
    platform::FileRead read;
    auto it = files.find(path);
    if (it == files.end()) return read;
    read.size = it->second.size();
    const bool cannot = unreadable.count(path) || copyableOnly.count(path);
    read.result = cannot ? Result::CannotRead : read.size > maxBytes ? Result::TooLarge : Result::Read;
    if (read.Ok()) read.bytes = it->second;
    return read;
  }
  bool WriteFileAtomic(const std::string& path, std::string_view bytes) override {
    if (failWrites) return false;
    ++writes;
    files[path] = std::string(bytes);
    return true;
  }
  bool RemoveFile(const std::string& path) override { return files.erase(path) > 0; }
  std::optional<platform::FileStamp> Stamp(const std::string& path) override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    auto time = times.find(path);
    return platform::FileStamp{it->second.size(), time == times.end() ? 0 : time->second};
  }
  bool CopyFileIfAbsent(const std::string& from, const std::string& to) override {
    auto it = files.find(from);
    if (failCopies || it == files.end() || unreadable.count(from) || files.count(to)) return false;
    files[to] = it->second;
    if (times.count(from)) times[to] = times[from];
    ++copies;
    return true;
  }
  std::vector<platform::DirectoryEntry> ListFolder(const std::string&) override { return {}; }
};

class FakePictureCodecs final : public platform::PictureCodecs {
 public:
  int decodes = 0;

  // "PIC <w>x<h>" decodes to an opaque w × h picture; anything else does not decode.
  static std::string File(int width, int height) {
    return "PIC " + std::to_string(width) + "x" + std::to_string(height);
  }

  std::optional<ui::Bitmap> Decode(std::string_view bytes) override {
    ++decodes;
    int width = 0, height = 0;
    if (std::sscanf(std::string(bytes).c_str(), "PIC %dx%d", &width, &height) != 2) return std::nullopt;
    return ui::Bitmap(width, height, ui::MakeArgb(255, width, height, 0));
  }
  // Encodes to the same text, so that what is written reads back.
  std::optional<std::string> EncodePng(const ui::Bitmap& picture) override {
    return File(picture.Width(), picture.Height());
  }
  std::optional<std::string> EncodeJpeg(const ui::Bitmap&, int) override { return std::nullopt; }
};

}  // namespace catalogue::testing
