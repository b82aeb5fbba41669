// The screen's look, locked: the main states of the launcher captured on the headless host and
// compared pixel for pixel with the pictures in golden/. Everything is driven by input at
// screen points, so the pictures hold whatever the screen is built from.
//
// TESSARO_UPDATE_GOLDEN=1 writes the pictures anew; a mismatch writes the picture it got beside
// the build (golden-actual/) and says how many pixels differ and where.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "ScreenTestSupport.h"
#include "platform/headless/PngJpegCodecs.h"

namespace {

using screen_test::CatalogueFile;

const std::filesystem::path kGoldenFolder = TESSARO_SOURCE_DIR "/tests/native/screen/golden";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A wallpaper of broad stripes: a smooth photograph would make every golden picture large.
std::string StripedWallpaper(platform::PictureCodecs& codecs) {
  ui::Bitmap stripes(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) stripes.Pixels()[y * 8 + x] = (x / 2) % 2 ? 0xFF305070u : 0xFF4A7A3Au;
  }
  return *codecs.EncodePng(stripes);
}

ui::Bitmap Crop(const ui::Bitmap& picture, int height) {
  ui::Bitmap part(picture.Width(), height);
  std::copy_n(picture.Pixels().begin(), static_cast<std::size_t>(picture.Width()) * height, part.Pixels().begin());
  return part;
}

// Compares with golden/<name>.png, or writes it when asked to.
void ExpectGolden(const std::string& name, const ui::Bitmap& actual) {
  platform::headless::PngJpegCodecs codecs;
  const auto golden = kGoldenFolder / (name + ".png");
  if (std::getenv("TESSARO_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << *codecs.EncodePng(actual);
    return;
  }
  const auto expected = codecs.Decode(ReadAll(golden));
  ASSERT_TRUE(expected) << "no golden picture " << golden;
  bool sameSize = expected->Width() == actual.Width() && expected->Height() == actual.Height();
  int differing = 0;
  ui::Rect where;
  if (sameSize) {
    for (int y = 0; y < actual.Height(); ++y) {
      for (int x = 0; x < actual.Width(); ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * actual.Width() + x;
        if (expected->Pixels()[i] == actual.Pixels()[i]) continue;
        ++differing;
        where = where.Union({x, y, x + 1, y + 1});
      }
    }
  }
  if (sameSize && differing == 0) return;
  const auto out = std::filesystem::current_path() / "golden-actual";
  std::filesystem::create_directories(out);
  std::ofstream(out / (name + ".png"), std::ios::binary) << *codecs.EncodePng(actual);
  ADD_FAILURE() << name << ": " << (sameSize ? std::to_string(differing) + " pixels differ within (" +
                                                   std::to_string(where.left) + ", " + std::to_string(where.top) +
                                                   ")–(" + std::to_string(where.right) + ", " +
                                                   std::to_string(where.bottom) + ")"
                                             : std::string("another size"))
                << "; what it shows now is in " << (out / (name + ".png"));
}

// Tabs "Programs" (nine items, the first with a picture of its own), "Sections" (three
// sections, one of them empty, one long) and "Office" (no items).
CatalogueFile SampleCatalogue(const std::string& folder) {
  CatalogueFile file;
  const auto programs = file.Tab("Programs");
  file.Item(programs, "Editor", "C:\\Tools\\editor.exe", folder + "Data\\editor.png");
  file.Items(programs, "Program ", 8);
  const auto sections = file.Tab("Sections");
  file.Items(file.Section(sections, "Media"), "Player ", 3);
  file.Section(sections, "Empty");
  file.Items(file.Section(sections, "Tools"), "Tool ", 14);
  file.Tab("Office");
  return file;
}

// A small picture with an alpha edge: a blue disc.
ui::Bitmap Disc() {
  ui::Bitmap disc(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
      disc.Pixels()[y * 64 + x] = d < 28 * 28 ? 0xFF2060C0u : d < 30 * 30 ? 0x802060C0u : 0;
    }
  }
  return disc;
}

struct Scene {
  const char* name = "";
  int width = 1024, height = 600;
  std::string ini;        // Tessaro.ini besides the wallpaper
  bool catalogue = true;  // false: a first run
  std::function<void(ProgramFixture&)> act;
  int cropHeight = 0;  // only the top rows (the panel scenes)
};

