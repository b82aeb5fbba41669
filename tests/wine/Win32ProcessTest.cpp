/*
 * Checks that Win32Process reports a drive-qualified path to this test program, whose file name is
 * compared without regard to letter case, and that trimming the working set succeeds.
 */
#include "platform/win32/Win32Process.h"

#include <gtest/gtest.h>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

TEST(Win32Process, KnowsItsProgramFileAndTrimsItsWorkingSet) {
  Win32Process process;
  const std::string path = process.ExecutablePath();
  ASSERT_GT(path.size(), 4u);
  EXPECT_NE(path.find(":\\"), std::string::npos) << path;
  EXPECT_EQ(lstrcmpiW(winetest::Wide(path.substr(path.find_last_of('\\') + 1)).c_str(),
                      L"tessaro_wine_tests.exe"),
            0)
      << path;
  EXPECT_TRUE(winetest::FileExists(path));
  EXPECT_TRUE(process.TrimWorkingSet());
}

}  // namespace
}  // namespace platform::win32
