/*
 * Implements the file service with the wide-character Win32 calls: each UTF-8 path is turned into
 * UTF-16, and empty or NUL-containing paths are refused before any call. Handle closes an open
 * file on every way out, so reads and writes can return early. Reads learn the size from the
 * handle, cap it, and read in chunks; writes go to a temporary file that is flushed and then moved
 * over the target.
 */
#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// A 32-bit program cannot hold more in one piece anyway; larger files are not ours.
constexpr std::uint64_t kMaxReadSize = std::uint64_t{1} << 30;

// An unusable name becomes INVALID_FILE_ATTRIBUTES, so callers treat it as absent.
DWORD Attributes(const std::string& path) {
  if (!UsableName(path)) return INVALID_FILE_ATTRIBUTES;
  return GetFileAttributesW(Wide(path).c_str());
}

// Owns one Win32 handle; INVALID_HANDLE_VALUE marks it empty. Close may be called early to learn
// whether closing failed, after which the destructor does nothing.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }
  bool Close() {
    if (!Valid()) return true;
    const bool ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // Chunks of at most 16 MiB keep each count within a DWORD; a write that reports zero bytes
    // ends in failure instead of looping forever.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 24));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool Win32FileSystem::FileExists(const std::string& path) {
  const DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::DirectoryExists(const std::string& path) {
  const DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::CreateFolder(const std::string& path) {
  if (!UsableName(path)) return false;
  // The result of CreateDirectoryW is ignored, so a folder that already exists counts as success:
  // only the check afterwards decides.
  CreateDirectoryW(Wide(path).c_str(), nullptr);
  return DirectoryExists(path);
}

FileRead Win32FileSystem::ReadFile(const std::string& path, std::uint64_t maxBytes) {
  FileRead read;
  if (!UsableName(path)) return read;
  const DWORD attributes = Attributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return read;
  Handle file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  // From here on every early return reports CannotRead with no bytes.
  read.result = FileRead::Result::CannotRead;
  if (!file.Valid()) return read;
  // A device or a pipe has no size to learn first: not a file of ours.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return read;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0) return read;
  read.size = static_cast<std::uint64_t>(size.QuadPart);
  // The lower of the caller's limit and 1 GiB applies; for example, maxBytes of 2 GiB with a 1.5
  // GiB file gives TooLarge, with the true size left in read.size.
  if (read.size > std::min(maxBytes, kMaxReadSize)) {
    read.result = FileRead::Result::TooLarge;
    return read;
  }
  std::string bytes(static_cast<std::size_t>(read.size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
    DWORD got = 0;
    if (!::ReadFile(file.Get(), bytes.data() + done, chunk, &got, nullptr)) return read;
    if (got == 0) break;  // the file shrank while we read it
    done += got;
  }
  // After a short read the result holds only the bytes received, and size says how many.
  bytes.resize(done);
  read.result = FileRead::Result::Read;
  read.size = done;
  read.bytes = std::move(bytes);
  return read;
}

bool Win32FileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  if (!UsableName(path)) return false;
  // A read-only file is the user's word that it stays as it is; MoveFileExW may replace it all
  // the same (and drop the mode).
  const DWORD existing = Attributes(path);
  if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_READONLY)) return false;
  const std::wstring target = Wide(path);
  // The temporary sits in the target's folder, so the move stays on one volume.
  const std::wstring temporary = target + L".tmp";
  Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  // Close is tried even when writing failed, and its result joins ok, so an error reported on
  // close also fails the write.
  bool ok = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
  ok = file.Close() && ok;
  ok = ok && MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  // Any failure removes the temporary, so no .tmp file is left behind.
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}

bool Win32FileSystem::RemoveFile(const std::string& path) {
  return UsableName(path) && DeleteFileW(Wide(path).c_str());
}

std::optional<FileStamp> Win32FileSystem::Stamp(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!UsableName(path) || !GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  // Size and last-write time are each built from their high and low 32-bit halves; the time stays
  // in FILETIME units.
  return FileStamp{(std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
                   static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                             data.ftLastWriteTime.dwLowDateTime)};
}

bool Win32FileSystem::CopyFileIfAbsent(const std::string& from, const std::string& to) {
  return UsableName(from) && UsableName(to) &&
         CopyFileW(Wide(from).c_str(), Wide(to).c_str(), /*bFailIfExists=*/TRUE);
}

std::vector<DirectoryEntry> Win32FileSystem::ListFolder(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  if (!UsableName(path)) return entries;
  std::wstring pattern = Wide(path);
  // UsableName has refused empty paths, so pattern has a last character to check.
  if (pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::wstring_view name = found.cFileName;
    // The entries for the folder itself and its parent are skipped.
    if (name == L"." || name == L"..") continue;
    entries.push_back({Narrow(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Byte order of the UTF-8 names, as the native build sorts them.
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace platform::win32
