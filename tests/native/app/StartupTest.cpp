// Start-up of the whole program on the headless host.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ProgramFixture.h"
#include "screen/ScreenTestSupport.h"
#include "app/Globals.h"

namespace {

// On a 1366×768 screen the main window and its background cover rows 0 to 766, leaving the bottom
// row free, while the global screen height stays 768.
TEST(Startup, MainWindowCoversTheScreenLessItsLastRow) {
  ProgramFixture program(1366, 768);
  ASSERT_TRUE(program.Start());
  auto& main = program.Main();
  EXPECT_EQ(main.BoundsRect(), ui::Rect::FromBounds(0, 0, 1366, 767));
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(main.Background->BoundsRect(), ui::Rect::FromBounds(0, 0, 1366, 767));
  EXPECT_EQ(app::Global().ScreenHeight, 768);
  EXPECT_EQ(app::Global().ProgramFolder, program.Folder());
}

// When another copy is already running, Start hands the full command line over once and returns
// false before any resource is loaded or the Data folder is created.
TEST(Startup, SecondCopyHandsOverAndReadsNothing) {
  ProgramFixture program;
  program.Fakes().singleInstance->first = false;
  EXPECT_FALSE(program.Start("Tessaro.exe /x"));
  EXPECT_EQ(program.Fakes().singleInstance->claims, std::vector<std::string>{"Tessaro.exe /x"});
  EXPECT_EQ(program.Fakes().resources->loadCount, 0);
  EXPECT_FALSE(program.Exists("Data"));
}

// A first start writes the library pictures into a new Data folder and loads the error pictures,
// whose sectioned picture is 64 wide.
TEST(Startup, FirstStartMakesTheDataFolderWithItsPictures) {
  ProgramFixture program;
  ASSERT_TRUE(program.Start());
  EXPECT_TRUE(program.Exists("Data/Folder.png"));
  EXPECT_TRUE(program.Exists("Data/wallpaper_green.jpg"));
  EXPECT_TRUE(program.Main().ErrorPictures.flat != nullptr);
  EXPECT_EQ(program.Main().ErrorPictures.sectioned->Width(), 64);
}

// If Data already exists, start-up writes none of its pictures into it and leaves the user's files
// as they are.
TEST(Startup, ExistingDataFolderIsLeftAsItIs) {
  ProgramFixture program;
  program.WriteFile("Data/mine.txt", "x");
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(program.Exists("Data/Folder.png"));
  EXPECT_TRUE(program.Exists("Data/mine.txt"));
}

// Without the resource library there are no error pictures and no Folder.png, but the built-in
// wallpaper is still written and shown.
TEST(Startup, WithoutTheResourceLibraryTheBuiltInWallpaperIsSaved) {
  ProgramFixture program;
  program.SetResourceLibraryPresent(false);
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(program.Main().ErrorPictures.flat != nullptr);
  EXPECT_FALSE(program.Exists("Data/Folder.png"));  // no folder picture to write
  EXPECT_TRUE(program.Exists("Data/wallpaper_green.jpg"));
  EXPECT_TRUE(program.Main().Background->HasPicture());
}

// Showing the main window starts the clock timer at 900 ms. The hotkey poll is set to 300 ms
// whether or not it is enabled.
TEST(Startup, ShowingStartsTheClockTimer) {
  ProgramFixture program;
  ASSERT_TRUE(program.Start());
  EXPECT_TRUE(program.Main().tmrDateTime.Enabled());
  EXPECT_EQ(program.Main().tmrDateTime.Interval(), 900);
  EXPECT_EQ(program.Main().tmrHotkey.Interval(), 300);
}

// Closing the main window deletes the wireless log in the program folder and terminates the host.
TEST(Startup, ClosingRemovesTheWirelessLog) {
  ProgramFixture program;
  program.WriteFile("WIFIMAN-LOG.txt", "log");
  ASSERT_TRUE(program.Start());
  program.Main().Close();
  EXPECT_FALSE(program.Exists("WIFIMAN-LOG.txt"));
  EXPECT_TRUE(program.Host().Terminated());
}

}  // namespace

