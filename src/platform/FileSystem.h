#pragma once
// Files of the program folder. Paths are UTF-8 in the program's own Windows form
// ("C:\Tessaro\Data\Folder.png"); the native implementation maps the separators.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What reading a whole file gave. The size is learnt first, and a file beyond the reader's limit
// is refused without reading a byte of it.
struct FileRead {
  enum class Result { Read, Missing, TooLarge, CannotRead };
  Result result = Result::Missing;
  std::string bytes;       // the file's bytes when Read
  std::uint64_t size = 0;  // the file's size when it was learnt (Read, TooLarge)

  bool Ok() const { return result == Result::Read; }
  std::optional<std::string> Bytes() && {
    return Ok() ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
  }
};

// The largest file each kind of reader takes, far above anything real (the largest catalogue in
// use is 1.3 MB, a picture a few MB, a settings file a few KB).
inline constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kMaxCatalogueFileBytes = 64 * kMiB;
inline constexpr std::uint64_t kMaxPictureFileBytes = 32 * kMiB;
inline constexpr std::uint64_t kMaxIniFileBytes = 1 * kMiB;
// For readers that name no limit of their own: no file of ours is larger.
inline constexpr std::uint64_t kMaxAnyFileBytes = kMaxCatalogueFileBytes;

// A file's size and last-write time (in the system's own ticks: only compared, never shown).
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;

  bool operator==(const FileStamp&) const = default;
};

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
  // The whole file when it holds at most `maxBytes`; a larger one is refused unread (TooLarge).
  virtual FileRead ReadFile(const std::string& path, std::uint64_t maxBytes) = 0;
  // The whole file's bytes, or nothing when it is missing, cannot be read or is beyond
  // kMaxAnyFileBytes.
  std::optional<std::string> ReadFile(const std::string& path) { return ReadFile(path, kMaxAnyFileBytes).Bytes(); }
  // Writes the bytes to a temporary file beside `path`, flushes it and moves it over `path`,
  // so a crash never leaves half a file. False (and the old file untouched) on any failure,
  // and for a `path` that is read-only: such a file is never replaced.
  virtual bool WriteFileAtomic(const std::string& path, std::string_view bytes) = 0;
  virtual bool RemoveFile(const std::string& path) = 0;
  // Size and last-write time of a file (nothing for a folder or a missing file), learnt without
  // opening it for reading.
  virtual std::optional<FileStamp> Stamp(const std::string& path) = 0;
  // Copies only when `to` does not exist yet. The copy keeps the last-write time of `from`.
  virtual bool CopyFileIfAbsent(const std::string& from, const std::string& to) = 0;
  // Entries in name order, without "." and "..".
  virtual std::vector<DirectoryEntry> ListFolder(const std::string& path) = 0;
};

// ReadFile, with one line in the developer's log when the file exists but is refused or cannot
// be read (a missing file is no fault: every reader has its default for it). The same file with
// the same outcome is told once per process.
FileRead ReadFileLogged(FileSystem& files, const std::string& path, std::uint64_t maxBytes);

}  // namespace platform
