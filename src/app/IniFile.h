#pragma once
// INI text as the program reads and writes it: Tessaro.ini, translation.ini and the INI files of
// the older folder layout.
//
// Reading follows the classic private-profile rules:
//  - a byte-order mark selects UTF-8 or UTF-16 (little or big endian); without one, bytes that
//    are valid UTF-8 and not plain ASCII are UTF-8 (text in a code page is practically never
//    valid UTF-8), and any other bytes are in the system's ANSI code page;
//  - lines end at CR LF, LF or a lone CR;
//  - "[name]" opens a section (the name runs to the last "]"); "key=value" is an entry, split at
//    the first "="; blanks around section names, keys and values are dropped;
//  - a line whose first non-blank character is ";" is a comment; a line without "=" holds no
//    value (reading its key gives the default);
//  - one pair of matching quotes ('...' or "...") around a whole value is taken off, so a value
//    may keep blanks at its ends; a ";" later in a line is part of the value, not a comment;
//  - section and key names match without regard to letter case (Latin, Greek and Cyrillic);
//  - only the first section of a name counts, and in it the first line of a key.
//
// Writing changes only the lines it must; every other line keeps its bytes. A file keeps its
// encoding (UTF-8 without a byte-order mark stays so), except an ANSI one that has to hold a character the code page lacks: it becomes
// UTF-8 with a byte-order mark, so nothing is lost. A new file is ANSI when every character fits,
// else UTF-8 with a byte-order mark. What is written reads back unchanged.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/AnsiCodePage.h"
#include "platform/FileSystem.h"

namespace app {

enum class IniEncoding { Ansi, Utf8, Utf8NoBom, Utf16LE, Utf16BE };

struct IniEntry {
  std::string key;
  std::string value;

  bool operator==(const IniEntry&) const = default;
};

class IniFile {
 public:
  // No INI file of ours comes near this size; a bigger one is refused unread and taken as
  // unreadable, which keeps a stray huge file from eating the memory of a small machine.
  static constexpr std::size_t kMaxFileBytes = platform::kMaxIniFileBytes;

  // An empty file, as for one that does not exist yet.
  IniFile() = default;

  static IniFile Parse(std::string_view bytes, platform::AnsiCodePage& codePage);
  // A missing file gives an empty object; nothing when the file exists but cannot be read or is
  // beyond kMaxFileBytes (one line in the log says which).
  static std::optional<IniFile> Load(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                                     const std::string& path);
  // For readers that fall back on defaults: an unreadable file counts as absent.
  static IniFile LoadOrEmpty(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                             const std::string& path);

  // The encoding the text was read in (ANSI for a new file).
  IniEncoding Encoding() const { return encoding_; }

  // The value of a key, or nothing when the section or the key (with "=") is absent.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  bool HasSection(std::string_view section) const;
  // Each section name once, spelled as at its first appearance, in file order.
  std::vector<std::string> Sections() const;
  // The entries of a section in file order (comments and lines without "=" left out).
  std::vector<IniEntry> SectionEntries(std::string_view section) const;
  // The values of a section by key (folded to lower case), as Find gives them: the first line
  // of a key decides. One pass, for readers that look up many keys of one section.
  std::unordered_map<std::string, std::string> SectionValues(std::string_view section) const;
  // `key` folded as SectionValues folds its keys.
  static std::string FoldKey(std::string_view key);

  // Sets a value, adding the key (at the end of its section) or the section (at the end of the
  // file) when absent. False, with nothing changed, for what a line cannot hold: line breaks
  // anywhere, an empty or blank-edged name, a key with "=" or one starting with ";" or "[".
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes the entries of a section, keeping its header, comments and blank lines.
  void ClearSection(std::string_view section);

  // The whole file's bytes as they are to be written.
  std::string ToBytes(platform::AnsiCodePage& codePage) const;
  // Written whole to a temporary file and moved over `path`; false leaves the old file as it was.
  bool Save(platform::FileSystem& files, platform::AnsiCodePage& codePage,
            const std::string& path) const;

  // Single accesses, each with an object of its own that lives for that access only.
  static std::optional<std::string> ReadValue(platform::FileSystem& files,
                                              platform::AnsiCodePage& codePage,
                                              const std::string& path, std::string_view section,
                                              std::string_view key);
  static std::vector<IniEntry> ReadSection(platform::FileSystem& files,
                                           platform::AnsiCodePage& codePage,
                                           const std::string& path, std::string_view section);
  static bool WriteValue(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                         const std::string& path, std::string_view section, std::string_view key,
                         std::string_view value);
  // Several changes in one write. `edit` changes the freshly read file and returns false to give
  // up. A file that exists but cannot be read is never replaced: false, and it stays as it is.
  static bool Update(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                     const std::string& path, const std::function<bool(IniFile&)>& edit);

 private:
  enum class LineKind : unsigned char { Blank, Comment, Section, Entry, NoValue };
  enum class Eol : unsigned char { None, CrLf, Lf, Cr };

  struct Line {
    std::string text;    // decoded UTF-8, without the line break
    std::string raw;     // the bytes of `text` as they stand in the file
    std::string name;    // section name or key, as spelled
    std::string folded;  // `name` in lower case, for matching
    std::string value;   // an entry's value as read
    LineKind kind = LineKind::Blank;
    Eol eol = Eol::None;
    bool edited = false;  // `raw` no longer matches `text`
  };

  static void Classify(Line& line);
  // The lines in `target`; `ansi` holds the code-page bytes of the edited lines of an ANSI file.
  std::string Encode(IniEncoding target, const std::vector<std::string>& ansi) const;
  std::optional<std::size_t> FindSectionLine(std::string_view foldedSection) const;
  // One past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const;
  void InsertLine(std::size_t index, std::string text);
  // Maps each section name (folded) to the header line of its first appearance, so that a
  // lookup never walks the whole file however many sections it has.
  void Reindex();

  std::vector<Line> lines_;
  std::unordered_map<std::string, std::size_t> firstSection_;
  IniEncoding encoding_ = IniEncoding::Ansi;
  Eol newLineEol_ = Eol::CrLf;  // new lines follow the file's own line breaks
};

}  // namespace app
