/*
 * Pins the rounding of the colour and MulDiv helpers and how GetFileNamePart cuts a path, each as
 * a table of worked cases.
 */
#include "app/Globals.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Globals, LightenAndDarkenRoundHalvesAwayFromZero) {
  // Lightening by 20 adds 20% of 255, which is 51, to each channel of black.
  EXPECT_EQ(LightenColor(ui::colors::Black, 20), ui::Rgb(51, 51, 51));
  EXPECT_EQ(DarkenColor(ui::colors::White, 10), ui::Rgb(229, 229, 229));  // 255 − round(25.5)
  EXPECT_EQ(LightenColor(ui::Rgb(101, 157, 60), 0), ui::Rgb(101, 157, 60));
  EXPECT_EQ(LightenColor(ui::Rgb(100, 0, 255), 100), ui::colors::White);
  EXPECT_EQ(DarkenColor(ui::Rgb(100, 200, 255), 100), ui::colors::Black);
  EXPECT_EQ(DarkenColor(ui::Rgb(1, 3, 5), 50), ui::Rgb(0, 1, 2));  // 0.5, 1.5, 2.5 round up
}

TEST(Globals, MulDivRoundsLikeTheSystem) {
  // 255 × 10 / 100 is 25.5, which rounds away from zero to 26, and to -26 when negative.
  EXPECT_EQ(MulDiv(255, 10, 100), 26);
  EXPECT_EQ(MulDiv(-255, 10, 100), -26);
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(5, 1, -2), -3);
  // A zero divisor gives -1 instead of a result.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(Globals, FileNamePart) {
  struct Case {
    const char* path;
    int flag;
    const char* expected;
  };
  // Flag 0 drops the last extension and flag 1 keeps it; the folder part goes in both.
  const Case cases[] = {
      {"C:\\dir\\file.name.ext", 0, "file.name"},
      {"C:\\dir\\file.name.ext", 1, "file.name.ext"},
      {"C:\\dir\\README", 0, "README"},
      {"C:\\dir\\.hidden", 0, ".hidden"},  // nothing would be left before the dot
      {"notes.txt", 0, "notes"},
      {"C:\\Программы\\Блокнот.exe", 0, "Блокнот"},
      {"C:\\dir\\", 1, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetFileNamePart(c.path, c.flag), c.expected) << c.path;
}

}  // namespace
}  // namespace app
