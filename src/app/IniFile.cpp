/*
 * Parses INI bytes into Line records that keep both the original bytes and the decoded UTF-8 text,
 * classifies each line and indexes the first header of every section name. Lookups fold names to
 * lower case and scan only the lines between a section's first header and the next header. Edits
 * rewrite or insert Line records, mark them edited and rebuild the index. Writing copies untouched
 * lines from their raw bytes where the encoding allows and re-encodes only the edited ones. The
 * static helpers wrap load, edit and atomic save for single accesses.
 */
#include "app/IniFile.h"

#include "platform/Log.h"
#include "platform/Unicode.h"

namespace app {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// CR and LF are not blanks here, because lines are split on them before any trimming.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view Unquote(std::string_view value) {
  // Only one matching pair comes off: 'a' in single quotes gives a, while a double quote paired
  // with a single one stays as it is. A lone quote character is kept, since at least two
  // characters are needed.
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Lower case of the letters that have one in Latin, Greek and Cyrillic: enough for every
// section and key name that a person would type in a Windows INI file.
char32_t LowerCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  // The one excluded code point inside this range is returned unchanged.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F) {
    // In these two ranges a capital sits on an odd code point with its small letter just above,
    // the reverse of the rest of the block.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if (c == 0x178) return 0xFF;
    // Elsewhere in the block capitals sit on even code points, with the small letter one above.
    return (c & 1) ? c : c + 1;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
    return (c & 1) ? c : c + 1;
  }
  if (c == 0x4C0) return 0x4CF;
  if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
  return c;
}

// Decodes one code point at a time and appends its lower case, so the byte length can differ from
// the input. Stored and looked-up names both pass through here, which is what lets them compare
// equal.
std::string Fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) platform::AppendUtf8(out, LowerCase(platform::NextCodePoint(s, pos)));
  return out;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A name must come back unchanged from Classify: blanks at its ends would be trimmed on reading,
// and a line break would split the line.
bool IsStorableName(std::string_view name) {
  return !name.empty() && !HasLineBreak(name) && Trim(name).size() == name.size();
}

// A value that the reader would change (blanks at its ends, or its own pair of quotes) goes
// into quotes, which the reader takes off again.
std::string StoredValue(std::string_view value) {
  // Unquote would strip a value wrapped in one matching pair, for example 'x' in single quotes, so
  // an outer pair of double quotes is added for reading to take off instead.
  const bool edgeBlank = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  // Unquote shortens only a value wrapped in one matching pair, so comparing sizes detects exactly
  // that case.
  if (edgeBlank || Unquote(value).size() != value.size()) {
    return "\"" + std::string(value) + "\"";
  }
  return std::string(value);
}

bool IsUtf16(IniEncoding e) { return e == IniEncoding::Utf16LE || e == IniEncoding::Utf16BE; }

// Requires i + 1 < bytes.size(); both callers call it only for a full pair of bytes.
char16_t UnitAt(std::string_view bytes, std::size_t i, bool bigEndian) {
  const auto a = static_cast<unsigned char>(bytes[i]);
  const auto b = static_cast<unsigned char>(bytes[i + 1]);
  return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
}

std::string Decode(std::string_view raw, IniEncoding encoding, platform::AnsiCodePage& codePage) {
  switch (encoding) {
    case IniEncoding::Ansi:
      return codePage.ToUtf8(raw);
    case IniEncoding::Utf8:
    case IniEncoding::Utf8NoBom: {
      // Malformed bytes read as U+FFFD; the line's own bytes stay in `raw`.
      std::string out;
      out.reserve(raw.size());
      std::size_t pos = 0;
      while (pos < raw.size()) platform::AppendUtf8(out, platform::NextCodePoint(raw, pos));
      return out;
    }
    case IniEncoding::Utf16LE:
    case IniEncoding::Utf16BE: {
      std::u16string units;
      units.reserve(raw.size() / 2 + 1);
      std::size_t i = 0;
      // Bytes are taken in pairs: with 5 bytes, units come from bytes 0-1 and 2-3, and byte 4 is
      // left over for the replacement character below.
      for (; i + 1 < raw.size(); i += 2) {
        units += UnitAt(raw, i, encoding == IniEncoding::Utf16BE);
      }
      if (i < raw.size()) units += u'\xFFFD';  // a stray last byte
      return platform::Utf16ToUtf8(units);
    }
  }
  return {};
}

