/*
 * Turns the text of Tessaro.ini into typed settings and writes them back. The value rules
 * (integers, booleans, colours) are shared by the start-up read and by anything else that converts
 * a stored word. ReadAtStartup loads the file once and hands it to ReadStartupSettings, which
 * resets the cache to its defaults and then reads the keys in a fixed order; the first boolean or
 * colour that will not convert stops the read. The Write* methods update cache_ first and then
 * pass their key/value triples to the private Write, which applies them through IniFile::Update.
 * The gesture table ties each TGesture to its ini key and its GestureSettings field, and the
 * reads, the writes and operator[] all use it.
 */
#include "app/Settings.h"

#include <array>
#include <cstdint>
#include <limits>

#include "platform/Log.h"

namespace app {

namespace {

// Section and key names used by both the readers and the writers, so both always spell them the
// same way.
constexpr std::string_view kActions = "Actions";
constexpr std::string_view kAppearance = "Appearance";
constexpr std::string_view kSidebarFont = "Sidebar Font";
constexpr std::string_view kItemFont = "Item Font";
constexpr std::string_view kVirtualKeyboard = "Virtual Keyboard";
constexpr std::string_view kWiFi = "WiFi";
constexpr std::string_view kGestures = "Gestures";
constexpr std::string_view kAlbumView = "Album View";
constexpr std::string_view kPortraitView = "Portrait View";
constexpr std::string_view kSystem = "System";
constexpr std::string_view kRunOnStartup = "RunOnStartup";
constexpr std::string_view kClockApplet = "ClockApplet";

// The words compared exactly, letter case included, by HotkeysWord and BigTopPanel, and the words
// every boolean writer stores; ParseBoolean alone ignores letter case.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

std::string_view BoolWord(bool value) { return value ? kTrue : kFalse; }

// One row per gesture: the enum value, its ini key and a pointer to the matching GestureSettings
// member.
struct GestureKey {
  TGesture gesture;
  std::string_view key;
  std::string GestureSettings::*field;
};

// KeyOf indexes this array by the enum's integer value, so the rows must stay in the declaration
// order of TGesture: DownRight is 2 and finds row 2. Reordering either one sends gestures to the
// wrong key and field.
constexpr std::array<GestureKey, 8> kGestureKeys = {{
    {TGesture::RightUp, "RightUp", &GestureSettings::RightUp},
    {TGesture::LeftUp, "LeftUp", &GestureSettings::LeftUp},
    {TGesture::DownRight, "DownRight", &GestureSettings::DownRight},
    {TGesture::DownLeft, "DownLeft", &GestureSettings::DownLeft},
    {TGesture::UpRight, "UpRight", &GestureSettings::UpRight},
    {TGesture::UpLeft, "UpLeft", &GestureSettings::UpLeft},
    {TGesture::RightDown, "RightDown", &GestureSettings::RightDown},
    {TGesture::LeftDown, "LeftDown", &GestureSettings::LeftDown},
}};

const GestureKey& KeyOf(TGesture gesture) {
  return kGestureKeys[static_cast<std::size_t>(gesture)];
}

// The form library's colour names: the sixteen standard colours, its four extra ones, the
// system colours (top byte 0xFF, resolved by the host) and clNone and clDefault.
struct NamedColor {
  std::string_view name;
  ui::Color value;
};

// Sets the top byte and puts the index in the low bits: System(15) gives 0xFF00000F.
constexpr ui::Color System(int index) { return 0xFF000000u | static_cast<ui::Color>(index); }

// ParseColor takes the first row whose name matches and FormatColor the first row whose value
// matches. Plain colours are in the 00BBGGRR order given in the header, so clRed keeps its 0xFF in
// the low byte.
constexpr std::array<NamedColor, 52> kColorNames = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", System(0)},
    {"clBackground", System(1)},
    {"clActiveCaption", System(2)},
    {"clInactiveCaption", System(3)},
    {"clMenu", System(4)},
    {"clWindow", System(5)},
    {"clWindowFrame", System(6)},
    {"clMenuText", System(7)},
    {"clWindowText", System(8)},
    {"clCaptionText", System(9)},
    {"clActiveBorder", System(10)},
    {"clInactiveBorder", System(11)},
    {"clAppWorkSpace", System(12)},
    {"clHighlight", System(13)},
    {"clHighlightText", System(14)},
    {"clBtnFace", System(15)},
    {"clBtnShadow", System(16)},
    {"clGrayText", System(17)},
    {"clBtnText", System(18)},
    {"clInactiveCaptionText", System(19)},
    {"clBtnHighlight", System(20)},
    {"cl3DDkShadow", System(21)},
    {"cl3DLight", System(22)},
    {"clInfoText", System(23)},
    {"clInfoBk", System(24)},
    {"clHotLight", System(26)},
    {"clGradientActiveCaption", System(27)},
    {"clGradientInactiveCaption", System(28)},
    {"clMenuHighlight", System(29)},
    {"clMenuBar", System(30)},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

// Folds only ASCII capitals, so any other byte must match exactly and the result does not depend
// on the locale.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// Returns -1 for any character that is not a hexadecimal digit, and callers reject the text on
// that.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [sign] digits [. digits] [e [sign] digits], at least one digit before the exponent.
bool IsDecimalNumber(std::string_view s, bool& nonZero) {
  // Digits after the point count too: ".5" is accepted, "." is not, and "1." is accepted.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  nonZero = false;
  auto mantissa = [&] {
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      digits = true;
      // Exponent digits never set nonZero, so "0e5" converts to false while "0.5" converts to
      // true.
      nonZero = nonZero || s[i] != '0';
    }
  };
  mantissa();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa();
  }
  // There must be at least one mantissa digit before an exponent is looked at, so "e5" fails.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t exponent = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    // An exponent marker with no digits after it, as in "1e" or "1e+", fails.
    if (i == exponent) return false;
  }
  // Any trailing character, a space included, rejects the whole text.
  return i == s.size();
}