void Capture(const Scene& scene) {
  SCOPED_TRACE(scene.name);
  ProgramFixture program(scene.width, scene.height);
  program.WriteFile("wall.png", StripedWallpaper(program.Codecs()));
  program.WriteFile("Data/editor.png", *program.Codecs().EncodePng(Disc()));
  if (scene.catalogue) SampleCatalogue(program.Folder()).WriteTo(program);
  program.WriteFile("Tessaro.ini",
                    "[Appearance]\r\nWallpaper=" + program.Folder() + "wall.png\r\n" + scene.ini);
  ASSERT_TRUE(program.Start());
  if (scene.act) scene.act(program);
  const ui::Bitmap screen = program.Host().CaptureScreen(scene.width, scene.height);
  ExpectGolden(scene.name, scene.cropHeight ? Crop(screen, scene.cropHeight) : screen);
}

void Right(ProgramFixture& program, ui::Point at) {
  program.Host().MoveTo(at);
  program.Host().Press(at, ui::MouseButton::Right);
  program.Host().Release(at, ui::MouseButton::Right);
}

// Screen points of the sample on a 1024 × 600 screen with the small panel.
constexpr ui::Point kSectionsTab{80, 96};
constexpr ui::Point kFirstIcon{265, 114};
constexpr ui::Point kFrameEdge{190, 200};
constexpr ui::Point kBackground{700, 570};
constexpr ui::Point kBelowTabs{60, 500};

TEST(GoldenScreen, LauncherStates) {
  const std::string narrowHoneycomb = "[Album View]\r\nWidth=Narrow\r\nBackground=Honeycomb\r\n";
  auto selectSections = [](ProgramFixture& p) { p.Host().Click(kSectionsTab); };
  const Scene scenes[] = {
      {"first-run", 1024, 600, "", false, {}},
      {"flat-tab", 1024, 600, "", true, [](ProgramFixture& p) { p.Host().MoveTo(kFirstIcon); }},
      {"sectioned-tab", 1024, 600, "", true, selectSections},
      {"sectioned-scrolled", 1024, 600, "", true,
       [](ProgramFixture& p) {
         p.Host().Click(kSectionsTab);
         p.Host().Click({1006, 400});
       }},
      {"empty-tab", 1024, 600, "", true, [](ProgramFixture& p) { p.Host().Click({80, 147}); }},
      {"narrow-honeycomb", 1024, 600, narrowHoneycomb, true, selectSections},
      {"portrait", 600, 1024, "", true, selectSections},
      {"big-panel", 1024, 600, "BigTopPanel=True\r\n", true, selectSections},
  };
  for (const Scene& scene : scenes) Capture(scene);
}

TEST(GoldenScreen, PanelLooks) {
  for (const char* size : {"False", "True"}) {
    for (const char* colour : {"SEMITRANSPARENT", "BLACK", "GRADIENT"}) {
      const std::string name = std::string("panel-") + (size[0] == 'T' ? "big-" : "small-") + colour;
      Scene scene;
      scene.name = name.c_str();
      scene.ini = std::string("BigTopPanel=") + size + "\r\nTopPanelColor=" + colour + "\r\nButtonCaptions=True\r\n";
      scene.cropHeight = 64;
      Capture(scene);
    }
  }
}

TEST(GoldenScreen, MenusOpen) {
  const Scene scenes[] = {
      {"menu-tab", 1024, 600, "", true, [](ProgramFixture& p) { Right(p, {80, 70}); }},
      {"menu-sidebar", 1024, 600, "", true, [](ProgramFixture& p) { Right(p, kBelowTabs); }},
      {"menu-background", 1024, 600, "", true, [](ProgramFixture& p) { Right(p, kBackground); }},
      {"menu-item", 1024, 600, "", true, [](ProgramFixture& p) { Right(p, kFirstIcon); }},
      {"menu-group", 1024, 600, "", true, [](ProgramFixture& p) { Right(p, kFrameEdge); }},
      {"menu-panel", 1024, 600, "", true, [](ProgramFixture& p) { Right(p, {500, 10}); }},
      {"menu-main", 1024, 600, "", true, [](ProgramFixture& p) { p.Host().Click({10, 10}); }},
  };
  for (const Scene& scene : scenes) Capture(scene);
}

}  // namespace
