#include "platform/FileSystem.h"

#include "platform/Log.h"

#include <mutex>
#include <set>
#include <tuple>

namespace platform {

namespace {

// A file that several readers refuse (the settings are read at start-up, for the start-up list
// and by the wallpaper's early decoding) is told once while it stays as it is.
bool FirstTimeTold(const std::string& path, const FileRead& read) {
  static std::mutex mutex;
  static std::set<std::tuple<std::string, int, std::uint64_t>> told;
  std::lock_guard lock(mutex);
  if (told.size() > 1000) told.clear();
  return told.emplace(path, static_cast<int>(read.result), read.size).second;
}

}  // namespace

FileRead ReadFileLogged(FileSystem& files, const std::string& path, std::uint64_t maxBytes) {
  FileRead read = files.ReadFile(path, maxBytes);
  if (read.result == FileRead::Result::TooLarge || read.result == FileRead::Result::CannotRead) {
    if (!FirstTimeTold(path, read)) return read;
  }
  switch (read.result) {
    case FileRead::Result::TooLarge:
      Log::Write("Refused unread: " + path + " holds " + std::to_string(read.size) +
                 " bytes, over the limit of " + std::to_string(maxBytes));
      break;
    case FileRead::Result::CannotRead:
      Log::Write("Cannot read: " + path);
      break;
    case FileRead::Result::Read:
    case FileRead::Result::Missing:
      break;
  }
  return read;
}

}  // namespace platform