std::string_view OrientationSection(bool album) { return album ? kAlbumView : kPortraitView; }

// Only the exact words convert; "true" gives no value.
std::optional<bool> HotkeysWord(std::string_view word) {
  if (word == kTrue) return true;
  if (word == kFalse) return false;
  return std::nullopt;
}

}  // namespace

// Reaches the field through the member pointer in the gesture table.
std::string& GestureSettings::operator[](TGesture gesture) { return this->*KeyOf(gesture).field; }

const std::string& GestureSettings::operator[](TGesture gesture) const {
  return this->*KeyOf(gesture).field;
}

// The sign is read before any hexadecimal prefix, so "-$10" gives -16 and "$-10" fails.
// Surrounding spaces are never skipped.
std::optional<int> ParseInteger(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  std::uint64_t value = 0;
  if (s.starts_with('$') || s.starts_with("0x") || s.starts_with("0X")) {
    s.remove_prefix(s.front() == '$' ? 1 : 2);
    // A prefix with no digits after it, such as "0x", fails.
    if (s.empty()) return std::nullopt;
    for (const char c : s) {
      const int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
      // Checked after every digit, so the value cannot grow past 32 bits. Leading zeros never trip
      // it: "$000000001" gives 1.
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // Eight hexadecimal digits fill the 32 bits, sign bit included ("$FFFFFFFF" is -1).
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    // Negation wraps modulo 2^32: "-$1" gives bits 0xFFFFFFFF, which is -1.
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  // Rejects "" and a lone sign.
  if (s.empty()) return std::nullopt;
  // A negative number may reach 2147483648, so "-2147483648" converts while "2147483648" fails.
  const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  for (const char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > limit) return std::nullopt;
  }
  // Negated in 64 bits, so -2147483648 is formed before it is narrowed to int.
  return negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value);
}

