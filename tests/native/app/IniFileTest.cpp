/*
 * Exercises how IniFile parses, looks up, edits and writes back settings text through a
 * Windows-1251 code page, and how its disk helpers behave over a real temporary folder and over an
 * in-memory file system with failure switches. The fixture's Parse and Reread route every check
 * through IniFile::Parse and ToBytes with the one code page, so an edit is judged by what a fresh
 * parse of the written bytes sees. Cases cover lookup rules, the encoding chosen by byte-order
 * mark or content, byte-exact round trips of untouched files, minimal edits, refused names and
 * values, and reads and writes that fail or exceed kMaxFileBytes.
 */
#include "app/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MemoryFileSystem.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/headless/Cp1251CodePage.h"
#include "platform/headless/DiskFileSystem.h"

namespace app {
namespace {

using platform::headless::Cp1251CodePage;

// Writes a byte-order mark and then each UTF-16 unit high byte first for big-endian, low byte
// first otherwise: "A" (0x0041) becomes FF FE 41 00 little-endian or FE FF 00 41 big-endian. A
// character beyond the basic plane comes as two units, each written this way.
std::string Utf16(std::string_view utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : platform::Utf8ToUtf16(utf8)) {
    const char hi = static_cast<char>(unit >> 8);
    const char lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

class IniFileTest : public ::testing::Test {
 protected:
  // Every parse here uses the fixture's one code page, so bytes read as ANSI are taken as
  // Windows-1251.
  IniFile Parse(std::string_view bytes) { return IniFile::Parse(bytes, codePage); }
  // Parse, write and read again: what the program writes must read back.
  IniFile Reread(const IniFile& file) { return Parse(file.ToBytes(codePage)); }

  Cp1251CodePage codePage;
};

TEST_F(IniFileTest, ReadsValuesByTheClassicProfileRules) {
  const IniFile file = Parse(
      "orphan=before any section\r\n"
      "[Main]\r\n"
      "  Spaced  =   around both   \r\n"
      "Double=\"  kept blanks  \"\r\n"
      "Single='quoted'\r\n"
      "Unpaired=\"open\r\n"
      "Inner=a \"b\" c\r\n"
      "Semicolon=a;b ; c\r\n"
      "; Commented=yes\r\n"
      "NoEquals\r\n"
      "Empty=\r\n"
      "Eq=x=y\r\n"
      "Dup=first\r\n"
      "Dup=second\r\n"
      "[ Other ] trailing ] text\r\n"
      "Mac=cr\rUnix=lf\n"
      "[main]\r\n"
      "Late=ignored\r\n"
      "Last=no break");
  struct Case {
    std::string_view section, key;
    std::optional<std::string> value;
  };
  // The table shows the rules: a line before any section belongs to none; blanks round key and
  // value are trimmed; one pair of matching quotes round the whole value is removed; ';' inside a
  // value stays; a line starting with ';' or lacking '=' is no entry; the first of duplicate keys
  // wins; a later section of the same name in any case is ignored; a header's name runs to its
  // last ']' and is trimmed; a bare CR or LF ends a line too.
  const Case cases[] = {
      {"Main", "orphan", std::nullopt},
      {"Main", "Spaced", "around both"},
      {"Main", "Double", "  kept blanks  "},
      {"Main", "Single", "quoted"},
      {"Main", "Unpaired", "\"open"},
      {"Main", "Inner", "a \"b\" c"},
      {"Main", "Semicolon", "a;b ; c"},
      {"Main", "; Commented", std::nullopt},
      {"Main", "NoEquals", std::nullopt},
      {"Main", "Empty", ""},
      {"Main", "Eq", "x=y"},
      {"Main", "Dup", "first"},
      {"Main", "Late", std::nullopt},  // only the first section of a name counts
      {"Other ] trailing", "Mac", "cr"},
      {"Other ] trailing", "Unix", "lf"},
      {"Other ] trailing", "Last", std::nullopt},
      {"main", "Last", std::nullopt},
      {"Missing", "Spaced", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.Find(c.section, c.key), c.value) << c.section << " / " << c.key;
  }
  // The fallback comes back only for a missing key; an empty value is returned as the empty
  // string.
  EXPECT_EQ(file.ReadString("Main", "Missing", "fallback"), "fallback");
  EXPECT_EQ(file.ReadString("Main", "Empty", "fallback"), "");
}

// Case is folded beyond ASCII, for Cyrillic with Ё and for Latin Ü, after a UTF-8 byte-order mark;
// a section name must still match in full.
TEST_F(IniFileTest, MatchesNamesWithoutRegardToLetterCase) {
  const IniFile file = Parse(
      "\xEF\xBB\xBF[Внешний Вид]\r\n"
      "Ёлка=1\r\n"
      "ÜBER=2\r\n"
      "[Album View]\r\n"
      "KeyboardLeft=3\r\n");
  EXPECT_EQ(file.Find("внешний вид", "ЁЛКА"), "1");
  EXPECT_EQ(file.Find("ВНЕШНИЙ ВИД", "ёлка"), "1");
  EXPECT_EQ(file.Find("Внешний Вид", "über"), "2");
  EXPECT_EQ(file.Find("ALBUM VIEW", "keyboardleft"), "3");
  EXPECT_FALSE(file.Find("Внешний", "Ёлка"));
}

TEST_F(IniFileTest, ByteOrderMarkSelectsTheEncoding) {
  const std::string text = "[Раздел]\r\nКлюч=Значение € №\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    IniEncoding encoding;
  };
  // The same text in each case; only the leading bytes decide: EF BB BF gives UTF-8, FF FE and FE
  // FF give UTF-16, and Windows-1251 bytes, which are not valid UTF-8, give ANSI.
  const Case cases[] = {
      {"UTF-8", "\xEF\xBB\xBF" + text, IniEncoding::Utf8},
      {"UTF-16 LE", Utf16(text, false), IniEncoding::Utf16LE},
      {"UTF-16 BE", Utf16(text, true), IniEncoding::Utf16BE},
      {"Windows-1251", *codePage.FromUtf8(text), IniEncoding::Ansi},
  };
  for (const Case& c : cases) {
    const IniFile file = Parse(c.bytes);
    EXPECT_EQ(file.Encoding(), c.encoding) << c.name;
    EXPECT_EQ(file.Find("раздел", "ключ"), "Значение € №") << c.name;
  }
}

TEST_F(IniFileTest, ListsSectionsAndEntriesInFileOrder) {
  const IniFile file = Parse(
      "[RunOnStartup]\n"
      "2=second.exe\n"
      "; note\n"
      "1 = \"C:\\Program Files\\first.exe\"\n"
      "junk\n"
      "=nameless\n"
      "2=again.exe\n"
      "[Gestures]\n"
      "[runonstartup]\n"
      "9=not listed\n");
  // Each section is listed once, spelt as first seen; the later [runonstartup] is merged into
  // nothing and its entry is not listed.
  EXPECT_EQ(file.Sections(), (std::vector<std::string>{"RunOnStartup", "Gestures"}));
  // Entries keep duplicates and file order, have quotes removed, and leave out the comment, the
  // line without '=' and the nameless "=nameless".
  EXPECT_EQ(file.SectionEntries("RUNONSTARTUP"),
            (std::vector<IniEntry>{{"2", "second.exe"},
                                   {"1", "C:\\Program Files\\first.exe"},
                                   {"2", "again.exe"}}));
  // A section with no entries still counts for HasSection, in any letter case.
  EXPECT_TRUE(file.SectionEntries("Gestures").empty());
  EXPECT_TRUE(file.HasSection("gestures"));
  EXPECT_FALSE(file.HasSection("Nothing"));
}

TEST_F(IniFileTest, AFileLeftAloneKeepsEveryByte) {
  // Inputs include no final line break, mixed breaks, malformed UTF-8 after a byte-order mark, an
  // odd last byte after UTF-16, and an embedded NUL, hence the explicit length 14; ToBytes must
  // return each input unchanged.
  const std::string inputs[] = {
      "",
      "[A]\r\nk=v",
      "mixed\r\nline\nends\rhere\r\n\r\n",
      *codePage.FromUtf8("[Шрифт]\r\nИмя = Calibri ; ё\r\n"),
      "\xEF\xBB\xBF[A]\nbad=\xFF\xC0\xAF\n",           // malformed UTF-8 stays as it was
      Utf16("[A]\r\nk=v😀\r\n", false) + "\x41",        // a stray last byte
      Utf16("[A]\nk=v\n", true),
      std::string("[A]\r\nnul=a\0b\r\n", 14),
  };
  for (const std::string& bytes : inputs) {
    EXPECT_EQ(Parse(bytes).ToBytes(codePage), bytes);
  }
}

TEST_F(IniFileTest, WritingChangesOnlyTheLinesItMust) {
  IniFile file = Parse(
      "; settings\n"
      "[Appearance]\n"
      "  BigTopPanel = False ; old\n"
      "Wallpaper=C:\\a.jpg\n"
      "\n"
      "[WiFi]\n"
      "ScanWiFi=True");
  ASSERT_TRUE(file.SetValue("APPEARANCE", "bigtoppanel", "True"));
  ASSERT_TRUE(file.SetValue("Appearance", "TopPanelColor", "BLACK"));
  ASSERT_TRUE(file.SetValue("WiFi", "Interval", "5"));
  ASSERT_TRUE(file.SetValue("Gestures", "RightUp", "calc.exe"));
  // An existing key's line is rewritten bare as key=value, losing its indent and trailing comment
  // but keeping the file's spelling of the key; a new key goes after its section's last entry,
  // before the blank line; a new section is appended after a blank line; the file's own "\n" break
  // is used and the unterminated last line gains one.
  EXPECT_EQ(file.ToBytes(codePage),
            "; settings\n"
            "[Appearance]\n"
            "BigTopPanel=True\n"
            "Wallpaper=C:\\a.jpg\n"
            "TopPanelColor=BLACK\n"
            "\n"
            "[WiFi]\n"
            "ScanWiFi=True\n"
            "Interval=5\n"
            "\n"
            "[Gestures]\n"
            "RightUp=calc.exe\n");
}

// For each value to read back exact, the written line has to survive the trimming and unquoting
// shown in the first test; "Добавить в " ends in a blank.
TEST_F(IniFileTest, WhatIsWrittenReadsBackUnchanged) {
  const std::string values[] = {
      "",          " leading",  "trailing\t", "\"quoted\"", "'single'", "\"",
      "x\"",       "a;b",       "=x=",        "[not a section]",        "Ünïcödé 😀 漢字",
      "Добавить в ",
  };
  for (const std::string& value : values) {
    IniFile file = Parse("[S]\r\nk=old\r\n");
    ASSERT_TRUE(file.SetValue("S", "k", value)) << value;
    ASSERT_TRUE(file.SetValue("New", "Key", value)) << value;
    const IniFile again = Reread(file);
    EXPECT_EQ(again.Find("S", "k"), value);
    EXPECT_EQ(again.Find("New", "Key"), value);
  }
}

TEST_F(IniFileTest, RefusesWhatALineCannotHold) {
  const std::string original = "[S]\r\nk=v\r\n";
  struct Case {
    std::string section, key, value;
  };
  // Refused: a line break in a value; a key that is empty, has edge blanks, starts with ';' or
  // '[', or holds '='; a section that is empty, has edge blanks or a line break. Each gives false
  // and leaves the bytes exactly as parsed.
  const Case cases[] = {
      {"S", "k", "two\nlines"}, {"S", "k", "cr\r"},  {"S", "a=b", "v"}, {"S", ";k", "v"},
      {"S", "[k", "v"},         {"S", "", "v"},      {"S", " k", "v"},  {"S", "k ", "v"},
      {"", "k", "v"},           {"S\n", "k", "v"},   {" S", "k", "v"},
  };
  for (const Case& c : cases) {
    IniFile file = Parse(original);
    EXPECT_FALSE(file.SetValue(c.section, c.key, c.value)) << c.section << "/" << c.key;
    EXPECT_EQ(file.ToBytes(codePage), original);
  }
}

TEST_F(IniFileTest, KeepsTheEncodingWhileTheCharactersFit) {
  const std::string ansi = *codePage.FromUtf8("[Шрифт]\r\nИмя=Calibri\r\n");

  IniFile stays = Parse(ansi);
  ASSERT_TRUE(stays.SetValue("Шрифт", "Цвет", "Белый №1"));
  // Every character of the addition exists in Windows-1251, so the file stays ANSI and only the
  // new line is appended.
  EXPECT_EQ(stays.ToBytes(codePage), ansi + *codePage.FromUtf8("Цвет=Белый №1\r\n"));

  IniFile widens = Parse(ansi);
  ASSERT_TRUE(widens.SetValue("Шрифт", "Цвет", "Weiß ✓"));
  // A character outside the code page, such as ✓, turns the whole file into UTF-8 with a
  // byte-order mark.
  EXPECT_EQ(widens.ToBytes(codePage), "\xEF\xBB\xBF[Шрифт]\r\nИмя=Calibri\r\nЦвет=Weiß ✓\r\n");

  IniFile wide = Parse(Utf16("[A]\r\nk=v\r\n", true));
  ASSERT_TRUE(wide.SetValue("A", "n", "Ж"));
  // UTF-16 keeps its byte order and mark after an edit.
  EXPECT_EQ(wide.ToBytes(codePage), Utf16("[A]\r\nk=v\r\nn=Ж\r\n", true));

  // A default-constructed file starts empty, writes "\r\n" breaks, and takes a byte-order mark
  // only when the text needs UTF-8.
  IniFile newAnsi;
  ASSERT_TRUE(newAnsi.SetValue("Раздел", "k", "Текст"));
  EXPECT_EQ(newAnsi.ToBytes(codePage), *codePage.FromUtf8("[Раздел]\r\nk=Текст\r\n"));

  IniFile newUtf8;
  ASSERT_TRUE(newUtf8.SetValue("Раздел", "k", "Tëxt"));
  EXPECT_EQ(newUtf8.ToBytes(codePage), "\xEF\xBB\xBF[Раздел]\r\nk=Tëxt\r\n");
}

TEST_F(IniFileTest, ClearSectionRemovesOnlyItsEntries) {
  IniFile file = Parse("[R]\r\n1=a\r\n; keep\r\n2=b\r\nloose\r\n\r\n[S]\r\n1=x\r\n");
  // The section is found in any case; its entry lines and the loose line without '=' go, the
  // comment and blank line stay, and the key set afterwards lands after the comment, before the
  // blank.
  file.ClearSection("r");
  ASSERT_TRUE(file.SetValue("R", "1", "c"));
  EXPECT_EQ(file.ToBytes(codePage), "[R]\r\n; keep\r\n1=c\r\n\r\n[S]\r\n1=x\r\n");
}

TEST(IniFileOnDisk, EachWriteReachesTheFileAtOnce) {
  TempFolder folder;
  platform::headless::DiskFileSystem files;
  Cp1251CodePage codePage;
  const std::string path = folder.Path() + "Tessaro.ini";
  // Reading a file that does not exist yet gives no value; the first write then creates it.
  EXPECT_FALSE(IniFile::ReadValue(files, codePage, path, "A", "k"));
  ASSERT_TRUE(IniFile::WriteValue(files, codePage, path, "A", "k", "один"));
  ASSERT_TRUE(IniFile::WriteValue(files, codePage, path, "A", "k2", "два"));
  EXPECT_EQ(IniFile::ReadValue(files, codePage, path, "a", "K"), "один");
  EXPECT_EQ(IniFile::ReadSection(files, codePage, path, "A"),
            (std::vector<IniEntry>{{"k", "один"}, {"k2", "два"}}));
  // After two writes the file holds both keys, in ANSI with "\r\n", so each write kept what the
  // one before it wrote.
  EXPECT_EQ(files.ReadFile(path), *codePage.FromUtf8("[A]\r\nk=один\r\nk2=два\r\n"));
}

TEST(IniFileOnDisk, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TempFolder folder;
  platform::headless::DiskFileSystem files;
  Cp1251CodePage codePage;
  const std::string path = folder.Path() + "Tessaro.ini";
  ASSERT_TRUE(files.WriteFileAtomic(path, "[A]\r\nk=old\r\n"));
  // The temporary file's name is taken by a folder: the write cannot happen.
  std::filesystem::create_directory(folder.Native() + "/Tessaro.ini.tmp");
  // The failure comes back as false from WriteValue and the old bytes stay as they were.
  EXPECT_FALSE(IniFile::WriteValue(files, codePage, path, "A", "k", "new"));
  EXPECT_EQ(files.ReadFile(path), "[A]\r\nk=old\r\n");
}

TEST(IniFileOnDisk, AFileThatCannotBeReadIsNeverReplaced) {
  MemoryFileSystem files;
  Cp1251CodePage codePage;
  files.files["x.ini"] = "[A]\r\nk=old\r\n";
  // A file that exists but cannot be read is treated as absent by ReadValue and is never replaced:
  // writes stays 0, so no write was even tried.
  files.unreadable.insert("x.ini");
  EXPECT_FALSE(IniFile::WriteValue(files, codePage, "x.ini", "A", "k", "new"));
  EXPECT_EQ(files.writes, 0);
  EXPECT_FALSE(IniFile::ReadValue(files, codePage, "x.ini", "A", "k"));

  files.unreadable.clear();
  // The "[A]\r\nk=" prefix puts the file seven bytes over kMaxFileBytes, so the read reports it
  // too large; Load fails and WriteValue again never writes.
  files.files["x.ini"] = "[A]\r\nk=" + std::string(IniFile::kMaxFileBytes, 'v');
  EXPECT_FALSE(IniFile::Load(files, codePage, "x.ini"));
  EXPECT_FALSE(IniFile::WriteValue(files, codePage, "x.ini", "A", "k", "new"));
  EXPECT_EQ(files.writes, 0);
}

TEST_F(IniFileTest, Utf8WithoutByteOrderMarkIsReadAsUtf8AndStaysSo) {
  const std::string text = "[Constants]\r\nFavorites=Избранное €\r\n";
  IniFile file = Parse(text);
  // Valid UTF-8 that holds non-ASCII bytes and has no byte-order mark reads as Utf8NoBom, and an
  // edit keeps it without a mark.
  EXPECT_EQ(file.Encoding(), IniEncoding::Utf8NoBom);
  EXPECT_EQ(file.Find("constants", "favorites"), "Избранное €");
  ASSERT_TRUE(file.SetValue("Constants", "Close", "Выход ✓"));
  EXPECT_EQ(file.ToBytes(codePage), text + "Close=Выход ✓\r\n") << "no byte-order mark is added";

  // Plain ASCII and code-page text (practically never valid UTF-8) stay ANSI.
  EXPECT_EQ(Parse("[A]\r\nk=v\r\n").Encoding(), IniEncoding::Ansi);
  const IniFile ansi = Parse(*codePage.FromUtf8("[A]\r\nk=Дом\r\n"));
  EXPECT_EQ(ansi.Encoding(), IniEncoding::Ansi);
  EXPECT_EQ(ansi.Find("A", "k"), "Дом");
}

TEST_F(IniFileTest, CodePageTextThatAnEditLeavesAsValidUtf8GetsAByteOrderMark) {
  // "\xD0\xB0" is "Р°" in Windows-1251 but "а" in UTF-8; the lone "\xFF" kept it ANSI.
  IniFile file = Parse("[A]\r\nk=\xFF\r\nj=\xD0\xB0\r\n");
  ASSERT_EQ(file.Encoding(), IniEncoding::Ansi);
  // The edit removes the only byte that kept the content from being valid UTF-8, so the written
  // file must say it is ANSI for j to keep reading as "Р°".
  ASSERT_TRUE(file.SetValue("A", "k", "x"));
  const IniFile reread = Reread(file);
  EXPECT_EQ(reread.Find("A", "j"), "Р°");
  EXPECT_EQ(reread.Find("A", "k"), "x");
}

TEST_F(IniFileTest, SectionValuesAnswerAsFindDoes) {
  // Duplicate "2" keeps "b"; "3" without '=' is no entry, so the later "3=" counts; "4" belongs to
  // [Other].
  const IniFile file = Parse("[Items]\n2=b\n1=a\n2=later\n3\n3=after a line without a value\nKey=x\n[Other]\n4=d\n");
  const auto values = file.SectionValues("items");
  for (const std::string key : {"1", "2", "3", "4", "key", "Key"}) {
    // SectionValues is keyed by folded name, so the lookup folds too; "key" and "Key" both find
    // "x".
    const auto it = values.find(IniFile::FoldKey(key));
    const std::optional<std::string> got = it == values.end() ? std::nullopt : std::optional(it->second);
    EXPECT_EQ(got, file.Find("Items", key)) << key;
  }
  EXPECT_TRUE(file.SectionValues("missing").empty());
}

TEST(IniFileOnDisk, AFileBeyondTheLimitIsRefusedUnreadAndNeverReplaced) {
  TempFolder folder;
  platform::headless::DiskFileSystem files;
  Cp1251CodePage codePage;
  const std::string path = folder.Path() + "Tessaro.ini";
  const std::string native = folder.Native() + "/Tessaro.ini";
  std::ofstream(native, std::ios::binary) << "[A]\r\nk=old\r\n";
  // 600 MiB, well over kMaxFileBytes; Load refuses without reading and logs it, and neither the
  // read nor the write may touch the file.
  std::filesystem::resize_file(native, std::uintmax_t{600} << 20);  // sparse: takes no disk
  platform::Log::Clear();
  EXPECT_FALSE(IniFile::Load(files, codePage, path));
  EXPECT_TRUE(platform::Log::Contains("Refused unread: " + path));
  EXPECT_FALSE(IniFile::ReadValue(files, codePage, path, "A", "k")) << "read as absent";
  EXPECT_FALSE(IniFile::WriteValue(files, codePage, path, "A", "k", "new"));
  EXPECT_TRUE(platform::Log::Contains("Not saved (the file could not be read, so it is left as it is): " + path));
  EXPECT_EQ(std::filesystem::file_size(native), std::uintmax_t{600} << 20);
}

}  // namespace
}  // namespace app
