#include "platform/headless/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

FileRead DiskFileSystem::ReadFile(const std::string& path, std::uint64_t maxBytes) {
  FileRead read;
  // Non-blocking, so that a named pipe where a file should be does not hold the start-up.
  const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    read.result = errno == ENOENT || errno == ENOTDIR ? FileRead::Result::Missing : FileRead::Result::CannotRead;
    return read;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // A folder (or a device) where a file should be counts as no file.
    read.result = S_ISDIR(info.st_mode) ? FileRead::Result::Missing : FileRead::Result::CannotRead;
    ::close(fd);
    return read;
  }
  read.size = static_cast<std::uint64_t>(info.st_size);
  if (read.size > maxBytes) {
    read.result = FileRead::Result::TooLarge;
    ::close(fd);
    return read;
  }
  read.bytes.resize(static_cast<std::size_t>(read.size));
  std::size_t done = 0;
  read.result = FileRead::Result::Read;
  while (done < read.bytes.size()) {
    const ssize_t n = ::read(fd, read.bytes.data() + done, read.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read.result = FileRead::Result::CannotRead;
      break;
    }
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!read.Ok()) {
    read.bytes.clear();
    return read;
  }
  read.bytes.resize(done);
  read.size = done;
  return read;
}

bool DiskFileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  const std::string target = NativePath(path);
  // A read-only file is the user's word that it stays as it is; the rename below would replace
  // it all the same. Decided by its mode bits, so that it holds for every user.
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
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

std::optional<FileStamp> DiskFileSystem::Stamp(const std::string& path) {
  struct stat info {};
  if (::stat(NativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool DiskFileSystem::CopyFileIfAbsent(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::copy_file(NativePath(from), NativePath(to), fs::copy_options::none, ec)) return false;
  // As the Windows copy does, so that the copy is recognised by its size and time.
  const auto time = fs::last_write_time(NativePath(from), ec);
  if (!ec) fs::last_write_time(NativePath(to), time, ec);
  return true;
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