// Names are tried before numbers: "0.0" gives false, "2" gives true, "yes" gives no value, and
// "$1" fails because hexadecimal is no decimal number.
std::optional<bool> ParseBoolean(std::string_view text) {
  if (EqualsIgnoringCase(text, kTrue)) return true;
  if (EqualsIgnoringCase(text, kFalse)) return false;
  bool nonZero = false;
  if (IsDecimalNumber(text, nonZero)) return nonZero;
  return std::nullopt;
}

// A name wins over a number. Otherwise the 32-bit integer from ParseInteger, hexadecimal included,
// is cast to a colour.
std::optional<ui::Color> ParseColor(std::string_view text) {
  for (const NamedColor& named : kColorNames) {
    if (EqualsIgnoringCase(text, named.name)) return named.value;
  }
  if (const std::optional<int> value = ParseInteger(text)) return static_cast<ui::Color>(*value);
  return std::nullopt;
}

// A named value gives its first name in the table. Any other value becomes eight digits, highest
// nibble first: 0x123456 gives "$00123456", which ParseColor reads back through ParseInteger.
std::string FormatColor(ui::Color color) {
  for (const NamedColor& named : kColorNames) {
    if (named.value == color) return std::string(named.name);
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "$";
  for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(color >> shift) & 0xF];
  return text;
}

std::string_view TopPanelColorName(TTopPanelColorType type) {
  switch (type) {
    case TTopPanelColorType::SEMITRANSPARENT: return "SEMITRANSPARENT";
    case TTopPanelColorType::BLACK: return "BLACK";
    case TTopPanelColorType::GRADIENT: return "GRADIENT";
  }
  // Only reached for a value outside the three enumerators.
  return "GRADIENT";
}

// Landscape means height strictly less than width. 1920×1080 gives `Album View`, 1080×1920 gives
// `Portrait View`, and 1000×1000 gives nothing.
std::optional<std::string_view> WindowPositionSection(int screenWidth, int screenHeight) {
  if (screenHeight == screenWidth) return std::nullopt;
  return OrientationSection(screenHeight < screenWidth);
}

// The same test with no square case, so a square screen falls to `Portrait View`.
std::string_view SidebarStyleSection(int screenWidth, int screenHeight) {
  return OrientationSection(screenHeight < screenWidth);
}

const OrientationSettings& SidebarStyleView(const SettingsCache& cache, int screenWidth,
                                            int screenHeight) {
  return screenHeight < screenWidth ? cache.AlbumView : cache.PortraitView;
}

// Zero or less gives 0. 3 seconds gives 3000, computed in 64 bits, so 3000000 seconds (3e9 ms) is
// capped at INT_MAX instead of overflowing.
int WiFiTimerIntervalMs(int seconds) {
  if (seconds <= 0) return 0;
  const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
  return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                              : static_cast<int>(ms);
}

