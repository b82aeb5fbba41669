/*
 * Tests the Settings class, which reads and writes Tessaro.ini in the program folder, using an
 * in-memory file system with a Windows-1251 code page, and a real disk where the stored bytes
 * matter. A Settings object is built over a file system, a code page and a folder. ReadAtStartup
 * fills the cache returned by Cache() and reports whether the reading completed or which key
 * failed. Each Write method changes the cache and rewrites the file, and returns false when the
 * file cannot be read or written, while the cache keeps the new value. The free helpers
 * ParseInteger, ParseColor, FormatColor, WiFiTimerIntervalMs and SidebarStyleView are also checked
 * on their own.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "MemoryFileSystem.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/headless/Cp1251CodePage.h"
#include "platform/headless/DiskFileSystem.h"

namespace app {
namespace {

using platform::headless::Cp1251CodePage;

// The folder ends in a backslash, so kIni is kFolder followed directly by the file name, and that
// is the key the tests look up in MemoryFileSystem.
constexpr char kFolder[] = "C:\\Tessaro\\";
constexpr char kIni[] = "C:\\Tessaro\\Tessaro.ini";

// Each test gets a fresh in-memory disk and code page, so files written in one test never reach
// another.
class SettingsTest : public ::testing::Test {
 protected:
  // The settings of a folder whose Tessaro.ini holds `text` (Windows-1251, as Notepad saves it).
  SettingsCache ReadWith(std::string_view text, SettingsReadResult* result = nullptr) {
    // The UTF-8 test text is stored as Windows-1251 bytes, so Cyrillic text in a case reaches
    // Settings the same way it would from a file saved in that code page.
    files.files[kIni] = *codePage.FromUtf8(text);
    Settings settings(files, codePage, kFolder);
    // The result is copied out before the Settings object is destroyed, because callers use
    // failedKey and Complete() to see where the reading stopped.
    const SettingsReadResult read = settings.ReadAtStartup();
    if (result) *result = read;
    return settings.Cache();
  }

  MemoryFileSystem files;
  Cp1251CodePage codePage;
};

// With no Tessaro.ini at all, the reading still counts as complete and every field keeps its
// built-in default.
TEST_F(SettingsTest, AFolderWithoutTheFileRunsOnDefaults) {
  Settings settings(files, codePage, kFolder);
  ASSERT_TRUE(settings.ReadAtStartup().Complete());
  const SettingsCache& c = settings.Cache();
  EXPECT_EQ(c.TopPanelColor, TTopPanelColorType::GRADIENT);
  EXPECT_FALSE(c.BigTopPanel);
  EXPECT_FALSE(c.ButtonCaptions);
  // Both orientations start from the same defaults, so a value read for one view can be told apart
  // from the other view.
  for (const OrientationSettings* view : {&c.AlbumView, &c.PortraitView}) {
    EXPECT_EQ(view->Background, TSidebarBackground::Normal);
    EXPECT_EQ(view->Width, TSidebarWidth::Normal);
    EXPECT_EQ(view->KeyboardHeight, 251);
    EXPECT_EQ(view->KeyboardWidth, 566);
    EXPECT_EQ(view->ClockAppletLeft, 0);
  }
  EXPECT_EQ(c.ItemIconSize, 64);
  EXPECT_EQ(c.SidebarIconSize, 48);
  for (const FontSetting* font : {&c.SidebarFont, &c.ItemFont}) {
    EXPECT_EQ(*font, (FontSetting{"Calibri", 12, ui::colors::White}));
  }
  EXPECT_EQ(c.ProgrammRun, "OnClick");
  // ReadOnClose and ReadForSettingsDialog go back to the file rather than to the cache, and with
  // no file they fall back to their own defaults.
  EXPECT_EQ(settings.ReadOnClose(), "Close");
  EXPECT_EQ(c.Hotkeys, false);
  EXPECT_EQ(c.Program, "tabtip.exe");
  EXPECT_EQ(c.BuiltIn, "True");
  EXPECT_TRUE(c.ScanWiFi);
  EXPECT_EQ(c.Interval, 3);
  EXPECT_EQ(c.Gestures, GestureSettings{});
  EXPECT_EQ(c.Wallpaper, "");
  EXPECT_TRUE(settings.ReadRunOnStartup().empty());
  EXPECT_EQ(settings.ReadForSettingsDialog().Shell, "Explorer");
  EXPECT_TRUE(files.files.empty()) << "reading never creates the file";
}

// Each case reads a one-key file and checks a single field. Known words must match exactly,
// including case, while section and key names match in any case. A word that does not match goes
// to a fallback, not to the nearest spelling: "gradient" and an empty value both give
// SEMITRANSPARENT.
TEST_F(SettingsTest, StoredWordsAreComparedExactly) {
  struct Case {
    std::string text;
    std::function<bool(const SettingsCache&)> holds;
  };
  using T = TTopPanelColorType;
  // Booleans behave differently from the word lists. BigTopPanel needs exactly "True". Hotkeys
  // gives no value for "TRUE" or "1". ButtonCaptions and ScanWiFi take true/false in any case and
  // numbers, where -2.5 counts as true and 0.0 as false.
  const Case cases[] = {
      {"[Appearance]\nTopPanelColor=gradient", [](auto& c) { return c.TopPanelColor == T::SEMITRANSPARENT; }},
      {"[Appearance]\nTopPanelColor=BLACK", [](auto& c) { return c.TopPanelColor == T::BLACK; }},
      {"[Appearance]\nTopPanelColor=", [](auto& c) { return c.TopPanelColor == T::SEMITRANSPARENT; }},
      {"[appearance]\ntoppanelcolor=GRADIENT", [](auto& c) { return c.TopPanelColor == T::GRADIENT; }},
      {"[Appearance]\nBigTopPanel=True", [](auto& c) { return c.BigTopPanel; }},
      {"[Appearance]\nBigTopPanel=true", [](auto& c) { return !c.BigTopPanel; }},
      {"[Actions]\nHotkeys=True", [](auto& c) { return c.Hotkeys == true; }},
      {"[Actions]\nHotkeys=TRUE", [](auto& c) { return !c.Hotkeys.has_value(); }},
      {"[Actions]\nHotkeys=1", [](auto& c) { return !c.Hotkeys.has_value(); }},
      {"[Album View]\nBackground=Honeycomb", [](auto& c) {
         return c.AlbumView.Background == TSidebarBackground::Honeycomb &&
                c.PortraitView.Background == TSidebarBackground::Normal;
       }},
      {"[Portrait View]\nBackground=honeycomb", [](auto& c) {
         return c.PortraitView.Background == TSidebarBackground::Normal;
       }},
      {"[Album View]\nWidth=Narrow", [](auto& c) { return c.AlbumView.Width == TSidebarWidth::Narrow; }},
      {"[Album View]\nWidth=normal", [](auto& c) { return c.AlbumView.Width == TSidebarWidth::Narrow; }},
      {"[Album View]\nWidth=Normal", [](auto& c) { return c.AlbumView.Width == TSidebarWidth::Normal; }},
      {"[Appearance]\nButtonCaptions=TRUE", [](auto& c) { return c.ButtonCaptions; }},
      {"[Appearance]\nButtonCaptions=-2.5", [](auto& c) { return c.ButtonCaptions; }},
      {"[WiFi]\nScanWiFi=false", [](auto& c) { return !c.ScanWiFi; }},
      {"[WiFi]\nScanWiFi=0.0", [](auto& c) { return !c.ScanWiFi; }},
      {"[Virtual Keyboard]\nProgram=", [](auto& c) { return c.Program == "tabtip.exe"; }},
      {"[Virtual Keyboard]\nProgram=osk.exe\nBuiltIn=false", [](auto& c) {
         return c.Program == "osk.exe" && c.BuiltIn == "false";
       }},
      {"[Actions]\nProgrammRun=OnDblClick", [](auto& c) { return c.ProgrammRun == "OnDblClick"; }},
  };
  // Every case must report a complete reading, so these fallbacks are not conversion failures.
  for (const Case& c : cases) {
    SettingsReadResult result;
    const SettingsCache cache = ReadWith(c.text, &result);
    EXPECT_TRUE(result.Complete()) << c.text;
    EXPECT_TRUE(c.holds(cache)) << c.text;
  }
}

// ParseInteger takes decimal, "0x"/"0X" and "$" hexadecimal. Decimal text must fit in int, so
// 2147483648 fails. Hexadecimal may use all 32 bits and wraps, so $FFFFFFFF gives -1, while
// 0x100000000 needs 33 bits and fails.
TEST_F(SettingsTest, IntegersTakeHexadecimalAndFallBackOnNonsense) {
  const SettingsCache cache = ReadWith(
      "[WiFi]\nInterval=0x0A\n"
      "[Appearance]\nItemIconSize=12px\nSidebarIconSize=$20\n"
      "[Album View]\nKeyboardLeft=-15\nKeyboardTop=\n");
  // Interval=0x0A reads as 10, and the timer helper turns it into 10 × 1000 = 10000 ms.
  EXPECT_EQ(cache.Interval, 10);
  EXPECT_EQ(WiFiTimerIntervalMs(cache.Interval), 10000);
  // A value that cannot be parsed, such as "12px", keeps the default 64. "$20" is hexadecimal 32,
  // and an empty KeyboardTop gives 0 without failing the reading.
  EXPECT_EQ(cache.ItemIconSize, 64);
  EXPECT_EQ(cache.SidebarIconSize, 32);
  EXPECT_EQ(cache.AlbumView.KeyboardLeft, -15);
  EXPECT_EQ(cache.AlbumView.KeyboardTop, 0);

  const std::pair<const char*, std::optional<int>> cases[] = {
      {"10", 10},           {"+7", 7},           {"-7", -7},
      {"0X1f", 31},         {"$ff", 255},        {"$FFFFFFFF", -1},
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", std::nullopt},
      {"0x100000000", std::nullopt}, {"0x", std::nullopt}, {"$", std::nullopt},
      {"", std::nullopt},   {"1 2", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInteger(text), value) << text;
  // The millisecond conversion saturates: 5000000 × 1000 is above INT_MAX, so the result is
  // clamped to INT_MAX, and negative intervals give 0.
  EXPECT_EQ(WiFiTimerIntervalMs(5000000), INT_MAX);
  EXPECT_EQ(WiFiTimerIntervalMs(-1), 0);
}

// Colours are read from "cl" names in any case or from any integer form ParseInteger takes. The
// numbers keep red in the low byte: $000080FF has low byte FF for red and 80 for green, giving
// Rgb(255, 128, 0). -16777201 is the same 32 bits as 0xFF00000F.
TEST_F(SettingsTest, ColoursReadByNameOrNumberAndWriteBack) {
  const std::pair<const char*, std::optional<ui::Color>> reads[] = {
      {"clWhite", 0xFFFFFF},      {"CLRED", ui::Rgb(255, 0, 0)}, {"clNavy", 0x800000},
      {"clBtnFace", 0xFF00000F},  {"clNone", 0x1FFFFFFF},        {"$000080FF", ui::Rgb(255, 128, 0)},
      {"255", 0x0000FF},          {"-16777201", 0xFF00000F},     {"0x10", 0x10},
      {"white", std::nullopt},    {"", std::nullopt},            {"$1FFFFFFFF", std::nullopt},
  };
  for (const auto& [text, color] : reads) EXPECT_EQ(ParseColor(text), color) << text;

  // FormatColor writes a name when the value has one, and otherwise "$" plus eight hex digits.
  // Rgb(1, 2, 3) becomes $00030201. Each written text must parse back to the same colour.
  const std::pair<ui::Color, const char*> writes[] = {
      {0xFFFFFF, "clWhite"}, {0x000000, "clBlack"}, {0xFF00000F, "clBtnFace"},
      {ui::Rgb(1, 2, 3), "$00030201"}, {ui::Rgb(255, 128, 0), "$000080FF"},
  };
  for (const auto& [color, text] : writes) {
    EXPECT_EQ(FormatColor(color), text);
    EXPECT_EQ(ParseColor(text), color);
  }
}

// The same file is read three times with one bad value placed at a different point. Keys read
// before the failing key keep their file values. The failing key and everything after it keep
// their defaults, and failedKey names the section and key where the reading stopped.
TEST_F(SettingsTest, AConversionFailureStopsTheReadingWhereItHappened) {
  struct Case {
    const char* sidebarFont;
    const char* appearance;
    const char* wifi;
    SettingsKey failed;
    std::function<void(const SettingsCache&)> check;
  };
  const Case cases[] = {
      {"Color=white\n", "", "", {"Sidebar Font", "Color"},
       [](const SettingsCache& c) {
         EXPECT_EQ(c.SidebarFont.Color, ui::colors::White);
         EXPECT_EQ(c.ItemFont.Name, "Calibri");
         EXPECT_FALSE(c.BigTopPanel);
       }},
      {"", "ButtonCaptions=yes\n", "", {"Appearance", "ButtonCaptions"},
       [](const SettingsCache& c) {
         EXPECT_EQ(c.ItemFont.Name, "Tahoma");
         EXPECT_TRUE(c.BigTopPanel);
         EXPECT_EQ(c.ItemIconSize, 64);
         EXPECT_EQ(c.AlbumView.Background, TSidebarBackground::Normal);
       }},
      {"", "", "ScanWiFi=\n", {"WiFi", "ScanWiFi"},
       [](const SettingsCache& c) {
         EXPECT_EQ(c.AlbumView.Background, TSidebarBackground::Honeycomb);
         EXPECT_TRUE(c.ScanWiFi);
         EXPECT_EQ(c.Interval, 3);
         EXPECT_EQ(c.Gestures.RightUp, "");
       }},
  };
  for (const Case& c : cases) {
    // The keys from ProgrammRun to Sidebar Font Size come before every failing point, so the
    // checks below hold in all three cases.
    const std::string text = std::string("[Actions]\nProgrammRun=OnDblClick\nHotkeys=True\n") +
                             "[Sidebar Font]\nName=Arial\nSize=20\n" + c.sidebarFont +
                             "[Item Font]\nName=Tahoma\n" +
                             "[Appearance]\nBigTopPanel=True\n" + c.appearance +
                             "ItemIconSize=32\n" + "[Album View]\nBackground=Honeycomb\n" +
                             "[WiFi]\n" + c.wifi + "Interval=9\n" +
                             "[Gestures]\nRightUp=calc.exe\n";
    SCOPED_TRACE(text);
    SettingsReadResult result;
    const SettingsCache cache = ReadWith(text, &result);
    EXPECT_EQ(result.failedKey, c.failed);
    EXPECT_EQ(cache.ProgrammRun, "OnDblClick");
    EXPECT_EQ(cache.Hotkeys, true);
    EXPECT_EQ(cache.SidebarFont.Name, "Arial");
    EXPECT_EQ(cache.SidebarFont.Size, 20);
    c.check(cache);
  }
}

// The clock and keyboard writers use width against height: wider writes Album View, taller writes
// Portrait View. A square screen writes nothing and leaves the cache untouched, yet both writers
// still return true.
TEST_F(SettingsTest, WindowPositionWritersFollowTheOrientation) {
  struct Case {
    int width, height;
    const char* section;  // nullptr: nothing written
  };
  for (const Case& c : {Case{1024, 600, "Album View"}, Case{600, 1024, "Portrait View"},
                        Case{800, 800, nullptr}}) {
    MemoryFileSystem disk;
    Settings settings(disk, codePage, kFolder);
    EXPECT_TRUE(settings.WriteClockAppletPosition(10, 20, c.width, c.height));
    EXPECT_TRUE(settings.WriteKeyboardBounds(1, 2, 300, 200, c.width, c.height));
    if (!c.section) {
      EXPECT_TRUE(disk.files.empty());
      EXPECT_EQ(settings.Cache(), SettingsCache{});
      continue;
    }
    // A second Settings reading the same disk must rebuild exactly the cache the writer holds,
    // which shows the writers kept cache and file in step.
    Settings again(disk, codePage, kFolder);
    ASSERT_TRUE(again.ReadAtStartup().Complete());
    EXPECT_EQ(again.Cache(), settings.Cache());
    const OrientationSettings& view =
        c.height < c.width ? again.Cache().AlbumView : again.Cache().PortraitView;
    EXPECT_EQ(view, (OrientationSettings{10, 20, 1, 2, 200, 300}));
    EXPECT_EQ(IniFile::ReadValue(disk, codePage, kIni, c.section, "KeyboardWidth"), "300");
  }
}

// Sidebar background and width use a different rule from the position writers: only a
// wider-than-tall screen writes Album View. A square 800×800 screen goes to Portrait View, and
// SidebarStyleView picks the same view when the style is read back.
TEST_F(SettingsTest, SidebarStyleWritersTakePortraitViewUnlessLandscape) {
  struct Case {
    int width, height;
    const char* section;
  };
  for (const Case& c : {Case{1024, 600, "Album View"}, Case{600, 1024, "Portrait View"},
                        Case{800, 800, "Portrait View"}}) {
    MemoryFileSystem disk;
    Settings settings(disk, codePage, kFolder);
    ASSERT_TRUE(settings.WriteSidebarBackground(TSidebarBackground::Honeycomb, c.width, c.height));
    ASSERT_TRUE(settings.WriteSidebarWidth(TSidebarWidth::Narrow, c.width, c.height));
    EXPECT_EQ(SidebarStyleView(settings.Cache(), c.width, c.height).Background,
              TSidebarBackground::Honeycomb);
    const IniFile file = IniFile::LoadOrEmpty(disk, codePage, kIni);
    // Only the one chosen section is created, so a style write never touches the other
    // orientation.
    EXPECT_EQ(file.Sections(), std::vector<std::string>{c.section});
    EXPECT_EQ(file.Find(c.section, "Background"), "Honeycomb");
    EXPECT_EQ(file.Find(c.section, "Width"), "Narrow");
  }
}

// This round trip uses the real disk, so it checks the bytes as encoded, not only the in-memory
// map. Each writer's result is collected first so that one failure does not hide the others.
TEST_F(SettingsTest, WrittenSettingsReadBackAtTheNextStart) {
  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  Settings settings(disk, codePage, folder.Path());
  const bool written[] = {
      settings.WriteProgrammRun("OnDblClick"),
      settings.WriteHotkeys(true),
      settings.WriteWallpaper("C:\\Обои\\пляж 😀.jpg"),
      settings.WriteTopPanelColor(TTopPanelColorType::BLACK),
      settings.WriteBigTopPanel(true),
      settings.WriteButtonCaptions(true),
      settings.WriteItemIconSize(96),
      settings.WriteSidebarIconSize(32),
      settings.WriteSidebarFont({"Segoe UI", 14, ui::Rgb(1, 2, 3)}),
      settings.WriteItemFont({"Tahoma", 10, ui::colors::Red}),
      settings.WriteKeyboardProgram(" C:\\osk.exe "),
      settings.WriteBuiltIn(false),
      settings.WriteScanWiFi(false),
      settings.WriteInterval(7),
      settings.WriteGesture(TGesture::LeftDown, "\"quoted\".exe"),
      settings.WriteSidebarBackground(TSidebarBackground::Honeycomb, 1024, 600),
      settings.WriteClockAppletPosition(5, 6, 600, 1024),
  };
  for (const bool ok : written) EXPECT_TRUE(ok);

  Settings next(disk, codePage, folder.Path());
  ASSERT_TRUE(next.ReadAtStartup().Complete());
  EXPECT_EQ(next.Cache(), settings.Cache());
  EXPECT_EQ(next.Cache().Wallpaper, "C:\\Обои\\пляж 😀.jpg");
  // The emoji cannot be stored in Windows-1251, so the whole file is written as UTF-8 starting
  // with its byte-order mark.
  EXPECT_TRUE(disk.ReadFile(settings.Path())->starts_with("\xEF\xBB\xBF"))
      << "a character outside the code page turns the file into UTF-8";
}

// Entries come back in file order (2, 1, 3), not sorted by key. A write replaces the whole section
// and numbers the entries from 1, and other sections such as WiFi are kept.
TEST_F(SettingsTest, TheStartupListIsReadInFileOrderAndRewrittenWhole) {
  files.files[kIni] = "[RunOnStartup]\r\n2=b.exe\r\n1=a.exe\r\n3=c.exe\r\n[WiFi]\r\nInterval=4\r\n";
  Settings settings(files, codePage, kFolder);
  EXPECT_EQ(settings.ReadRunOnStartup(),
            (std::vector<IniEntry>{{"2", "b.exe"}, {"1", "a.exe"}, {"3", "c.exe"}}));
  ASSERT_TRUE(settings.WriteRunOnStartup({"C:\\Program Files\\x.exe", "notes.txt"}));
  EXPECT_EQ(settings.ReadRunOnStartup(),
            (std::vector<IniEntry>{{"1", "C:\\Program Files\\x.exe"}, {"2", "notes.txt"}}));
  EXPECT_EQ(IniFile::ReadValue(files, codePage, kIni, "WiFi", "Interval"), "4");
  // An entry containing a line break is refused without writing, so the two entries written before
  // are still there.
  EXPECT_FALSE(settings.WriteRunOnStartup({"bad\nline"}));
  EXPECT_EQ(settings.ReadRunOnStartup().size(), 2u) << "a refused list leaves the old one";
}

// refuseWrites makes every file write fail. The writer returns false and the stored bytes stay the
// same, but the cache already holds the new value.
TEST_F(SettingsTest, AFailedWriteIsReportedAndLeavesTheFile) {
  files.files[kIni] = "[Appearance]\r\nBigTopPanel=False\r\n";
  Settings settings(files, codePage, kFolder);
  files.refuseWrites = true;
  EXPECT_FALSE(settings.WriteBigTopPanel(true));
  EXPECT_FALSE(settings.WriteRunOnStartup({"a.exe"}));
  EXPECT_EQ(files.files[kIni], "[Appearance]\r\nBigTopPanel=False\r\n");
  EXPECT_TRUE(settings.Cache().BigTopPanel) << "the running program keeps the choice";

  files.refuseWrites = false;
  // An unreadable file also makes a writer fail. The existing file is read before it is rewritten,
  // so nothing is written when that read fails.
  files.unreadable.insert(kIni);
  EXPECT_FALSE(settings.WriteOnClose("Shutdown"));
  EXPECT_EQ(files.files[kIni], "[Appearance]\r\nBigTopPanel=False\r\n");
}

// The file is changed after the startup reading. The dialog values must show the new text, in raw
// form for Hotkeys and ScanWiFi and parsed for Interval. Reading ProgrammRun for the dialog also
// updates the cache.
TEST_F(SettingsTest, TheSettingsDialogReadsTheFileAsItIsNow) {
  Settings settings(files, codePage, kFolder);
  ASSERT_TRUE(settings.ReadAtStartup().Complete());
  files.files[kIni] = *codePage.FromUtf8(
      "[Actions]\nProgrammRun=OnDblClick\nOnClose=Shutdown\nHotkeys=true\n"
      "[WiFi]\nScanWiFi=1\nInterval=0x10\n[System]\nShell=Tessaro\n"
      "[Gestures]\nUpLeft=Проводник.exe\n[RunOnStartup]\n1=a.exe\n");
  const SettingsDialogValues values = settings.ReadForSettingsDialog();
  EXPECT_EQ(values.ProgrammRun, "OnDblClick");
  EXPECT_EQ(settings.Cache().ProgrammRun, "OnDblClick");
  EXPECT_EQ(values.OnClose, "Shutdown");
  EXPECT_EQ(values.Hotkeys, "true");
  EXPECT_EQ(values.BuiltIn, "True");
  EXPECT_EQ(values.ScanWiFi, "1");
  EXPECT_EQ(values.Interval, 16);
  EXPECT_EQ(values.Shell, "Tessaro");
  EXPECT_EQ(values.Gestures.UpLeft, "Проводник.exe");
  EXPECT_EQ(values.RunOnStartup, (std::vector<IniEntry>{{"1", "a.exe"}}));
  EXPECT_EQ(settings.ReadOnClose(), "Shutdown");
}

// After parsing, values are clamped into fixed ranges: icon sizes to at least 16 and at most 256,
// font sizes to 6–72, and the Wi-Fi interval to 1–3600. The file keeps the text that was typed.
TEST_F(SettingsTest, SizesAndIntervalsBeyondWhatTheScreenShowsAreClampedAndTheFileKeepsThem) {
  struct Case {
    const char* text;
    std::function<int(const SettingsCache&)> value;
    int expected;
  };
  const Case cases[] = {
      {"[Appearance]\nItemIconSize=4000\n", [](const SettingsCache& c) { return c.ItemIconSize; }, 256},
      {"[Appearance]\nItemIconSize=1\n", [](const SettingsCache& c) { return c.ItemIconSize; }, 16},
      {"[Appearance]\nSidebarIconSize=-48\n", [](const SettingsCache& c) { return c.SidebarIconSize; }, 16},
      {"[Appearance]\nSidebarIconSize=96\n", [](const SettingsCache& c) { return c.SidebarIconSize; }, 96},
      {"[Sidebar Font]\nSize=1000\n", [](const SettingsCache& c) { return c.SidebarFont.Size; }, 72},
      {"[Item Font]\nSize=0\n", [](const SettingsCache& c) { return c.ItemFont.Size; }, 6},
      {"[Item Font]\nSize=14\n", [](const SettingsCache& c) { return c.ItemFont.Size; }, 14},
      {"[WiFi]\nInterval=0\n", [](const SettingsCache& c) { return c.Interval; }, 1},
      {"[WiFi]\nInterval=2000000000\n", [](const SettingsCache& c) { return c.Interval; }, 3600},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value(ReadWith(c.text)), c.expected) << c.text;
    EXPECT_EQ(files.files[kIni], c.text) << "reading changes nothing in the file";
  }
}

// Writers store the value as given in the file and clamp only the cached copy, so 4000 becomes 256
// in memory and stays "4000" on disk.
TEST_F(SettingsTest, WritersKeepTheCacheWithinRangeAndTheFileAsTyped) {
  Settings settings(files, codePage, kFolder);
  ASSERT_TRUE(settings.WriteItemIconSize(4000));
  ASSERT_TRUE(settings.WriteItemFont({"Arial", 1000, ui::colors::White}));
  EXPECT_EQ(settings.Cache().ItemIconSize, 256);
  EXPECT_EQ(settings.Cache().ItemFont.Size, 72);
  EXPECT_EQ(IniFile::ReadValue(files, codePage, kIni, "Appearance", "ItemIconSize"), "4000");
  EXPECT_EQ(IniFile::ReadValue(files, codePage, kIni, "Item Font", "Size"), "1000");
}

// A file longer than kMaxFileBytes counts as unreadable. The reading is still complete but uses
// only defaults, so BigTopPanel=True at the top is ignored. Writers then refuse, log "Not saved"
// and make no write at all.
TEST_F(SettingsTest, AFileBeyondTheLimitGivesDefaultsAndNoWriteLooksSaved) {
  files.files[kIni] = "[Appearance]\r\nBigTopPanel=True\r\n" + std::string(IniFile::kMaxFileBytes, ';');
  const std::string before = files.files[kIni];
  Settings settings(files, codePage, kFolder);
  platform::Log::Clear();
  const SettingsReadResult result = settings.ReadAtStartup();
  EXPECT_TRUE(result.fileUnreadable);
  EXPECT_TRUE(result.Complete());
  EXPECT_FALSE(settings.Cache().BigTopPanel);
  EXPECT_FALSE(settings.WriteBigTopPanel(true)) << "the writer says the change was not saved";
  EXPECT_TRUE(platform::Log::Contains("Not saved"));
  EXPECT_EQ(files.writes, 0);
  EXPECT_EQ(files.files[kIni], before);
}

// A read-only file is not replaced, so the writer reports failure while the cache keeps the
// change.
TEST_F(SettingsTest, AReadOnlyFileIsNotReplacedAndTheWriteSaysSo) {
  files.files[kIni] = "[Appearance]\r\nBigTopPanel=False\r\n";
  files.readOnly.insert(kIni);
  Settings settings(files, codePage, kFolder);
  ASSERT_TRUE(settings.ReadAtStartup().Complete());
  EXPECT_FALSE(settings.WriteBigTopPanel(true));
  EXPECT_TRUE(settings.Cache().BigTopPanel) << "the change stays in memory";
  EXPECT_EQ(files.files[kIni], "[Appearance]\r\nBigTopPanel=False\r\n");
}

}  // namespace
}  // namespace app
