// The files the program writes, byte for byte: the Windows program is checked against the same
// golden files by a Wine test.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SampleFiles.h"
#include "TempFolder.h"
#include "platform/headless/HeadlessServices.h"

namespace {

std::string Golden(const char* name) {
  std::ifstream in(std::string(TESSARO_SOURCE_DIR "/tests/common/golden/") + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SameBytes, CatalogueAndSettingsMatchTheGoldenFiles) {
  TempFolder folder;
  platform::Services services = platform::headless::MakeServices();
  catalogue::Catalogue written(*services.files, *services.codecs, *services.codePage, folder.Path());
  samples::FillCatalogue(written.VST);
  ASSERT_TRUE(written.SaveToFile());
  app::Settings settings(*services.files, *services.codePage, folder.Path());
  ASSERT_TRUE(samples::WriteSettings(settings));

  EXPECT_EQ(services.files->ReadFile(folder.Path() + "items.dat"), Golden("items.dat"));
  EXPECT_EQ(services.files->ReadFile(folder.Path() + "Tessaro.ini"), Golden("Tessaro.ini"));

  // And what is read back is what was written.
  catalogue::Catalogue read(*services.files, *services.codecs, *services.codePage, folder.Path());
  ASSERT_TRUE(read.LoadFromFile().Loaded());
  EXPECT_EQ(catalogue::WriteItemsDat(read.VST), Golden("items.dat"));
  app::Settings reread(*services.files, *services.codePage, folder.Path());
  ASSERT_TRUE(reread.ReadAtStartup().Complete());
  EXPECT_EQ(reread.Cache().Wallpaper, "C:\\Обои\\日本.jpg");
  EXPECT_TRUE(reread.Cache().BigTopPanel);
}

}  // namespace
