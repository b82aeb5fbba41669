#pragma once
// Tessaro.ini: every setting with its default and value rule, the cache read once at start-up,
// the reads made at the moment of use, and the writers that change the cache and the file
// together (each write reaches the file at once).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/IniFile.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileSystem.h"
#include "ui/Color.h"

namespace app {

inline constexpr std::string_view kSettingsFileName = "Tessaro.ini";

enum class TTopPanelColorType { SEMITRANSPARENT, BLACK, GRADIENT };
enum class TSidebarBackground { Normal, Honeycomb };
enum class TSidebarWidth { Normal, Narrow };

struct FontSetting {
  std::string Name = "Calibri";
  int Size = 12;
  ui::Color Color = ui::colors::White;

  bool operator==(const FontSetting&) const = default;
};

// Section `Album View` (landscape) or `Portrait View` (portrait).
struct OrientationSettings {
  int ClockAppletLeft = 0;
  int ClockAppletTop = 0;
  int KeyboardLeft = 0;
  int KeyboardTop = 0;
  int KeyboardHeight = 251;
  int KeyboardWidth = 566;
  TSidebarBackground Background = TSidebarBackground::Normal;
  TSidebarWidth Width = TSidebarWidth::Normal;

  bool operator==(const OrientationSettings&) const = default;
};

enum class TGesture { RightUp, LeftUp, DownRight, DownLeft, UpRight, UpLeft, RightDown, LeftDown };

// Section `Gestures`: the program each gesture starts, empty for none.
struct GestureSettings {
  std::string RightUp, LeftUp, DownRight, DownLeft, UpRight, UpLeft, RightDown, LeftDown;

  std::string& operator[](TGesture gesture);
  const std::string& operator[](TGesture gesture) const;
  bool operator==(const GestureSettings&) const = default;
};

// What start-up reads, already interpreted by the rules of each key.
struct SettingsCache {
  std::string Wallpaper;                  // Appearance; empty: the green wallpaper
  std::string ProgrammRun = "OnClick";    // Actions; compared where launching happens
  std::string Program = "tabtip.exe";     // Virtual Keyboard; an empty value reads as the default
  std::string BuiltIn = "True";           // Virtual Keyboard; compared where the keyboard opens
  // Actions: true for "True", false for "False"; nothing for any other word, which leaves the
  // hot-key poll timer as the window was built.
  std::optional<bool> Hotkeys = false;
  FontSetting SidebarFont;                // section `Sidebar Font`
  FontSetting ItemFont;                   // section `Item Font`
  bool BigTopPanel = false;               // Appearance; only "True" makes it big
  TTopPanelColorType TopPanelColor = TTopPanelColorType::GRADIENT;
  bool ButtonCaptions = false;
  int ItemIconSize = 64;
  int SidebarIconSize = 48;
  OrientationSettings AlbumView;
  OrientationSettings PortraitView;
  bool ScanWiFi = true;                   // WiFi
  int Interval = 3;                       // WiFi, seconds
  GestureSettings Gestures;

  bool operator==(const SettingsCache&) const = default;
};

struct SettingsKey {
  std::string_view section;
  std::string_view key;

  bool operator==(const SettingsKey&) const = default;
};

struct SettingsReadResult {
  // The key whose value could not be converted. Reading stopped there: that key and every key
  // after it kept the default. The start-up steps after the reading still run.
  std::optional<SettingsKey> failedKey;
  // The file exists but was refused (beyond IniFile::kMaxFileBytes) or could not be read:
  // every setting has its default.
  bool fileUnreadable = false;