SettingsReadResult ReadStartupSettings(const IniFile& file, SettingsCache& cache) {
  auto text = [&](std::string_view section, std::string_view key, std::string_view fallback) {
    return file.ReadString(section, key, fallback);
  };
  // A value that is no integer gives the default, like an absent one.
  auto integer = [&](std::string_view section, std::string_view key, int fallback) {
    const std::optional<std::string> value = file.Find(section, key);
    const std::optional<int> parsed = value ? ParseInteger(*value) : std::nullopt;
    return parsed.value_or(fallback);
  };
  // Booleans and colours that cannot be converted stop the reading at their key.
  auto boolean = [&](std::string_view section, std::string_view key, bool& into) {
    const std::optional<std::string> value = file.Find(section, key);
    // An absent key counts as success and leaves `into` at its default; a failed conversion also
    // leaves `into` unchanged.
    if (!value) return true;
    const std::optional<bool> parsed = ParseBoolean(*value);
    if (parsed) into = *parsed;
    return parsed.has_value();
  };
  auto color = [&](std::string_view section, std::string_view key, ui::Color& into) {
    const std::optional<std::string> value = file.Find(section, key);
    if (!value) return true;
    const std::optional<ui::Color> parsed = ParseColor(*value);
    if (parsed) into = *parsed;
    return parsed.has_value();
  };
  // Name and Size cannot fail, so only Color can stop the read. Size is clamped: 100 gives 72.
  auto font = [&](std::string_view section, FontSetting& into) -> std::optional<SettingsKey> {
    into.Name = text(section, "Name", into.Name);
    into.Size = kFontSizeRange.Clamp(integer(section, "Size", into.Size));
    if (!color(section, "Color", into.Color)) return SettingsKey{section, "Color"};
    return std::nullopt;
  };

  const SettingsCache defaults;
  // The reset comes first, so a read that stops early leaves the later keys at their defaults, not
  // at whatever the cache held before.
  cache = defaults;

  cache.Wallpaper = text(kAppearance, "Wallpaper", defaults.Wallpaper);

  // Kept as the raw word; nothing here checks it.
  cache.ProgrammRun = text(kActions, "ProgrammRun", defaults.ProgrammRun);
  cache.Program = text(kVirtualKeyboard, "Program", defaults.Program);
  // A key present with an empty value also takes the default program, not only an absent key.
  if (cache.Program.empty()) cache.Program = defaults.Program;
  cache.BuiltIn = text(kVirtualKeyboard, "BuiltIn", defaults.BuiltIn);

  // The fallback makes an absent key read as false; any word other than the exact two gives no
  // value.
  cache.Hotkeys = HotkeysWord(text(kActions, "Hotkeys", kFalse));

  // The fonts come before the Appearance keys, so a bad font colour leaves every later key at its
  // default.
  if (auto failed = font(kSidebarFont, cache.SidebarFont)) return {failed};
  if (auto failed = font(kItemFont, cache.ItemFont)) return {failed};

  cache.BigTopPanel = text(kAppearance, "BigTopPanel", kFalse) == kTrue;
  const std::string panelColor = text(kAppearance, "TopPanelColor", "GRADIENT");
  cache.TopPanelColor = TTopPanelColorType::SEMITRANSPARENT;
  // An absent key yields GRADIENT through the fallback, but any word that matches neither BLACK
  // nor GRADIENT exactly, "gradient" included, gives SEMITRANSPARENT.
  for (const auto type : {TTopPanelColorType::BLACK, TTopPanelColorType::GRADIENT}) {
    if (panelColor == TopPanelColorName(type)) cache.TopPanelColor = type;
  }
  if (!boolean(kAppearance, "ButtonCaptions", cache.ButtonCaptions)) {
    return {SettingsKey{kAppearance, "ButtonCaptions"}};
  }
  // Out-of-range sizes take the nearest end: 4000 gives 256 and 8 gives 16.
  cache.ItemIconSize = kIconSizeRange.Clamp(integer(kAppearance, "ItemIconSize", defaults.ItemIconSize));
  cache.SidebarIconSize = kIconSizeRange.Clamp(integer(kAppearance, "SidebarIconSize", defaults.SidebarIconSize));

  // Album first, then portrait. Each fallback is the view's own field, which still holds its
  // default after the reset above.
  for (const bool album : {true, false}) {
    const std::string_view section = OrientationSection(album);
    OrientationSettings& view = album ? cache.AlbumView : cache.PortraitView;
    view.ClockAppletLeft = integer(section, "ClockAppletLeft", view.ClockAppletLeft);
    view.ClockAppletTop = integer(section, "ClockAppletTop", view.ClockAppletTop);
    view.KeyboardLeft = integer(section, "KeyboardLeft", view.KeyboardLeft);
    view.KeyboardTop = integer(section, "KeyboardTop", view.KeyboardTop);
    view.KeyboardHeight = integer(section, "KeyboardHeight", view.KeyboardHeight);
    view.KeyboardWidth = integer(section, "KeyboardWidth", view.KeyboardWidth);
    // Only the exact word "Honeycomb" picks that background.
    view.Background = text(section, "Background", "Normal") == "Honeycomb"
                          ? TSidebarBackground::Honeycomb
                          : TSidebarBackground::Normal;
    // Unlike `Background`, an unknown word here picks the narrow sidebar.
    view.Width = text(section, "Width", "Normal") == "Normal" ? TSidebarWidth::Normal
                                                              : TSidebarWidth::Narrow;
  }

  if (!boolean(kWiFi, "ScanWiFi", cache.ScanWiFi)) return {SettingsKey{kWiFi, "ScanWiFi"}};
  // "0" or a negative value gives 1, and more than 3600 gives 3600.
  cache.Interval = kIntervalRange.Clamp(integer(kWiFi, "Interval", defaults.Interval));

  // The gestures are read last, and an absent key gives an empty string (no program).
  for (const GestureKey& gesture : kGestureKeys) {
    cache.Gestures.*gesture.field = text(kGestures, gesture.key, "");
  }
  // An empty result means every key was read.
  return {};
}

