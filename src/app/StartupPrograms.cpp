/*
 * Decides whether a start-up entry may go to the shell: the entry is trimmed of blanks and checked
 * for length in UTF-16 units and for the device namespace, then its program's last path component
 * is matched, ignoring ASCII case, against the reserved device names.
 */
#include "app/StartupPrograms.h"

#include <array>

#include "platform/Unicode.h"

namespace app {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

// The system's reserved names open a device in any folder and with any extension.
bool IsDeviceName(std::string_view name) {
  const std::size_t dot = name.find('.');
  // Only the part before the first dot counts, so "con.txt" and "NUL.tar.gz" are tested as "con"
  // and "NUL".
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  while (!name.empty() && (IsBlank(name.back()) || name.back() == ':')) name.remove_suffix(1);
  static constexpr std::array<std::string_view, 6> kFixed = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const std::string_view fixed : kFixed) {
    if (SameLetters(name, fixed)) return true;
  }
  // Exactly one digit 1 to 9 must follow COM or LPT: "LPT3" matches, while "COM0" and "COM10" do
  // not.
  if (name.size() == 4 && (SameLetters(name.substr(0, 3), "COM") || SameLetters(name.substr(0, 3), "LPT"))) {
    return name[3] >= '1' && name[3] <= '9';
  }
  return false;
}

}  // namespace

std::optional<std::string_view> UnrunnableReason(std::string_view entry) {
  std::string_view text = entry;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return "empty";
  if (platform::Utf16Length(text) > kMaxStartupEntryUnits) return "longer than a command line the shell takes";
  // The device namespace ("\\.\PhysicalDrive0", "\\.\COM1") names no program.
  if (text.starts_with("\\\\.\\") || text.starts_with("//./")) return "a device name";
  // Unquoted, the whole entry with its arguments is tested, so "C:/tools/nul.exe -q" reduces to
  // "nul".
  std::string_view program = text;
  if (program.front() == '"') {
    program.remove_prefix(1);
    // Without a closing quote, find gives npos and the program runs to the end of the entry.
    program = program.substr(0, program.find('"'));
  }
  const std::size_t slash = program.find_last_of("\\/");
  if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
  if (IsDeviceName(program)) return "a device name";
  return std::nullopt;
}

}  // namespace app