std::string EncodeUtf16(std::string_view utf8, bool bigEndian) {
  const std::u16string units = platform::Utf8ToUtf16(utf8);
  std::string out;
  out.reserve(units.size() * 2);
  for (const char16_t u : units) {
    // Each unit is split into high and low bytes and written in the requested order; no byte-order
    // mark is written here, since Encode adds it.
    const char hi = static_cast<char>(u >> 8);
    const char lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// Encodes text that is known to fit (every encoding but ANSI holds everything).
std::string EncodeUnicode(std::string_view utf8, IniEncoding encoding) {
  // UTF-8, with or without a mark, needs no conversion because the text is already UTF-8.
  if (IsUtf16(encoding)) return EncodeUtf16(utf8, encoding == IniEncoding::Utf16BE);
  return std::string(utf8);
}

}  // namespace

// Rebuilds name, folded and value from text alone, so it must run again after every change of
// text. The order of tests matters: a leading ';' makes a comment even when '=' follows, and a '['
// line is a header only when some ']' is present.
void IniFile::Classify(Line& line) {
  line.name.clear();
  line.folded.clear();
  line.value.clear();
  const std::string_view text = Trim(line.text);
  if (text.empty()) {
    line.kind = LineKind::Blank;
    return;
  }
  if (text.front() == ';') {
    line.kind = LineKind::Comment;
    return;
  }
  // The last ']' closes the name, so "[a]b]" names the section a]b.
  const std::size_t close = text.rfind(']');
  if (text.front() == '[' && close != std::string_view::npos) {
    line.kind = LineKind::Section;
    line.name = Trim(text.substr(1, close - 1));
  } else if (const std::size_t eq = text.find('='); eq != std::string_view::npos) {
    line.kind = LineKind::Entry;
    line.name = Trim(text.substr(0, eq));
    line.value = Unquote(Trim(text.substr(eq + 1)));
  } else {
    // A line such as "[abc" without ']' and without '=' lands here, as a key with no value.
    line.kind = LineKind::NoValue;
    line.name = text;
  }
  line.folded = Fold(line.name);
}

IniFile IniFile::Parse(std::string_view bytes, platform::AnsiCodePage& codePage) {
  IniFile file;
  std::string_view body = bytes;
  // The mark is dropped from body, so no line's raw bytes include it; Encode writes it again from
  // the encoding.
  if (body.starts_with("\xEF\xBB\xBF")) {
    file.encoding_ = IniEncoding::Utf8;
    body.remove_prefix(3);
  } else if (body.starts_with("\xFF\xFE")) {
    file.encoding_ = IniEncoding::Utf16LE;
    body.remove_prefix(2);
  } else if (body.starts_with("\xFE\xFF")) {
    file.encoding_ = IniEncoding::Utf16BE;
    body.remove_prefix(2);
  } else if (platform::AsciiPrefixLength(body) != body.size() && platform::IsValidUtf8(body)) {
    file.encoding_ = IniEncoding::Utf8NoBom;
  }
  const bool wide = IsUtf16(file.encoding_);
  const bool bigEndian = file.encoding_ == IniEncoding::Utf16BE;
  const std::size_t unit = wide ? 2 : 1;
  // Gives the character at byte offset i as one byte or one 16-bit unit, so the line scan below is
  // the same for every encoding.
  auto at = [&](std::size_t i) -> char16_t {
    return wide ? UnitAt(body, i, bigEndian) : static_cast<unsigned char>(body[i]);
  };

  bool eolSeen = false;
  auto add = [&](std::size_t begin, std::size_t end, Eol eol) {
    Line line;
    line.raw = body.substr(begin, end - begin);
    line.text = Decode(line.raw, file.encoding_, codePage);
    line.eol = eol;
    Classify(line);
    file.lines_.push_back(std::move(line));
    // The first line break found sets the break used for inserted lines; a file with no break
    // keeps CrLf.
    if (!eolSeen && eol != Eol::None) {
      file.newLineEol_ = eol;
      eolSeen = true;
    }
  };

  std::size_t start = 0;
  std::size_t i = 0;
  // For UTF-16 the scan steps two bytes at a time; a final odd byte is never read here and stays
  // in the last line's raw bytes.
  while (i + unit <= body.size()) {
    const char16_t c = at(i);
    if (c != u'\r' && c != u'\n') {
      i += unit;
      continue;
    }
    std::size_t next = i + unit;
    Eol eol = c == u'\r' ? Eol::Cr : Eol::Lf;
    // CR then LF is one break, and a lone CR or LF is a break of its own, so "a\r\r\nb" gives the
    // lines "a", "" and "b".
    if (c == u'\r' && next + unit <= body.size() && at(next) == u'\n') {
      eol = Eol::CrLf;
      next += unit;
    }
    add(start, i, eol);
    start = i = next;
  }
  // Text after the last break becomes a line without a break; a file that ends in a break gets no
  // empty last line.
  if (start < body.size()) add(start, body.size(), Eol::None);
  file.Reindex();
  return file;
}

std::optional<IniFile> IniFile::Load(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                                     const std::string& path) {
  const platform::FileRead read = platform::ReadFileLogged(files, path, kMaxFileBytes);
  // A missing file parses as empty, so callers can add to it and create the file on save.
  if (read.result == platform::FileRead::Result::Missing) return IniFile{};
  if (!read.Ok()) return std::nullopt;
  return Parse(read.bytes, codePage);
}

IniFile IniFile::LoadOrEmpty(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                             const std::string& path) {
  std::optional<IniFile> file = Load(files, codePage, path);
  return file ? std::move(*file) : IniFile{};
}

// try_emplace keeps the first index of a repeated name, which is how only the first section of a
// name counts. Inserting or removing lines shifts indices, so every change to lines_ must be
// followed by this.
void IniFile::Reindex() {
  firstSection_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::Section) firstSection_.try_emplace(lines_[i].folded, i);
  }
}

