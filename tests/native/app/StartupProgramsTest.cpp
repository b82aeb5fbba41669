#include "app/StartupPrograms.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

TEST(StartupPrograms, EntriesTheSystemCannotRunAreTold) {
  struct Case {
    std::string entry;
    bool runnable;
  };
  const Case cases[] = {
      {"C:\\Tools\\first.exe", true},
      {"\"C:\\Program Files\\Game\\game.exe\" -fullscreen", true},
      {"notepad.exe", true},
      {"C:\\Console\\console.exe", true},     // a name that only starts like a device
      {"C:\\Music\\com10.mp3", true},         // COM1 to COM9 only
      {"", false},
      {"   \t", false},
      {std::string(kMaxStartupEntryUnits, 'a'), true},
      {std::string(kMaxStartupEntryUnits + 1, 'a'), false},
      {std::string(5000, 'a'), false},
      {"CON", false},
      {"nul", false},
      {"C:\\Temp\\aux.txt", false},         // a device in any folder, with any extension
      {"\"C:\\x\\LPT1\" /p", false},
      {"COM3:", false},
      {"\\\\.\\PhysicalDrive0", false},
      {"conout$", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!UnrunnableReason(c.entry).has_value(), c.runnable) << c.entry.substr(0, 40);
  }
  // Counted in UTF-16 units, as the shell takes them: "Ж" is one unit, "😀" two.
  std::string cyrillic;
  for (std::size_t i = 0; i < kMaxStartupEntryUnits; ++i) cyrillic += "Ж";
  EXPECT_FALSE(UnrunnableReason(cyrillic));
  std::string emoji;
  for (std::size_t i = 0; i < kMaxStartupEntryUnits / 2 + 1; ++i) emoji += "😀";
  EXPECT_TRUE(UnrunnableReason(emoji));
}

}  // namespace
}  // namespace app