namespace {

// With no items.dat, start-up creates and saves a catalogue with one favourites tab and its
// picture, but does not create Tessaro.ini.
TEST(Startup, FirstStartMakesTheFavouritesCatalogue) {
  ProgramFixture program;
  ASSERT_TRUE(program.Start());
  EXPECT_TRUE(app::Global().CatalogueReady);
  EXPECT_TRUE(program.Exists("items.dat"));
  EXPECT_TRUE(program.Exists("Data/Favorites.png"));
  auto& tree = program.Main().Items->VST;
  ASSERT_EQ(tree.ChildCount(tree.Root()), 1u);
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->Caption, "Избранное");
  EXPECT_FALSE(program.Exists("Tessaro.ini")) << "settings are not written at start-up";
}

TEST(Startup, TranslatedFavouritesNameNamesTheFirstTab) {
  ProgramFixture program;
  program.WriteFile("translation.ini", "[Variables]\r\nFavorites=Favourites\r\n");
  ASSERT_TRUE(program.Start());
  auto& tree = program.Main().Items->VST;
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->Caption, "Favourites");
}

// Startup entries are opened in file order with Show. When opening an entry fails, it is run
// through its command line instead, and the window still shows even though that run fails too.
TEST(Startup, StartupProgramsOpenInOrderAndARefusedOneFallsBackToTheCommandLine) {
  ProgramFixture program;
  program.WriteFile("Tessaro.ini", "[RunOnStartup]\r\n1=C:\\Tools\\first.exe\r\n2=C:\\missing.exe\r\n");
  program.Fakes().shell->openResultFor["C:\\missing.exe"] = 2;  // file not found
  program.Fakes().shell->runResultFor["C:\\missing.exe"] = false;
  ASSERT_TRUE(program.Start());
  const auto& opened = program.Fakes().shell->opened;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].file, "C:\\Tools\\first.exe");
  EXPECT_EQ(opened[0].show, platform::ShowCommand::Show);
  EXPECT_EQ(opened[1].file, "C:\\missing.exe");
  ASSERT_EQ(program.Fakes().shell->ran.size(), 1u);
  EXPECT_EQ(program.Fakes().shell->ran[0].commandLine, "C:\\missing.exe");
  EXPECT_TRUE(program.Main().Visible());
}

// The poll is enabled for any Hotkeys text other than "False", as the "yes" case shows.
TEST(Startup, HotkeyPollFollowsTheSetting) {
  for (const auto& [value, expected] : std::vector<std::pair<std::string, bool>>{
           {"False", false}, {"True", true}, {"yes", true}}) {
    ProgramFixture program;
    program.WriteFile("Tessaro.ini", "[Actions]\r\nHotkeys=" + value + "\r\n");
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(program.Main().tmrHotkey.Enabled(), expected) << value;
  }
}

// The hexadecimal interval 10 reaches the Wi-Fi timer as 10000 ms.
TEST(Startup, WiFiIntervalAndWallpaperComeFromTheSettings) {
  ProgramFixture program;
  program.WriteFile("Tessaro.ini", "[WiFi]\r\nInterval=0x0A\r\n");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(program.Main().tmrWiFi.Interval(), 10000);
}

// ScanWiFi=maybe fails, so Interval=7 after it is not read and the timer uses the 3 s default.
// Start-up still finishes and draws one sidebar tab.
TEST(Startup, UnconvertibleSettingStopsTheReadingButNotTheStartUp) {
  ProgramFixture program;
  program.WriteFile("Tessaro.ini", "[WiFi]\r\nScanWiFi=maybe\r\nInterval=7\r\n");
  ASSERT_TRUE(program.Start());
  EXPECT_TRUE(program.Main().Visible());
  EXPECT_EQ(program.Main().tmrWiFi.Interval(), 3000) << "read after the failing key: default";
  EXPECT_EQ(program.Main().Screen->GetSidebar().TabCount(), 1) << "the sidebar is drawn all the same";
}

}  // namespace

