/*
 * Tests how Catalogue saves and loads items.dat, and how it handles files it cannot use. Most
 * tests use the in-memory file system with faults to order and the text picture codec, checking
 * the bytes written and the tree left in VST. The on-disk tests use a temporary folder with real
 * or sparse files, to check the size limit, the bound on kept copies and read-only files.
 * Throughout, a file that exists but cannot be loaded must first be copied aside under the next
 * free .bad name, and only then may a save replace it.
 */
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "catalogue/CatalogueFakes.h"
#include "catalogue/DatBytes.h"
#include "catalogue/TreeText.h"
#include "platform/Log.h"
#include "platform/headless/Cp1251CodePage.h"
#include "platform/headless/DiskFileSystem.h"

namespace catalogue {
namespace {

using namespace catalogue::testing;

constexpr const char* kFolder = "C:\\T\\";
constexpr const char* kItems = "C:\\T\\items.dat";

class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() { files.folders.insert("C:\\T\\Data"); }

  // Searches the whole tree, starting from the root, for the node with this caption.
  Node Find(std::string_view caption) { return FindNodeByCaption(catalogue.VST, catalogue.VST.Root(), caption); }

  // A file holding the tab A and then bytes that cannot be read.
  static std::string BrokenFile(char junk = 'x') {
    // The leaf A is complete. Le32(1) + Le32(100) then has the shape of a node chunk header
    // announcing a 100-byte body, but only three junk bytes follow, so reading stops after A. A
    // different junk character gives a different file of the same size.
    return Signature() + Le32(2) + Leaf("A") + Le32(1) + Le32(100) + std::string(3, junk);
  }

