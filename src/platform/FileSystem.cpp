#include "platform/FileSystem.h"

#include "platform/Log.h"

namespace platform {

FileRead ReadFileLogged(FileSystem& files, const std::string& path, std::uint64_t maxBytes) {
  FileRead read = files.ReadFile(path, maxBytes);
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
