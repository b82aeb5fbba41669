#include "platform/headless/DiskFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform::headless {

namespace fs = std::filesystem;

std::string DiskFileSystem::NativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

bool DiskFileSystem::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(NativePath(path), ec);
}

bool DiskFileSystem::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(NativePath(path), ec);
}

bool DiskFileSystem::CreateFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directory(NativePath(path), ec);
  return DirectoryExists(path);
}

std::optional<std::string> DiskFileSystem::ReadFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::ifstream in(NativePath(path), std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool DiskFileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  const std::string target = NativePath(path);
  const std::string temporary = target + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool ok = written == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool DiskFileSystem::RemoveFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(NativePath(path), ec);
}

bool DiskFileSystem::CopyFileIfAbsent(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::copy_file(NativePath(from), NativePath(to), fs::copy_options::none, ec);
}

std::vector<DirectoryEntry> DiskFileSystem::ListFolder(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(NativePath(path), ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back({it->path().filename().string(), it->is_directory(ec)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace platform::headless
