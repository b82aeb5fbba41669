// Whole starts of the program in folders an unlucky user might have: files too large to read,
// damaged or read-only files, values that do not convert, a file where a folder should be.
// Each start must reach a usable screen with what could be read, leave every planted file as
// it was and tell the user once. Large files are sparse: they take no disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ProgramFixture.h"
#include "app/Globals.h"
#include "catalogue/ItemsDat.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kHuge = std::uintmax_t{600} << 20;  // beyond every reader's limit
// The built-in notice text; a translation table can replace it, as
// TheNoticeComesFromTheTranslationTable shows.
const std::string kNotice = "Не все файлы удалось прочитать; подробности в журнале.";

std::string Golden(const std::string& name) {
  // A missing golden file reads as an empty string, since the stream then yields nothing.
  std::ifstream in(std::string(TESSARO_SOURCE_DIR "/tests/common/golden/") + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadNative(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Reliability : public ::testing::Test {
 protected:
  Reliability() { platform::Log::Clear(); }

  // A file of `size` bytes that starts with `head` and takes no disk.
  void PlantSparse(const std::string& relative, std::uintmax_t size, const std::string& head = "x") {
    // The head is real content; resize_file extends the file with zero bytes that take no disk, so
    // only the size is out of bounds.
    program.WriteFile(relative, head);
    fs::resize_file(program.NativePath(relative), size);
  }
  // The sample catalogue: two tabs, "Избранное" and "Games 日本 😀".
  void PlantCatalogue() { program.WriteFile("items.dat", Golden("items.dat")); }

  // Counts tabs drawn by the sidebar, not nodes of the catalogue tree.
  int TabsShown() { return program.Main().Screen->GetSidebar().TabCount(); }
  // Names in the program folder starting with prefix, sorted, to prove that no backup, temporary
  // or replacement file appeared beside the original.
  std::vector<std::string> FilesBeside(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(program.NativePath(""))) {
      const std::string name = entry.path().filename();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  const std::string& Notice() { return program.Main().StartupNotice(); }

  // A fresh fixture per test: its own temporary folder, headless host and 1024×600 screen.
  ProgramFixture program;
};

TEST_F(Reliability, CleanStartTellsNothing) {
  PlantCatalogue();
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  EXPECT_EQ(Notice(), "");
}

TEST_F(Reliability, CatalogueBeyondTheLimitIsLeftUnreadUncopiedAndUnreplaced) {
  // 2 GiB whose head is a valid empty catalogue, so only the size can cause the refusal.
  PlantSparse("items.dat", std::uintmax_t{2} << 30, catalogue::WriteItemsDat(catalogue::ItemTree()));
  ASSERT_TRUE(program.Start());
  EXPECT_TRUE(program.Main().Visible());
  EXPECT_EQ(TabsShown(), 0) << "the unreadable-catalogue rule: nothing read, nothing shown";
  // The background still gets a picture though the catalogue was refused.
  EXPECT_TRUE(program.Main().Background->HasPicture());
  EXPECT_EQ(Notice(), kNotice);
  EXPECT_TRUE(platform::Log::Contains("Refused unread: " + program.Folder() + "items.dat"));
  // A first-run catalogue is not made over it, and a change is never saved over it.
  EXPECT_FALSE(program.Main().Items->SaveToFile());
  EXPECT_EQ(FilesBeside("items.dat"), std::vector<std::string>{"items.dat"});
  EXPECT_EQ(fs::file_size(program.NativePath("items.dat")), std::uintmax_t{2} << 30);
}

TEST_F(Reliability, DamagedCatalogueIsKeptAsideAndWhatCouldBeReadIsShown) {
  std::string damaged = Golden("items.dat");
  // Cutting the last 20 bytes keeps the first tab whole but damages what follows.
  damaged.resize(damaged.size() - 20);
  program.WriteFile("items.dat", damaged);
  ASSERT_TRUE(program.Start());
  const auto& tree = program.Main().Items->VST;
  EXPECT_GE(TabsShown(), 1) << "the first tab was read whole";
  // The tabs drawn match the tree's top-level nodes, so only what was read is shown.
  EXPECT_EQ(TabsShown(), static_cast<int>(tree.ChildCount(tree.Root())));
  EXPECT_EQ(Notice(), kNotice);
  // The damaged bytes are copied to items.dat.bad and items.dat itself is left as it was.
  EXPECT_EQ(FilesBeside("items.dat"), (std::vector<std::string>{"items.dat", "items.dat.bad"}));
  EXPECT_EQ(ReadNative(program.NativePath("items.dat.bad")), damaged);
  EXPECT_EQ(ReadNative(program.NativePath("items.dat")), damaged);
}

TEST_F(Reliability, SettingsBeyondTheLimitGiveDefaultsAndNoChangeLooksSaved) {
  PlantCatalogue();
  // The head asks for BigTopPanel=True; since the file is refused, the default false applies and a
  // later write reports failure.
  PlantSparse("Tessaro.ini", kHuge, "[Appearance]\r\nBigTopPanel=True\r\n");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  EXPECT_FALSE(app::Global().Config->Cache().BigTopPanel) << "defaults";
  EXPECT_EQ(Notice(), kNotice);
  EXPECT_FALSE(app::Global().Config->WriteBigTopPanel(true));
  EXPECT_TRUE(platform::Log::Contains("Not saved (the file could not be read, so it is left as it is)"));
  EXPECT_EQ(fs::file_size(program.NativePath("Tessaro.ini")), kHuge);
  EXPECT_EQ(FilesBeside("Tessaro.ini"), std::vector<std::string>{"Tessaro.ini"});
}

TEST_F(Reliability, TranslationBeyondTheLimitGivesTheBuiltInTexts) {
  // The head would rename the favourites tab; refused, the built-in caption stays on the single
  // first-run tab.
  PlantSparse("translation.ini", kHuge, "[Variables]\r\nFavorites=Favourites\r\n");
  ASSERT_TRUE(program.Start());
  auto& tree = program.Main().Items->VST;
  ASSERT_EQ(TabsShown(), 1);
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->Caption, "Избранное");
  EXPECT_EQ(Notice(), kNotice);
  EXPECT_EQ(fs::file_size(program.NativePath("translation.ini")), kHuge);
}

TEST_F(Reliability, TheNoticeComesFromTheTranslationTable) {
  program.WriteFile("translation.ini", "[Constants]\r\nStartupNotice=Some files could not be read.\r\n");
  // A refused settings file raises the notice, and its text comes from [Constants] StartupNotice.
  PlantSparse("Tessaro.ini", kHuge);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(Notice(), "Some files could not be read.");
}

TEST_F(Reliability, OlderLayoutFileBeyondTheLimitReadsAsEmpty) {
  // The sidebar file lists two tabs; the Games tab's own file is too large, so the tab exists with
  // no items.
  program.WriteFile("MainMenu/Sidebar.ini", "[Items]\r\n1=Office\r\n2=Games\r\n");
  PlantSparse("MainMenu/Games/Itemview.ini", kHuge, "[Items]\r\n1=Chess\r\n");
  ASSERT_TRUE(program.Start());
  auto& tree = program.Main().Items->VST;
  EXPECT_EQ(TabsShown(), 2);
  EXPECT_EQ(tree.ChildCount(tree.GetLastChild(tree.Root())), 0u) << "its items read as none";
  EXPECT_EQ(Notice(), kNotice);
  EXPECT_EQ(fs::file_size(program.NativePath("MainMenu/Games/Itemview.ini")), kHuge);
  EXPECT_FALSE(program.Exists("items.dat")) << "an import alone is not saved";
}

TEST_F(Reliability, TabPictureBeyondTheLimitShowsTheErrorPicture) {
  catalogue::ItemTree tree;
  const catalogue::Node tab = tree.AddChild();
  tree.GetNodeData(tab)->Caption = "Игры";
  // The icon path is in the program's Windows form under its folder; the fixture maps it to
  // Data/big.png.
  tree.GetNodeData(tab)->IconFile = program.Folder() + "Data\\big.png";
  program.WriteFile("items.dat", catalogue::WriteItemsDat(tree));
  // A PNG signature head, so only the size keeps the picture from being read.
  PlantSparse("Data/big.png", kHuge, "\x89PNG\r\n\x1a\n");
  ASSERT_TRUE(program.Start());
  ASSERT_EQ(TabsShown(), 1);
  EXPECT_EQ(program.Main().Screen->GetSidebar().TabPicture(0), program.Main().ErrorPictures.flat);
  EXPECT_EQ(Notice(), kNotice);
  EXPECT_EQ(fs::file_size(program.NativePath("Data/big.png")), kHuge);
}

TEST_F(Reliability, TheNoticeShowsOnceAtTheFootOfTheScreenAndGoesByItself) {
  PlantCatalogue();
  // "yes" does not convert for ButtonCaptions, which is what raises the notice on this otherwise
  // clean start.
  program.WriteFile("Tessaro.ini", "[Appearance]\r\nButtonCaptions=yes\r\n");
  ASSERT_TRUE(program.Start());
  screen::NoticeLine& notice = *program.Main().Notice;
  ASSERT_TRUE(notice.Visible());
  EXPECT_EQ(notice.Caption(), kNotice);
  // The notice's bottom sits 8 pixels above the main form's bottom, and it starts right of the
  // sidebar's background.
  EXPECT_EQ(notice.BoundsRect().bottom, program.Main().Height() - 8);
  EXPECT_GE(notice.Left(), program.Main().Screen->GetSidebar().BackgroundRect().right);
  // 900 per heartbeat: after kHeartbeats − 2 beats the notice still shows, and three more beats
  // remove it.
  program.Host().Advance(900 * (screen::NoticeLine::kHeartbeats - 2));
  EXPECT_TRUE(notice.Visible());
  program.Host().Advance(900 * 3);
  EXPECT_FALSE(notice.Visible());
}

TEST_F(Reliability, ACleanStartShowsNoNotice) {
  PlantCatalogue();
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(program.Main().Notice->Visible());
}

TEST_F(Reliability, WallpaperBeyondTheLimitLeavesTheBuiltInPicture) {
  PlantCatalogue();
  PlantSparse("huge.jpg", kHuge, "\xFF\xD8\xFF");
  program.WriteFile("Tessaro.ini", "[Appearance]\r\nWallpaper=" + program.Folder() + "huge.jpg\r\n");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  ASSERT_TRUE(program.Main().Background->HasPicture());
  EXPECT_EQ(program.Main().Background->Picture()->Width(), 1280) << "the built-in picture";
  EXPECT_EQ(Notice(), kNotice);
  EXPECT_TRUE(platform::Log::Contains("Refused unread: " + program.Folder() + "huge.jpg"));
  EXPECT_EQ(fs::file_size(program.NativePath("huge.jpg")), kHuge);
}

TEST_F(Reliability, AValueThatDoesNotConvertCostsOnlyTheKeysAfterIt) {
  // Each case holds a value that does not convert, including an empty and an unknown colour; each
  // start needs its own fixture, since a fixture starts one program.
  const std::string cases[] = {
      "[Appearance]\r\nButtonCaptions=yes\r\n",
      "[WiFi]\r\nScanWiFi=on\r\n",
      "[Item Font]\r\nColor=\r\n",
      "[Item Font]\r\nColor=purple\r\n",
  };
  for (const std::string& ini : cases) {
    SCOPED_TRACE(ini);
    ProgramFixture start;
    start.WriteFile("items.dat", Golden("items.dat"));
    start.WriteFile("Tessaro.ini", ini);
    ASSERT_TRUE(start.Start());
    EXPECT_EQ(start.Main().Screen->GetSidebar().TabCount(), 2) << "the catalogue is loaded and drawn";
    EXPECT_EQ(start.Main().StartupNotice(), kNotice);
    // The settings file is read but not rewritten, so the bad value stays for the user to see.
    EXPECT_EQ(ReadNative(start.NativePath("Tessaro.ini")), ini);
  }
}

TEST_F(Reliability, DataThatIsAFileCostsOnlyThePictures) {
  PlantCatalogue();
  // A file named Data stands where a folder is expected; it must survive unchanged while tabs and
  // background still load.
  program.WriteFile("Data", "not a folder");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  EXPECT_TRUE(program.Main().Background->HasPicture());
  EXPECT_EQ(ReadNative(program.NativePath("Data")), "not a folder");
  EXPECT_EQ(Notice(), kNotice);
}

// With no catalogue, the favourites tab is made and items.dat is written even though Data cannot
// hold its picture.
TEST_F(Reliability, DataThatIsAFileOnAFirstRunStillGivesTheFavouritesTab) {
  program.WriteFile("Data", "not a folder");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 1);
  EXPECT_TRUE(program.Exists("items.dat")) << "saved, without its picture";
  EXPECT_EQ(ReadNative(program.NativePath("Data")), "not a folder");
}

TEST_F(Reliability, ReadOnlyCatalogueAndSettingsAreNeverReplaced) {
  PlantCatalogue();
  program.WriteFile("Tessaro.ini", "[Appearance]\r\nBigTopPanel=False\r\n");
  for (const char* name : {"items.dat", "Tessaro.ini"}) {
    // Clears every write bit, so the disk itself refuses replacement of both files.
    fs::permissions(program.NativePath(name), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  // Read-only files are still read in full, so no notice.
  EXPECT_EQ(Notice(), "") << "both were read";
  EXPECT_FALSE(program.Main().Items->SaveToFile());
  EXPECT_FALSE(app::Global().Config->WriteBigTopPanel(true));
  // The failed write leaves the new value in the settings cache.
  EXPECT_TRUE(app::Global().Config->Cache().BigTopPanel) << "the change stays in memory";
  EXPECT_EQ(ReadNative(program.NativePath("items.dat")), Golden("items.dat"));
  EXPECT_EQ(ReadNative(program.NativePath("Tessaro.ini")), "[Appearance]\r\nBigTopPanel=False\r\n");
  for (const char* name : {"items.dat", "Tessaro.ini"}) {
    // The files' permissions are left as they were set.
    EXPECT_EQ(fs::status(program.NativePath(name)).permissions() & fs::perms::owner_write, fs::perms::none) << name;
  }
}

TEST_F(Reliability, LongTextsAreWrittenBackAsRead) {
  catalogue::ItemTree tree;
  const catalogue::Node tab = tree.AddChild();
  // An 80-character tab caption and a long item caption test that texts are not cut on a save.
  tree.GetNodeData(tab)->Caption = std::string(80, 'T');
  auto& item = *tree.GetNodeData(tree.AddChild(tab));
  item.Caption = "Программа с очень длинным именем, которое длиннее пятидесяти знаков";
  item.Exec = "C:\\" + std::string(300, 'p') + "\\run.exe";  // 308 characters
  // As the load numbers the nodes and the first showing expands them, so that a save has
  // nothing else to change.
  tree.GetNodeData(tab)->ImageIndex = 1;
  item.ImageIndex = 2;
  tree.FullExpand();
  const std::string bytes = catalogue::WriteItemsDat(tree);
  program.WriteFile("items.dat", bytes);
  ASSERT_TRUE(program.Start());
  // Saving the loaded tree must give back exactly the bytes that were planted.
  ASSERT_TRUE(program.Main().Items->SaveToFile());
  EXPECT_EQ(ReadNative(program.NativePath("items.dat")), bytes);
  EXPECT_EQ(Notice(), "");
}

TEST_F(Reliability, SizesBeyondTheScreenAreClampedAndTheFileKeepsThem) {
  PlantCatalogue();
  const std::string ini = "[Appearance]\r\nItemIconSize=4000\r\n[Item Font]\r\nSize=1000\r\n";
  program.WriteFile("Tessaro.ini", ini);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  // 4000 is held at 256 and font size 1000 at 72, while the file keeps its own values.
  EXPECT_EQ(app::Global().Config->Cache().ItemIconSize, 256);
  EXPECT_EQ(app::Global().Config->Cache().ItemFont.Size, 72);
  EXPECT_EQ(ReadNative(program.NativePath("Tessaro.ini")), ini);
}

TEST_F(Reliability, StartupEntriesTheSystemCannotRunAreSkipped) {
  PlantCatalogue();
  // Entry 1 is 5000 characters, 2 is the device name CON, 3 is empty; only 4 is passed to the
  // shell's open, nothing goes through run, and each skip is logged by its key.
  program.WriteFile("Tessaro.ini", "[RunOnStartup]\r\n1=" + std::string(5000, 'a') + "\r\n2=CON\r\n3=\r\n4=C:\\Tools\\ok.exe\r\n");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(TabsShown(), 2);
  const auto& opened = program.Fakes().shell->opened;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].file, "C:\\Tools\\ok.exe");
  EXPECT_TRUE(program.Fakes().shell->ran.empty());
  EXPECT_TRUE(platform::Log::Contains("Start-up program 1 skipped"));
  EXPECT_TRUE(platform::Log::Contains("Start-up program 2 skipped"));
  EXPECT_TRUE(platform::Log::Contains("Start-up program 3 skipped"));
}

TEST_F(Reliability, SettingsInUtf8WithoutAByteOrderMarkReadAsWritten) {
  // The translation file is UTF-8 without a byte-order mark, and its text must arrive as written,
  // with no notice.
  program.WriteFile("translation.ini", "[Variables]\r\nFavorites=Любимое\r\n");
  ASSERT_TRUE(program.Start());
  auto& tree = program.Main().Items->VST;
  ASSERT_EQ(TabsShown(), 1);
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->Caption, "Любимое");
  EXPECT_EQ(Notice(), "");
}

}  // namespace