// The folder is joined with the file name without a separator, so the caller's folder must end
// with one for the path to lie inside it.
Settings::Settings(platform::FileSystem& files, platform::AnsiCodePage& codePage,
                   std::string programFolder)
    : files_(files), codePage_(codePage), path_(programFolder + std::string(kSettingsFileName)) {}

SettingsReadResult Settings::ReadAtStartup() {
  const std::optional<IniFile> file = IniFile::Load(files_, codePage_, path_);
  // When Load gives no file, an empty IniFile lets every key take its default, and the result is
  // marked unreadable.
  SettingsReadResult result = ReadStartupSettings(file ? *file : IniFile{}, cache_);
  result.fileUnreadable = !file;
  if (result.failedKey) {
    platform::Log::Write("Settings: the value of " + std::string(result.failedKey->key) + " in [" +
                         std::string(result.failedKey->section) +
                         "] does not convert; it and the keys after it keep their defaults");
  }
  return result;
}

std::string Settings::ReadOnClose() const {
  return IniFile::LoadOrEmpty(files_, codePage_, path_).ReadString(kActions, "OnClose", "Close");
}

std::string Settings::ReadWallpaper() const {
  // The default comes from a fresh SettingsCache, so it always matches the start-up default.
  return IniFile::LoadOrEmpty(files_, codePage_, path_).ReadString(kAppearance, "Wallpaper", SettingsCache().Wallpaper);
}

std::vector<IniEntry> Settings::ReadRunOnStartup() const {
  return IniFile::ReadSection(files_, codePage_, path_, kRunOnStartup);
}

// The dialog's own defaults apply here. Interval is not clamped: "0" shows as 0, while a
// non-integer or an absent key shows 3.
SettingsDialogValues Settings::ReadForSettingsDialog() {
  const IniFile file = IniFile::LoadOrEmpty(files_, codePage_, path_);
  SettingsDialogValues values;
  values.ProgrammRun = file.ReadString(kActions, "ProgrammRun", "OnClick");
  values.OnClose = file.ReadString(kActions, "OnClose", "Close");
  values.Hotkeys = file.ReadString(kActions, "Hotkeys", kFalse);
  values.BuiltIn = file.ReadString(kVirtualKeyboard, "BuiltIn", kTrue);
  values.ScanWiFi = file.ReadString(kWiFi, "ScanWiFi", kTrue);
  const std::optional<std::string> interval = file.Find(kWiFi, "Interval");
  values.Interval = (interval ? ParseInteger(*interval) : std::nullopt).value_or(3);
  values.Shell = file.ReadString(kSystem, "Shell", "Explorer");
  for (const GestureKey& gesture : kGestureKeys) {
    values.Gestures.*gesture.field = file.ReadString(kGestures, gesture.key, "");
  }
  values.RunOnStartup = file.SectionEntries(kRunOnStartup);
  // The cache takes the file's current word, so a change made outside the program shows up from
  // here on.
  cache_.ProgrammRun = values.ProgrammRun;
  return values;
}

