/*
 * Checks LoadTreeFromIni, which builds an ItemTree from INI files under a MainMenu folder.
 * Sidebar.ini lists the tabs, and each tab folder's Itemview.ini lists its items. An itemview.ini
 * in the same folder gives the tab's Icon, a groups.ini turns the tab into sub-sections, and .item
 * files give an item's Exec and Icon. Test files are written into a temporary folder, in
 * Windows-1251 or as UTF-8 with a byte-order mark, and read through the fixture's disk and code
 * page objects.
 */
#include "catalogue/LegacyImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueFakes.h"
#include "catalogue/TreeText.h"
#include "platform/headless/Cp1251CodePage.h"
#include "platform/headless/DiskFileSystem.h"

namespace catalogue {
namespace {

using testing::TreeText;

class LegacyImport : public ::testing::Test {
 protected:
  // Writes `text` (UTF-8 here) as a Windows-1251 file at `relative` (with "/" between folders).
  void WriteAnsi(const std::string& relative, std::string_view text) {
    // An ASSERT in a void helper only returns from the helper, so the calling test goes on after
    // this failure.
    const std::optional<std::string> bytes = ansi.FromUtf8(text);
    ASSERT_TRUE(bytes) << relative;
    WriteBytes(relative, *bytes);
  }
  void WriteBytes(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(folder.Native()) / relative;
    // Parent folders are created first, so a test may write a deep file before any of its folders
    // exist.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  Node Find(std::string_view caption) { return FindNodeByCaption(tree, tree.Root(), caption); }
  const TItemData& Data(std::string_view caption) { return *tree.GetNodeData(Find(caption)); }

  // Returns the count from LoadTreeFromIni; one test shows a file over the size limit raises it to
  // 1.
  int Import() { return LoadTreeFromIni(tree, disk, ansi, folder.Path()); }

  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  platform::headless::Cp1251CodePage ansi;
  ItemTree tree;
};

// Each tab folder is named after its Sidebar caption. Tabs get SourceFolder as the base path plus
// MainMenu and the name joined with backslashes, while items get an empty SourceFolder.
TEST_F(LegacyImport, CyrillicTabsItemsAndFoldersInWindows1251Files) {
  WriteAnsi("MainMenu/Sidebar.ini", "[Items]\r\na=Игры\r\nb=Офис\r\n");
  WriteAnsi("MainMenu/Игры/itemview.ini", "[SidebarItem]\r\nIcon=C:\\Картинки\\игры.png\r\n");
  WriteAnsi("MainMenu/Игры/Itemview.ini", "[Items]\r\n1=Сапер\r\n");
  WriteAnsi("MainMenu/Игры/Сапер.item", "[Item]\r\nExec=C:\\Игры\\Сапер.exe\r\nIcon=C:\\Картинки\\сапер.png\r\n");
  Import();

  EXPECT_EQ(TreeText(tree), "Игры(Сапер),Офис");
  EXPECT_EQ(Data("Игры").IconFile, "C:\\Картинки\\игры.png");
  EXPECT_EQ(Data("Игры").SourceFolder, folder.Path() + "MainMenu\\Игры");
  EXPECT_EQ(Data("Игры").Exec, "");
  EXPECT_EQ(Data("Сапер").Exec, "C:\\Игры\\Сапер.exe");
  EXPECT_EQ(Data("Сапер").IconFile, "C:\\Картинки\\сапер.png");
  EXPECT_EQ(Data("Сапер").SourceFolder, "");
  EXPECT_EQ(Data("Офис").IconFile, "");
  EXPECT_EQ(Data("Офис").SourceFolder, folder.Path() + "MainMenu\\Офис");
}

// Sub-sections follow groups.ini in the key order x then y. Items follow their numbers, so 1=Word
// comes before 2=Блокнот even though it is listed second.
TEST_F(LegacyImport, GroupedTabReadsItsSubSectionFoldersInKeyOrder) {
  WriteAnsi("MainMenu/Sidebar.ini", "[Items]\r\n1=Работа\r\n");
  WriteAnsi("MainMenu/Работа/groups.ini", "[Items]\r\nx=Текст\r\ny=Таблицы\r\n");
  WriteAnsi("MainMenu/Работа/Текст/Itemview.ini", "[Items]\r\n2=Блокнот\r\n1=Word\r\n");
  WriteAnsi("MainMenu/Работа/Текст/Блокнот.item", "[Item]\r\nExec=notepad.exe\r\n");
  WriteAnsi("MainMenu/Работа/Таблицы/Itemview.ini", "[Items]\r\n1=Calc\r\n");
  // Items listed directly in a grouped tab's folder are not read.
  WriteAnsi("MainMenu/Работа/Itemview.ini", "[Items]\r\n1=Лишний\r\n");
  Import();

  EXPECT_EQ(TreeText(tree), "Работа(Текст(Word,Блокнот),Таблицы(Calc))");
  const TItemData& text = Data("Текст");
  EXPECT_TRUE(text.IsSubSection());
  EXPECT_EQ(text.SourceFolder, folder.Path() + "MainMenu\\Работа\\Текст");
  EXPECT_TRUE(Data("Таблицы").IsSubSection());
  EXPECT_EQ(Data("Блокнот").Exec, "notepad.exe");
  EXPECT_EQ(Data("Word").Exec, "");  // no .item file: empty program and picture
}

// Sidebar names are cut to 50 characters before the tab folder is looked up, so the icon comes
// from the folder of 50 Ls. Items 1 and 3 with 2 missing leave an empty item in place 2, and the
// key foo is not read.
TEST_F(LegacyImport, MissingNumbersGiveEmptyItemsAndLongNamesAreCutBeforeLookup) {
  const std::string longName(60, 'L');
  const std::string cut(50, 'L');
  WriteAnsi("MainMenu/Sidebar.ini", "[Items]\r\nt=" + longName + "\r\nu=Пусто\r\n");
  WriteAnsi("MainMenu/" + cut + "/itemview.ini", "[SidebarItem]\r\nIcon=cut.png\r\n[Items]\r\n");
  WriteAnsi("MainMenu/" + cut + "/Itemview.ini", "[Items]\r\n1=A\r\n3=C\r\nfoo=D\r\n");
  WriteAnsi("MainMenu/" + longName + "/itemview.ini", "[SidebarItem]\r\nIcon=full.png\r\n");
  Import();

  EXPECT_EQ(TreeText(tree), cut + "(A,,C),Пусто");
  EXPECT_EQ(Data(cut).IconFile, "cut.png");
  EXPECT_EQ(Data(cut).SourceFolder, folder.Path() + "MainMenu\\" + cut);
}

TEST_F(LegacyImport, UnicodeFilesKeepWhatTheCodePageLacks) {
  // Files that begin with a UTF-8 byte-order mark are read as UTF-8, which keeps characters
  // Windows-1251 cannot hold.
  WriteBytes("MainMenu/Sidebar.ini", "\xEF\xBB\xBF[Items]\r\n1=Jeux — 日本\r\n");
  WriteBytes("MainMenu/Jeux — 日本/Itemview.ini", "\xEF\xBB\xBF[Items]\r\n1=Ωmega\r\n");
  Import();
  EXPECT_EQ(TreeText(tree), "Jeux — 日本(Ωmega)");
}

// With no Sidebar.ini the tree stays empty. Loading through Catalogue builds the tabs but writes
// no items.dat.
TEST_F(LegacyImport, NoSidebarNoTabsAndNothingIsWritten) {
  std::filesystem::create_directories(std::filesystem::path(folder.Native()) / "MainMenu");
  Import();
  EXPECT_TRUE(tree.Empty());

  WriteAnsi("MainMenu/Sidebar.ini", "[Items]\r\na=Игры\r\n");
  testing::FakePictureCodecs codecs;
  Catalogue catalogue(disk, codecs, ansi, folder.Path());
  catalogue.LoadTreeFromIni();
  EXPECT_EQ(TreeText(catalogue.VST), "Игры");
  EXPECT_FALSE(disk.FileExists(folder.Path() + "items.dat"));
}

TEST_F(LegacyImport, AFileBeyondTheLimitReadsAsEmptyAndIsCounted) {
  WriteAnsi("MainMenu/Sidebar.ini", "[Items]\r\n1=Tab\r\n");
  WriteAnsi("MainMenu/Tab/Itemview.ini", "[Items]\r\n1=A\r\n");
  const std::string native = folder.Native() + "/MainMenu/Tab/Itemview.ini";
  // Grows the file to 600 MiB without writing data. The import reads it as empty and counts it,
  // and the file keeps its size.
  std::filesystem::resize_file(native, std::uintmax_t{600} << 20);  // sparse
  EXPECT_EQ(Import(), 1);
  EXPECT_EQ(TreeText(tree), "Tab");
  EXPECT_EQ(std::filesystem::file_size(native), std::uintmax_t{600} << 20);
}

TEST_F(LegacyImport, ItemsAreThoseThereWhateverTheNumbersClaim) {
  // Keys "1" … "n" for the n entries present: a huge number names no item and bounds nothing.
  WriteAnsi("MainMenu/Sidebar.ini", "[Items]\r\n1=Tab\r\n");
  // Three entries give places 1 to 3. Key 2 keeps the first value, B, and places 1 and 3 stay
  // empty.
  WriteAnsi("MainMenu/Tab/Itemview.ini", "[Items]\r\n2000000000=Huge\r\n2=B\r\n2=Second B\r\n");
  WriteAnsi("MainMenu/Tab/B.item", "[Item]\r\nExec=C:\\" + std::string(300, 'p') + ".exe\r\n");
  Import();
  const Node tab = Find("Tab");
  ASSERT_EQ(tree.ChildCount(tab), 3u) << "three entries, keys 1 to 3";
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tab))->Caption, "");
  EXPECT_EQ(tree.GetNodeData(tree.GetNextSibling(tree.GetFirstChild(tab)))->Caption, "B");
  EXPECT_EQ(tree.GetNodeData(tree.GetLastChild(tab))->Caption, "");
  EXPECT_EQ(Data("B").Exec, "C:\\" + std::string(300, 'p') + ".exe") << "paths are kept whole";
}

}  // namespace
}  // namespace catalogue