  bool Complete() const { return !failedKey; }
};

// What the settings dialog shows when it opens, read from the file there and then.
struct SettingsDialogValues {
  std::string ProgrammRun;  // exact words: the dialog ticks its boxes only for exact matches
  std::string OnClose;
  std::string Hotkeys;
  std::string BuiltIn;
  std::string ScanWiFi;
  int Interval = 3;
  std::string Shell;
  GestureSettings Gestures;
  std::vector<IniEntry> RunOnStartup;
};

// Value rules, shared with everything that converts a stored word.
// Integer: decimal, or hexadecimal after "0x", "0X" or "$", optionally signed, 32 bits.
std::optional<int> ParseInteger(std::string_view text);
// "True" or "False" in any letter case, or a decimal number (0 is false, any other true).
std::optional<bool> ParseBoolean(std::string_view text);
// A colour name (any letter case) or an integer as above.
std::optional<ui::Color> ParseColor(std::string_view text);
// The colour's name when it has one, else "$" and eight hexadecimal digits (00BBGGRR).
std::string FormatColor(ui::Color color);
std::string_view TopPanelColorName(TTopPanelColorType type);

// Orientation rules. Window-position writers: landscape → `Album View`, portrait →
// `Portrait View`, a square screen → nothing. Sidebar-style: `Album View` only when landscape.
std::optional<std::string_view> WindowPositionSection(int screenWidth, int screenHeight);
std::string_view SidebarStyleSection(int screenWidth, int screenHeight);
// The cached section that the sidebar-style rule picks.
const OrientationSettings& SidebarStyleView(const SettingsCache& cache, int screenWidth,
                                            int screenHeight);

// The network timer's interval in milliseconds for `Interval` seconds, kept within what a
// timer takes (a negative value stops polling rather than wrapping round).
int WiFiTimerIntervalMs(int seconds);

// What the screen can show. Sizes and intervals outside are taken as the nearest end when read
// (the file keeps what the user wrote): an icon of 4000 pixels or a font of 1000 points would
// only cost memory.
struct SettingRange {
  int least;
  int most;
  int Clamp(int value) const { return value < least ? least : value > most ? most : value; }
};
inline constexpr SettingRange kIconSizeRange{16, 256};   // ItemIconSize, SidebarIconSize (pixels)
inline constexpr SettingRange kFontSizeRange{6, 72};     // Size of the two fonts (points)
inline constexpr SettingRange kIntervalRange{1, 3600};   // Interval of WiFi (seconds)

// Reads the keys of start-up in their fixed order into `cache` (from the defaults).
SettingsReadResult ReadStartupSettings(const IniFile& file, SettingsCache& cache);

class Settings {
 public:
  Settings(platform::FileSystem& files, platform::AnsiCodePage& codePage,
           std::string programFolder);

  const std::string& Path() const { return path_; }
  const SettingsCache& Cache() const { return cache_; }

  // Start-up: the whole file read once; a missing or unreadable file leaves every default.
  SettingsReadResult ReadAtStartup();

  // Read afresh at the moment of use.
  std::string ReadOnClose() const;
  std::string ReadWallpaper() const;
  std::vector<IniEntry> ReadRunOnStartup() const;
  // Also refreshes `ProgrammRun` in the cache, as opening the dialog does.
  SettingsDialogValues ReadForSettingsDialog();

  // Writers. Each updates the cache first, then writes the file at once. False when the file
  // could not be written: the file stays as it was, the cache keeps the new value. Sizes and
  // the interval go into the cache within their range (as when read), into the file as given.
  bool WriteProgrammRun(std::string_view word);
  bool WriteOnClose(std::string_view word);  // read at every use, so not cached
  bool WriteHotkeys(bool on);
  bool WriteWallpaper(std::string_view path);
  bool WriteTopPanelColor(TTopPanelColorType type);
  bool WriteBigTopPanel(bool big);
  bool WriteButtonCaptions(bool captions);
  bool WriteItemIconSize(int size);
  bool WriteSidebarIconSize(int size);
  bool WriteSidebarFont(const FontSetting& font);  // the three keys in one write
  bool WriteItemFont(const FontSetting& font);
  bool WriteKeyboardProgram(std::string_view program);
  bool WriteBuiltIn(bool builtIn);
  bool WriteScanWiFi(bool scan);
  bool WriteInterval(int seconds);
  bool WriteGesture(TGesture gesture, std::string_view program);
  bool WriteShell(std::string_view shell);  // read by the dialog from the file, so not cached
  // Window positions: nothing written and the cache unchanged on a square screen (true then).
  bool WriteClockAppletPosition(int left, int top, int screenWidth, int screenHeight);
  bool WriteKeyboardBounds(int left, int top, int width, int height, int screenWidth,
                           int screenHeight);
  // Sidebar style: `Album View` when landscape, else `Portrait View`.
  bool WriteSidebarBackground(TSidebarBackground background, int screenWidth, int screenHeight);
  bool WriteSidebarWidth(TSidebarWidth width, int screenWidth, int screenHeight);
  // Section `ClockApplet`, written before the computer is suspended; nothing reads it.
  bool WriteSuspendClockPosition(int left, int top);
  // The start-up list as keys "1" … "n" in one write. The section is emptied first, so a
  // program taken off the list no longer starts.
  bool WriteRunOnStartup(const std::vector<std::string>& programs);

 private:
  struct Assignment {
    std::string_view section;
    std::string_view key;
    std::string value;
  };
  bool Write(std::initializer_list<Assignment> assignments);
  OrientationSettings& ViewOf(std::string_view section);

  platform::FileSystem& files_;
  platform::AnsiCodePage& codePage_;
  std::string path_;
  SettingsCache cache_;
};

}  // namespace app