  MemoryFileSystem files;
  FakePictureCodecs codecs;
  platform::headless::Cp1251CodePage ansi;
  // Declared after the fakes it refers to, so that they are constructed first.
  Catalogue catalogue{files, codecs, ansi, kFolder};
};

TEST_F(CatalogueTest, FirstTabIsTheDocumented143ByteFileAndItsPicture) {
  const auto picture = std::make_shared<const ui::Bitmap>(4, 3);
  const FirstTabResult result = catalogue.CreateFirstTab("Избранное", picture);
  EXPECT_TRUE(result.catalogueSaved);
  EXPECT_TRUE(result.pictureSaved);
  // The saved file must match the hand-made 143 bytes exactly. The picture goes through the codecs
  // into Data\Favorites.png.
  EXPECT_EQ(files.files[kItems], FirstCatalogueBytes());
  EXPECT_EQ(files.files["C:\\T\\Data\\Favorites.png"], FakePictureCodecs::File(4, 3));
  EXPECT_EQ(TreeText(catalogue.VST), "Избранное");
}

TEST_F(CatalogueTest, FirstTabWithoutPictureOrDiskSaysWhatWasNotWritten) {
  // Sixty characters, of which the tab keeps only the first 50.
  const std::string longName(60, 'F');
  FirstTabResult result = catalogue.CreateFirstTab(longName, nullptr);
  EXPECT_TRUE(result.catalogueSaved);
  EXPECT_FALSE(result.pictureSaved);
  EXPECT_EQ(files.files.count("C:\\T\\Data\\Favorites.png"), 0u);
  const TItemData& tab = *catalogue.VST.GetNodeData(catalogue.VST.GetFirstChild(catalogue.VST.Root()));
  EXPECT_EQ(tab.Caption, longName.substr(0, 50));
  // The tab points at the picture path even though no picture was written there.
  EXPECT_EQ(tab.IconFile, "C:\\T\\Data\\Favorites.png");

  // A second catalogue in another folder, with every write failing. Neither file is saved, yet the
  // tab still exists in memory as the tree's only node.
  Catalogue other(files, codecs, ansi, "C:\\U\\");
  files.failWrites = true;
  result = other.CreateFirstTab("Избранное", std::make_shared<const ui::Bitmap>(4, 4));
  EXPECT_FALSE(result.catalogueSaved);
  EXPECT_FALSE(result.pictureSaved);
  EXPECT_EQ(other.VST.TotalCount(), 1u);
}

TEST_F(CatalogueTest, LoadNumbersEveryNodeInPreOrderAndReadsNoPicture) {
  files.files["C:\\p\\a.png"] = FakePictureCodecs::File(2, 2);
  files.files["C:\\p\\b.png"] = FakePictureCodecs::File(5, 5);
  files.files["C:\\p\\bad.png"] = "not a picture";
  files.files["none"] = FakePictureCodecs::File(9, 9);  // never taken for a sub-section
  AddTreeText(catalogue.VST, "A(S(missing,bad),b),B");
  const std::pair<const char*, const char*> icons[] = {
      {"A", "C:\\p\\a.png"}, {"S", "none"}, {"missing", "C:\\p\\missing.png"},
      {"bad", "C:\\p\\bad.png"}, {"b", "C:\\p\\b.png"}, {"B", "C:\\p\\a.png"}};
  // The icons include a file that exists, one that is missing and one that does not decode, so the
  // load can be seen to leave all of them alone.
  for (auto [caption, icon] : icons) catalogue.VST.GetNodeData(Find(caption))->IconFile = icon;
  // Expanded before saving, so that the collapsed state after loading shows the load does not
  // restore expansion.
  catalogue.VST.FullExpand();
  ASSERT_TRUE(catalogue.SaveToFile());
  catalogue.VST.Clear();

  const LoadResult result = catalogue.LoadTreeFromDAT();
  EXPECT_TRUE(result.Loaded());
  const char* order[] = {"A", "S", "missing", "bad", "b", "B"};
  for (int i = 0; i < 6; ++i) {
    // Numbers follow pre-order starting at 1: a parent comes before its children, and its children
    // come before its next sibling.
    EXPECT_EQ(catalogue.VST.GetNodeData(Find(order[i]))->ImageIndex, i + 1) << order[i];
    EXPECT_FALSE(catalogue.VST.Expanded(Find(order[i])));
  }
  // The pictures are the screen's to read, when it shows them.
  EXPECT_EQ(codecs.decodes, 0);

  // A reload numbers anew.
  catalogue.VST.DeleteNode(Find("A"));
  ASSERT_TRUE(catalogue.SaveToFile());
  catalogue.LoadTreeFromDAT();
  // With A and its three descendants deleted, B is now the first node and is numbered 1 again
  // instead of keeping 6.
  EXPECT_EQ(catalogue.VST.GetNodeData(Find("B"))->ImageIndex, 1);
}

TEST_F(CatalogueTest, MissingFileKeepsTheTree) {
  AddTreeText(catalogue.VST, "Imported(x)");
  const LoadResult result = catalogue.LoadTreeFromDAT();
  EXPECT_EQ(result.status, LoadStatus::Missing);
  EXPECT_EQ(TreeText(catalogue.VST), "Imported(x)");
  EXPECT_EQ(files.files.count(kItems), 0u);  // loading writes nothing
}

TEST_F(CatalogueTest, UnreadableFileIsKeptAsideOnceAndNeverOverwritten) {
  files.files[kItems] = BrokenFile();
  // The .bad name is already taken by other bytes, so the copy goes to the next free name, .bad1,
  // and the earlier copy is left untouched.
  files.files["C:\\T\\items.dat.bad"] = "an earlier copy";

  LoadResult result = catalogue.LoadTreeFromDAT();
  EXPECT_EQ(result.status, LoadStatus::Corrupt);
  EXPECT_EQ(result.keptAs, "C:\\T\\items.dat.bad1");
  EXPECT_EQ(files.files["C:\\T\\items.dat.bad1"], BrokenFile());
  EXPECT_EQ(files.files["C:\\T\\items.dat.bad"], "an earlier copy");
  EXPECT_EQ(TreeText(catalogue.VST), "A");  // what could be read

  // Loading the same file again keeps no second copy of it.
  result = catalogue.LoadFromFile();
  EXPECT_EQ(result.keptAs, "C:\\T\\items.dat.bad1");
  EXPECT_EQ(files.files.count("C:\\T\\items.dat.bad2"), 0u);

  // Now the catalogue in memory may be saved over it.
  ASSERT_TRUE(catalogue.SaveToFile());
  EXPECT_EQ(catalogue.LoadFromFile().status, LoadStatus::Loaded);

  // Another broken file gets a copy of its own.
  files.files[kItems] = BrokenFile('y');
  EXPECT_EQ(catalogue.LoadFromFile().keptAs, "C:\\T\\items.dat.bad2");
  EXPECT_EQ(files.files["C:\\T\\items.dat.bad1"], BrokenFile());
  EXPECT_EQ(files.files["C:\\T\\items.dat.bad2"], BrokenFile('y'));
}

TEST_F(CatalogueTest, NoSaveUntilTheUnreadableFileIsKeptAside) {
  files.files[kItems] = Signature(3) + Le32(0);  // a newer version than ours
  // With copies failing, the file cannot be kept aside, so the result names no copy and the tree
  // stays empty.
  files.failCopies = true;
  const LoadResult result = catalogue.LoadTreeFromDAT();
  EXPECT_EQ(result.status, LoadStatus::UnsupportedVersion);
  EXPECT_EQ(result.keptAs, "");
  EXPECT_TRUE(catalogue.VST.Empty());

  AddTreeText(catalogue.VST, "New");
  // Saving is refused without even attempting a write while the unreadable file has no copy.
  EXPECT_FALSE(catalogue.SaveToFile());
  EXPECT_EQ(files.files[kItems], Signature(3) + Le32(0));
  EXPECT_EQ(files.writes, 0);

  files.failCopies = false;
  // Once copies work, the save itself first keeps the old file aside as .bad and then writes the
  // tree.
  EXPECT_TRUE(catalogue.SaveToFile());
  EXPECT_EQ(files.files["C:\\T\\items.dat.bad"], Signature(3) + Le32(0));
  EXPECT_EQ(files.files[kItems], WriteItemsDat(catalogue.VST));
}

TEST_F(CatalogueTest, FileThatCannotBeOpenedLeavesTheTreeAndBlocksSaving) {
  files.files[kItems] = FirstCatalogueBytes();
  // The fake also refuses to copy an unreadable file, so nothing is kept aside, the tree in memory
  // stays and saving stays blocked.
  files.unreadable.insert(kItems);
  AddTreeText(catalogue.VST, "Kept");
  const LoadResult result = catalogue.LoadFromFile();
  EXPECT_EQ(result.status, LoadStatus::CannotRead);
  EXPECT_EQ(TreeText(catalogue.VST), "Kept");
  EXPECT_FALSE(catalogue.SaveToFile());
  EXPECT_EQ(files.files[kItems], FirstCatalogueBytes());

  files.unreadable.clear();  // readable again: the next load succeeds and saving is allowed
  EXPECT_TRUE(catalogue.LoadFromFile().Loaded());
  EXPECT_TRUE(catalogue.SaveToFile());
}

TEST_F(CatalogueTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  AddTreeText(catalogue.VST, "A");
  ASSERT_TRUE(catalogue.SaveToFile());
  const std::string saved = files.files[kItems];
  AddTreeText(catalogue.VST, "B");
  files.failWrites = true;
  EXPECT_FALSE(catalogue.SaveToFile());
  EXPECT_EQ(files.files[kItems], saved);
  EXPECT_EQ(TreeText(catalogue.VST), "A,B");  // the change stays in memory
}

TEST(CatalogueOnDisk, FirstCatalogueReadsBackWithItsPicture) {
  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  FakePictureCodecs codecs;
  platform::headless::Cp1251CodePage ansi;
  ASSERT_TRUE(disk.CreateFolder(folder.Path() + "Data"));
  {
    Catalogue first(disk, codecs, ansi, folder.Path());
    ASSERT_TRUE(first.CreateFirstTab("Избранное", std::make_shared<const ui::Bitmap>(7, 7)).catalogueSaved);
    first.VST.GetNodeData(first.VST.AddChild(first.VST.GetFirstChild(first.VST.Root())))->Caption = "Блокнот";
    ASSERT_TRUE(first.SaveToFile());
  }
  Catalogue second(disk, codecs, ansi, folder.Path());
  ASSERT_TRUE(second.LoadTreeFromDAT().Loaded());
  EXPECT_EQ(TreeText(second.VST), "Избранное(Блокнот)");
  // The favourites picture was written where the tab says.
  const auto written = disk.ReadFile(second.VST.GetNodeData(second.VST.GetFirstChild(second.VST.Root()))->IconFile.str());
  ASSERT_TRUE(written);
  EXPECT_EQ(codecs.Decode(*written)->Width(), 7);
}

TEST_F(CatalogueTest, FileThatCannotBeComparedIsRecognisedBySizeAndTime) {
  files.files[kItems] = BrokenFile();
  // The file can be copied but not read, so its bytes cannot be compared with earlier copies. The
  // catalogue tells files apart by the size and last-write time from Stamp instead.
  files.copyableOnly.insert(kItems);
  files.times[kItems] = 1000;
  EXPECT_EQ(catalogue.LoadFromFile().keptAs, "C:\\T\\items.dat.bad");
  EXPECT_EQ(catalogue.LoadFromFile().keptAs, "C:\\T\\items.dat.bad") << "the same file is kept once";
  // Two loads of the same file, one copy.
  EXPECT_EQ(files.copies, 1);

  files.times[kItems] = 2000;  // written again since: another file of the same size
  EXPECT_EQ(catalogue.LoadFromFile().keptAs, "C:\\T\\items.dat.bad1");
  files.files[kItems] += "z";  // another size
  // Each new size-and-time pair is kept under the next free name, giving three copies in all.
  EXPECT_EQ(catalogue.LoadFromFile().keptAs, "C:\\T\\items.dat.bad2");
  EXPECT_EQ(files.copies, 3);
  ASSERT_TRUE(catalogue.SaveToFile()) << "kept aside: it may be replaced";
}

// Files of their real size on the native disk, sparse, so that nothing takes the space.
class CatalogueOnDiskTest : public ::testing::Test {
 protected:
  // Native() gives the folder in the form std::filesystem takes, while the catalogue is given
  // folder.Path().
  std::string Native(const std::string& name) const { return folder.Native() + "/" + name; }
  // Writes head, then resize_file extends the file to size, and the added part reads as zero
  // bytes.
  void Sparse(const std::string& name, std::uintmax_t size, const std::string& head = "x") {
    std::ofstream(Native(name), std::ios::binary) << head;
    std::filesystem::resize_file(Native(name), size);
  }
  // Sorted, so the comparison does not depend on the order in which the directory lists its
  // entries.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Native())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  FakePictureCodecs codecs;
  platform::headless::Cp1251CodePage ansi;
};

TEST_F(CatalogueOnDiskTest, FileBeyondTheLimitIsNeitherReadNorCopiedNorReplaced) {
  // 2 << 30 = 2,147,483,648 bytes, whose head is the signature alone.
  const std::uintmax_t size = std::uintmax_t{2} << 30;  // 2 GiB
  Sparse("items.dat", size, Signature());
  platform::Log::Clear();
  // Two separate Catalogue objects each refuse the file. The count below expects the refusal to be
  // logged once across both.
  for (int start = 0; start < 2; ++start) {
    Catalogue catalogue(disk, codecs, ansi, folder.Path());
    const LoadResult result = catalogue.LoadTreeFromDAT();
    EXPECT_EQ(result.status, LoadStatus::TooLarge);
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(result.keptAs, "");
    AddTreeText(catalogue.VST, "New");
    EXPECT_FALSE(catalogue.SaveToFile());
    EXPECT_EQ(Names(), std::vector<std::string>{"items.dat"}) << "no copy, no temporary file";
    EXPECT_EQ(std::filesystem::file_size(Native("items.dat")), size);
  }
  const auto lines = platform::Log::Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.starts_with("Refused unread: " + folder.Path()); }),
            1) << "the same file is told once";
  // Once the user takes it away, the catalogue in memory is saved.
  Catalogue catalogue(disk, codecs, ansi, folder.Path());
  ASSERT_EQ(catalogue.LoadFromFile().status, LoadStatus::TooLarge);
  std::filesystem::remove(Native("items.dat"));
  AddTreeText(catalogue.VST, "New");
  EXPECT_TRUE(catalogue.SaveToFile());
}