// Each assignment goes through SetValue in order. The first failure returns false from the update
// function at once, and the later assignments are not set.
bool Settings::Write(std::initializer_list<Assignment> assignments) {
  return IniFile::Update(files_, codePage_, path_, [&](IniFile& file) {
    for (const Assignment& a : assignments) {
      if (!file.SetValue(a.section, a.key, a.value)) return false;
    }
    return true;
  });
}

// Any section other than `Album View` maps to the portrait view.
OrientationSettings& Settings::ViewOf(std::string_view section) {
  return section == kAlbumView ? cache_.AlbumView : cache_.PortraitView;
}

bool Settings::WriteProgrammRun(std::string_view word) {
  cache_.ProgrammRun = word;
  return Write({{kActions, "ProgrammRun", std::string(word)}});
}

bool Settings::WriteOnClose(std::string_view word) {
  return Write({{kActions, "OnClose", std::string(word)}});
}

bool Settings::WriteHotkeys(bool on) {
  cache_.Hotkeys = on;
  return Write({{kActions, "Hotkeys", std::string(BoolWord(on))}});
}

bool Settings::WriteWallpaper(std::string_view path) {
  cache_.Wallpaper = path;
  return Write({{kAppearance, "Wallpaper", std::string(path)}});
}

bool Settings::WriteTopPanelColor(TTopPanelColorType type) {
  cache_.TopPanelColor = type;
  return Write({{kAppearance, "TopPanelColor", std::string(TopPanelColorName(type))}});
}

bool Settings::WriteBigTopPanel(bool big) {
  cache_.BigTopPanel = big;
  return Write({{kAppearance, "BigTopPanel", std::string(BoolWord(big))}});
}

bool Settings::WriteButtonCaptions(bool captions) {
  cache_.ButtonCaptions = captions;
  return Write({{kAppearance, "ButtonCaptions", std::string(BoolWord(captions))}});
}

bool Settings::WriteItemIconSize(int size) {
  // Only the cache is clamped: 300 puts 256 in the cache and "300" in the file, and the next
  // start-up clamps it again.
  cache_.ItemIconSize = kIconSizeRange.Clamp(size);
  return Write({{kAppearance, "ItemIconSize", std::to_string(size)}});
}

bool Settings::WriteSidebarIconSize(int size) {
  cache_.SidebarIconSize = kIconSizeRange.Clamp(size);
  return Write({{kAppearance, "SidebarIconSize", std::to_string(size)}});
}

bool Settings::WriteSidebarFont(const FontSetting& font) {
  cache_.SidebarFont = font;
  cache_.SidebarFont.Size = kFontSizeRange.Clamp(font.Size);
  return Write({{kSidebarFont, "Name", font.Name},
                {kSidebarFont, "Size", std::to_string(font.Size)},
                {kSidebarFont, "Color", FormatColor(font.Color)}});
}

bool Settings::WriteItemFont(const FontSetting& font) {
  cache_.ItemFont = font;
  cache_.ItemFont.Size = kFontSizeRange.Clamp(font.Size);
  return Write({{kItemFont, "Name", font.Name},
                {kItemFont, "Size", std::to_string(font.Size)},
                {kItemFont, "Color", FormatColor(font.Color)}});
}

bool Settings::WriteKeyboardProgram(std::string_view program) {
  // An empty program is written as empty but cached as the default, which matches how start-up
  // reads an empty value.
  cache_.Program = program.empty() ? SettingsCache{}.Program : std::string(program);
  return Write({{kVirtualKeyboard, "Program", std::string(program)}});
}