std::optional<std::size_t> IniFile::FindSectionLine(std::string_view foldedSection) const {
  const auto it = firstSection_.find(std::string(foldedSection));
  if (it == firstSection_.end()) return std::nullopt;
  return it->second;
}

// Returns lines_.size() for the last section; blank and comment lines belong to the section above
// them.
std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != LineKind::Section) ++i;
  return i;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const std::optional<std::size_t> header = FindSectionLine(Fold(section));
  if (!header) return std::nullopt;
  const std::string foldedKey = Fold(key);
  const std::size_t end = SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i) {
    const Line& line = lines_[i];
    if (line.folded != foldedKey) continue;
    // The first line of a key decides, even when it holds no value.
    if (line.kind == LineKind::Entry) return line.value;
    if (line.kind == LineKind::NoValue) return std::nullopt;
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  std::optional<std::string> value = Find(section, key);
  return value ? std::move(*value) : std::string(fallback);
}

bool IniFile::HasSection(std::string_view section) const {
  return FindSectionLine(Fold(section)).has_value();
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // A header counts only when the index points back at its own line, so a repeated section name
    // is listed once, spelled as at its first header.
    if (lines_[i].kind == LineKind::Section && firstSection_.at(lines_[i].folded) == i) {
      names.push_back(lines_[i].name);
    }
  }
  return names;
}

