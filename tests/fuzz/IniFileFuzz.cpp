// Any bytes as an INI file: no crash, no hang, no runaway memory; a file left alone writes back
// its own bytes, and a written value reads back without disturbing any other value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/IniFile.h"
#include "platform/headless/Cp1251CodePage.h"

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::optional<std::string>>;

void Require(bool condition) {
  if (!condition) std::abort();
}

Values AllValues(const app::IniFile& file, const app::IniFile& keysFrom) {
  Values values;
  for (const std::string& section : keysFrom.Sections()) {
    for (const app::IniEntry& entry : keysFrom.SectionEntries(section)) {
      values[{section, entry.key}] = file.Find(section, entry.key);
    }
  }
  return values;
}

void CheckWrite(const app::IniFile& original, std::string_view section, std::string_view key,
                std::string_view value, platform::AnsiCodePage& codePage) {
  app::IniFile edited = original;
  if (!edited.SetValue(section, key, value)) return;
  const app::IniFile reread = app::IniFile::Parse(edited.ToBytes(codePage), codePage);
  Require(reread.Find(section, key) == std::optional<std::string>(value));
  // Every value reads back as the edited object holds it, and only the written key changed.
  const Values before = AllValues(original, original);
  const Values held = AllValues(edited, original);
  Require(AllValues(reread, original) == held);
  for (const auto& [name, now] : held) {
    Require(now == before.at(name) || now == std::optional<std::string>(value));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::headless::Cp1251CodePage codePage;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const app::IniFile file = app::IniFile::Parse(bytes, codePage);
  Require(file.ToBytes(codePage) == bytes);

  std::string value = codePage.ToUtf8(bytes.substr(0, 16));
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  CheckWrite(file, "Fuzz", "Key", value, codePage);
  CheckWrite(file, "Fuzz", "Wide", "Ünï 😀", codePage);
  const std::vector<std::string> sections = file.Sections();
  if (!sections.empty()) {
    const std::vector<app::IniEntry> entries = file.SectionEntries(sections.front());
    CheckWrite(file, sections.front(), entries.empty() ? "New" : entries.front().key, value,
               codePage);
    file.ReadString(sections.back(), "x", "");
  }
  return 0;
}