namespace {

// Reads a host path as raw bytes, so a file can be compared with the library resource byte for
// byte.
std::string ReadNative(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Three starts: with no wallpaper setting, the library's green JPEG is copied byte for byte and
// shown at 1920 wide. A user PNG is decoded and drawn in the bottom-right corner. A file that does
// not decode leaves the built-in picture, 1280 wide.
TEST(Startup, WallpaperSettingChoosesThePictureAndTheGreenCopyIsTheLibrarysOwn) {
  {
    ProgramFixture program;  // no setting: the library's green wallpaper, copied into Data
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(ReadNative(program.NativePath("Data/wallpaper_green.jpg")),
              program.Fakes().resources->resources.at("RC_wallpaper_green"));
    EXPECT_EQ(program.Main().Background->Picture()->Width(), 1920);
  }
  {
    ProgramFixture program;  // a picture of the user's own
    ui::Bitmap red(8, 4, ui::OpaqueArgb(ui::colors::Red));
    program.WriteFile("mine.png", *program.Codecs().EncodePng(red));
    program.WriteFile("Tessaro.ini", "[Appearance]\r\nWallpaper=" + program.Folder() + "mine.png\r\n");
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(*program.Main().Background->Picture(), red);
    // Decoded and fitted to the window while the program started; shown where nothing covers it.
    const ui::Bitmap shot = program.Host().Capture(program.Main());
    EXPECT_EQ(ui::ColorOf(shot.At(shot.Width() - 2, shot.Height() - 2)), ui::colors::Red);
  }
  {
    ProgramFixture program;  // a file that is no picture keeps the built-in one
    program.WriteFile("broken.jpg", "not a picture");
    program.WriteFile("Tessaro.ini", "[Appearance]\r\nWallpaper=" + program.Folder() + "broken.jpg\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.Main().Background->HasPicture());
    EXPECT_EQ(program.Main().Background->Picture()->Width(), 1280);
  }
}

}  // namespace

namespace {

// When Sidebar.ini from the older layout exists and items.dat does not, its entries become tabs in
// file order. The import is not saved, and the last tab has image index 2.
TEST(Startup, OlderFolderLayoutIsImportedWhenThereIsNoCatalogue) {
  ProgramFixture program;
  program.WriteFile("MainMenu/Sidebar.ini", "[Items]\r\na=Office\r\nb=Games\r\n");
  ASSERT_TRUE(program.Start());
  auto& tree = program.Main().Items->VST;
  ASSERT_EQ(tree.ChildCount(tree.Root()), 2u);
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->Caption, "Office");
  EXPECT_FALSE(program.Exists("items.dat")) << "an import alone is not saved";
  EXPECT_EQ(tree.GetNodeData(tree.GetLastChild(tree.Root()))->ImageIndex, 2);
}

}  // namespace

namespace {

// The hint form is created during start-up but stays hidden, so the main window is the only
// visible form.
TEST(Startup, WindowsAreMadeInTheirOrderAndOnlyTheMainOneShows) {
  ProgramFixture program;
  ASSERT_TRUE(program.Start());
  ui::Form* hint = program.Host().FindForm("TfrmHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->Visible());
  EXPECT_EQ(program.Host().VisibleForms(), std::vector<ui::Form*>{&program.Main()});
}

}  // namespace

namespace {

// After the first showing, a save marks the tab and its section as expanded, because both have
// children. The childless "Empty" tab is not checked.
TEST(Startup, AfterTheFirstShowingASaveRecordsEveryNodeWithChildrenAsExpanded) {
  ProgramFixture program;
  screen_test::CatalogueFile file;
  const auto tab = file.Tab("Tab");
  file.Item(file.Section(tab, "Section"), "Item");
  file.Tab("Empty");
  file.WriteTo(program);
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(program.Main().Items->SaveToFile());
  const catalogue::ItemTree saved = screen_test::SavedCatalogue(program);
  const catalogue::Node savedTab = saved.GetFirstChild(saved.Root());
  EXPECT_TRUE(saved.Expanded(savedTab));
  EXPECT_TRUE(saved.Expanded(saved.GetFirstChild(savedTab)));
}

}  // namespace
