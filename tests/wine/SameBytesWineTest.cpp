// The Windows program writes the catalogue and the settings byte for byte as the native build
// does: both are held to the same golden files (tests/common/golden, copied beside this test).
#include <gtest/gtest.h>

#include "SampleFiles.h"
#include "WineTestSupport.h"
#include "platform/win32/Win32Services.h"

namespace {

TEST(SameBytes, CatalogueAndSettingsMatchTheGoldenFiles) {
  winetest::TempFolder folder;
  const std::string programFolder = folder.Path() + "\\";
  platform::Services services = platform::win32::MakeServices();
  const auto golden = [&](const char* name) {
    return services.files->ReadFile(winetest::ProgramFolder() + "golden\\" + name);
  };
  ASSERT_TRUE(golden("items.dat").has_value());

  catalogue::Catalogue written(*services.files, *services.codecs, *services.codePage, programFolder);
  samples::FillCatalogue(written.VST);
  ASSERT_TRUE(written.SaveToFile());
  app::Settings settings(*services.files, *services.codePage, programFolder);
  ASSERT_TRUE(samples::WriteSettings(settings));
  EXPECT_EQ(services.files->ReadFile(programFolder + "items.dat"), golden("items.dat"));
  EXPECT_EQ(services.files->ReadFile(programFolder + "Tessaro.ini"), golden("Tessaro.ini"));

  catalogue::Catalogue read(*services.files, *services.codecs, *services.codePage, programFolder);
  ASSERT_TRUE(read.LoadFromFile().Loaded());
  EXPECT_EQ(catalogue::WriteItemsDat(read.VST), golden("items.dat"));
  app::Settings reread(*services.files, *services.codePage, programFolder);
  ASSERT_TRUE(reread.ReadAtStartup().Complete());
  EXPECT_EQ(reread.Cache().Wallpaper, "C:\\Обои\\日本.jpg");
}

}  // namespace