std::vector<IniEntry> IniFile::SectionEntries(std::string_view section) const {
  std::vector<IniEntry> entries;
  const std::optional<std::size_t> header = FindSectionLine(Fold(section));
  if (!header) return entries;
  const std::size_t end = SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i) {
    const Line& line = lines_[i];
    // Entries with an empty key, from a line such as "=x", are left out.
    if (line.kind == LineKind::Entry && !line.name.empty()) {
      entries.push_back({line.name, line.value});
    }
  }
  return entries;
}

std::unordered_map<std::string, std::string> IniFile::SectionValues(std::string_view section) const {
  std::unordered_map<std::string, std::string> values;
  const std::optional<std::size_t> header = FindSectionLine(Fold(section));
  if (!header) return values;
  std::unordered_map<std::string, bool> seen;
  const std::size_t end = SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != LineKind::Entry && line.kind != LineKind::NoValue) continue;
    // A key whose first line holds no value reads as absent, as in Find.
    if (!seen.try_emplace(line.folded, true).second) continue;
    if (line.kind == LineKind::Entry) values.emplace(line.folded, line.value);
  }
  return values;
}

std::string IniFile::FoldKey(std::string_view key) { return Fold(key); }

void IniFile::InsertLine(std::size_t index, std::string text) {
  // A last line without a break gets the file's break first; otherwise it would run into the new
  // line when written.
  if (index > 0 && lines_[index - 1].eol == Eol::None) lines_[index - 1].eol = newLineEol_;
  Line line;
  line.text = std::move(text);
  line.eol = newLineEol_;
  // A new line has no raw bytes, so marking it edited makes Encode always build it from text.
  line.edited = true;
  Classify(line);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  Reindex();
}

bool IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  if (!IsStorableName(section) || !IsStorableName(key) || HasLineBreak(value)) return false;
  // These rules mirror Classify: an '=' would split the key elsewhere, and a leading ';' or '['
  // would read as a comment or a header. front() is reached only after IsStorableName has refused
  // an empty key.
  if (key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[') {
    return false;
  }
  const std::string stored = StoredValue(value);

  std::optional<std::size_t> header = FindSectionLine(Fold(section));
  if (!header) {
    // A new section is set apart from the text above by one blank line, unless the file is empty
    // or already ends in a blank line.
    if (!lines_.empty() && lines_.back().kind != LineKind::Blank) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    header = lines_.size() - 1;
  }
  const std::string foldedKey = Fold(key);
  const std::size_t end = SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i) {
    Line& line = lines_[i];
    // A no-value line of the key becomes an entry too, so the line that readers use, the key's
    // first line, is the one changed.
    if ((line.kind == LineKind::Entry || line.kind == LineKind::NoValue) &&
        line.folded == foldedKey) {
      // The key keeps the file's spelling.
      line.text = line.name + "=" + stored;
      line.edited = true;
      Classify(line);
      return true;
    }
  }
  std::size_t at = end;
  while (at > *header + 1 && lines_[at - 1].kind == LineKind::Blank) --at;
  InsertLine(at, std::string(key) + "=" + stored);
  return true;
}

void IniFile::ClearSection(std::string_view section) {
  // Only the first section of that name is cleared; a later section with the same name keeps its
  // entries.
  const std::optional<std::size_t> header = FindSectionLine(Fold(section));
  if (!header) return;
  const std::size_t end = SectionEnd(*header);
  std::vector<Line> kept;
  kept.reserve(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const LineKind kind = lines_[i].kind;
    const bool entry = kind == LineKind::Entry || kind == LineKind::NoValue;
    if (i > *header && i < end && entry) continue;
    kept.push_back(std::move(lines_[i]));
  }
  lines_ = std::move(kept);
  Reindex();
}