bool Settings::WriteBuiltIn(bool builtIn) {
  // The cache keeps the word, not a bool, because start-up stores the raw text.
  cache_.BuiltIn = BoolWord(builtIn);
  return Write({{kVirtualKeyboard, "BuiltIn", cache_.BuiltIn}});
}

bool Settings::WriteScanWiFi(bool scan) {
  cache_.ScanWiFi = scan;
  return Write({{kWiFi, "ScanWiFi", std::string(BoolWord(scan))}});
}

bool Settings::WriteInterval(int seconds) {
  cache_.Interval = kIntervalRange.Clamp(seconds);
  return Write({{kWiFi, "Interval", std::to_string(seconds)}});
}

bool Settings::WriteGesture(TGesture gesture, std::string_view program) {
  // Goes through the gesture table, so the cached field and the written key always belong to the
  // same gesture.
  cache_.Gestures[gesture] = program;
  return Write({{kGestures, KeyOf(gesture).key, std::string(program)}});
}

bool Settings::WriteShell(std::string_view shell) {
  return Write({{kSystem, "Shell", std::string(shell)}});
}

bool Settings::WriteClockAppletPosition(int left, int top, int screenWidth, int screenHeight) {
  const std::optional<std::string_view> section = WindowPositionSection(screenWidth, screenHeight);
  // A square screen neither touches the cache nor writes, and reports success.
  if (!section) return true;
  OrientationSettings& view = ViewOf(*section);
  view.ClockAppletLeft = left;
  view.ClockAppletTop = top;
  return Write({{*section, "ClockAppletLeft", std::to_string(left)},
                {*section, "ClockAppletTop", std::to_string(top)}});
}

bool Settings::WriteKeyboardBounds(int left, int top, int width, int height, int screenWidth,
                                   int screenHeight) {
  const std::optional<std::string_view> section = WindowPositionSection(screenWidth, screenHeight);
  if (!section) return true;
  OrientationSettings& view = ViewOf(*section);
  view.KeyboardLeft = left;
  view.KeyboardTop = top;
  view.KeyboardHeight = height;
  view.KeyboardWidth = width;
  return Write({{*section, "KeyboardLeft", std::to_string(left)},
                {*section, "KeyboardTop", std::to_string(top)},
                {*section, "KeyboardHeight", std::to_string(height)},
                {*section, "KeyboardWidth", std::to_string(width)}});
}

bool Settings::WriteSidebarBackground(TSidebarBackground background, int screenWidth,
                                      int screenHeight) {
  // Never empty: a square screen writes to `Portrait View`, the same section SidebarStyleView
  // reads.
  const std::string_view section = SidebarStyleSection(screenWidth, screenHeight);
  ViewOf(section).Background = background;
  const bool honeycomb = background == TSidebarBackground::Honeycomb;
  return Write({{section, "Background", honeycomb ? "Honeycomb" : "Normal"}});
}

bool Settings::WriteSidebarWidth(TSidebarWidth width, int screenWidth, int screenHeight) {
  const std::string_view section = SidebarStyleSection(screenWidth, screenHeight);
  ViewOf(section).Width = width;
  return Write({{section, "Width", width == TSidebarWidth::Narrow ? "Narrow" : "Normal"}});
}

// Goes to its own section; no reader in this file looks at it.
bool Settings::WriteSuspendClockPosition(int left, int top) {
  return Write({{kClockApplet, "Left", std::to_string(left)},
                {kClockApplet, "Top", std::to_string(top)}});
}

bool Settings::WriteRunOnStartup(const std::vector<std::string>& programs) {
  return IniFile::Update(files_, codePage_, path_, [&](IniFile& file) {
    // Runs inside the same update, before the numbered keys "1", "2", … are set. A failing
    // SetValue stops the loop and returns false.
    file.ClearSection(kRunOnStartup);
    for (std::size_t i = 0; i < programs.size(); ++i) {
      if (!file.SetValue(kRunOnStartup, std::to_string(i + 1), programs[i])) return false;
    }
    return true;
  });
}

}  // namespace app