TEST_F(CatalogueOnDiskTest, CopiesNeverTakeMoreThanTheirBound) {
  // Earlier copies of other broken files, together near the bound.
  Sparse("items.dat.bad", Catalogue::kMaxFileBytes);
  // Together the two copies take kMaxKeptBytes - 10 bytes. The broken file is 12 + 4 + 20 = 36
  // bytes, so one more copy would pass the bound.
  Sparse("items.dat.bad1", Catalogue::kMaxKeptBytes - Catalogue::kMaxFileBytes - 10);
  const std::string broken = Signature() + Le32(1) + "junk that is no node";
  std::ofstream(Native("items.dat"), std::ios::binary) << broken;
  Catalogue catalogue(disk, codecs, ansi, folder.Path());
  platform::Log::Clear();
  EXPECT_EQ(catalogue.LoadFromFile().keptAs, "");
  EXPECT_TRUE(platform::Log::Contains("Not kept aside"));
  EXPECT_FALSE(disk.FileExists(folder.Path() + "items.dat.bad2"));
  AddTreeText(catalogue.VST, "New");
  EXPECT_FALSE(catalogue.SaveToFile()) << "not kept aside, so not replaced";
  EXPECT_EQ(disk.ReadFile(folder.Path() + "items.dat"), broken);

  // With room again (the user removed a copy), it is kept aside and saving goes on.
  std::filesystem::remove(Native("items.dat.bad1"));
  // The save tries again to keep the file aside, taking the freed name .bad1, before it writes.
  EXPECT_TRUE(catalogue.SaveToFile());
  EXPECT_EQ(disk.ReadFile(folder.Path() + "items.dat.bad1"), broken);
}

TEST_F(CatalogueOnDiskTest, ReadOnlyCatalogueIsNeverReplaced) {
  {
    Catalogue first(disk, codecs, ansi, folder.Path());
    AddTreeText(first.VST, "A");
    ASSERT_TRUE(first.SaveToFile());
  }
  const std::string saved = *disk.ReadFile(folder.Path() + "items.dat");
  // Removes the owner's write permission, so that replacing the file fails.
  std::filesystem::permissions(Native("items.dat"), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  Catalogue catalogue(disk, codecs, ansi, folder.Path());
  ASSERT_TRUE(catalogue.LoadFromFile().Loaded());
  AddTreeText(catalogue.VST, "B");
  platform::Log::Clear();
  EXPECT_FALSE(catalogue.SaveToFile());
  EXPECT_TRUE(platform::Log::Contains("Not saved"));
  EXPECT_EQ(TreeText(catalogue.VST), "A,B") << "the change stays in memory";
  EXPECT_EQ(disk.ReadFile(folder.Path() + "items.dat"), saved);
  // The file is still read-only afterwards: the failed save left its permissions as they were.
  EXPECT_EQ(std::filesystem::status(Native("items.dat")).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

}  // namespace
}  // namespace catalogue