std::string IniFile::ToBytes(platform::AnsiCodePage& codePage) const {
  // An ANSI file stays ANSI while every changed line fits the code page.
  IniEncoding target = encoding_;
  std::vector<std::string> ansi;
  if (target == IniEncoding::Ansi) {
    ansi.resize(lines_.size());
    // The loop stops at the first edited line the code page cannot hold; the whole file is then
    // written as UTF-8 with a mark, which does not use ansi.
    for (std::size_t i = 0; i < lines_.size() && target == IniEncoding::Ansi; ++i) {
      if (!lines_[i].edited) continue;
      std::optional<std::string> bytes = codePage.FromUtf8(lines_[i].text);
      if (bytes) {
        ansi[i] = std::move(*bytes);
      } else {
        target = IniEncoding::Utf8;
      }
    }
  }
  std::string out = Encode(target, ansi);
  // Code-page text that happens to form valid UTF-8 would read back as UTF-8: such a file gets
  // a byte-order mark instead, so that what is written reads back unchanged.
  if (target == IniEncoding::Ansi && platform::AsciiPrefixLength(out) != out.size() && platform::IsValidUtf8(out)) {
    // Since the target now differs from encoding_, Encode builds every line from text instead of
    // copying raw code-page bytes.
    out = Encode(IniEncoding::Utf8, ansi);
  }
  return out;
}

std::string IniFile::Encode(IniEncoding target, const std::vector<std::string>& ansi) const {
  std::string out;
  if (target == IniEncoding::Utf8) out = "\xEF\xBB\xBF";
  if (target == IniEncoding::Utf16LE) out = "\xFF\xFE";
  if (target == IniEncoding::Utf16BE) out = "\xFE\xFF";
  // Raw bytes are reused only when the target is the encoding they were read in.
  const bool sameEncoding = target == encoding_;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    std::string_view eol;
    switch (line.eol) {
      case Eol::None: break;
      case Eol::CrLf: eol = "\r\n"; break;
      case Eol::Lf: eol = "\n"; break;
      case Eol::Cr: eol = "\r"; break;
    }
    // A stray odd byte cannot stay where more text follows it in UTF-16.
    const bool rawFits = !(IsUtf16(target) && line.raw.size() % 2 != 0 && !eol.empty());
    if (target == IniEncoding::Ansi) {
      // For an ANSI target, edited lines take their converted bytes and all other lines their
      // original ones.
      out += line.edited ? ansi[i] : line.raw;
    } else if (sameEncoding && !line.edited && rawFits) {
      out += line.raw;
    } else {
      out += EncodeUnicode(line.text, target);
    }
    // The break is encoded as well, so in UTF-16 it takes two bytes per character.
    out += EncodeUnicode(eol, target);
  }
  return out;
}

bool IniFile::Save(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                   const std::string& path) const {
  return files.WriteFileAtomic(path, ToBytes(codePage));
}

std::optional<std::string> IniFile::ReadValue(platform::FileSystem& files,
                                              platform::AnsiCodePage& codePage,
                                              const std::string& path, std::string_view section,
                                              std::string_view key) {
  // An unreadable file reads as empty here, so the result is nothing rather than an error.
  return LoadOrEmpty(files, codePage, path).Find(section, key);
}

std::vector<IniEntry> IniFile::ReadSection(platform::FileSystem& files,
                                           platform::AnsiCodePage& codePage,
                                           const std::string& path, std::string_view section) {
  return LoadOrEmpty(files, codePage, path).SectionEntries(section);
}

bool IniFile::WriteValue(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                         const std::string& path, std::string_view section, std::string_view key,
                         std::string_view value) {
  return Update(files, codePage, path,
                [&](IniFile& file) { return file.SetValue(section, key, value); });
}

bool IniFile::Update(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                     const std::string& path, const std::function<bool(IniFile&)>& edit) {
  // Load rather than LoadOrEmpty, so that a file that exists but cannot be read is never replaced
  // by an empty one plus the edit.
  std::optional<IniFile> file = Load(files, codePage, path);
  if (!file) {
    platform::Log::Write("Not saved (the file could not be read, so it is left as it is): " + path);
    return false;
  }
  // When the edit gives up, nothing is written, even if it had already changed some lines.
  if (!edit(*file)) return false;
  if (!file->Save(files, codePage, path)) {
    platform::Log::Write("Not saved (the write was refused): " + path);
    return false;
  }
  return true;
}

}  // namespace app
