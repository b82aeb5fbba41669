// Reordering by dragging, on the headless host: tabs and icons exchange places on the screen
// and in the catalogue at once, items.dat is written at every release, and two nodes of the
// same name never make a drag move the wrong one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ScreenTestSupport.h"
#include "screen/NodeExchange.h"

namespace {

using screen_test::CatalogueFile;
using screen_test::ChildNames;
using screen_test::SavedCatalogue;
using screen_test::SidebarOf;
using screen_test::TabNames;
using screen_test::TabNamesOnScreen;
using screen_test::InteractionOf;
using screen_test::Centre;
using screen_test::ItemOf;
using screen_test::PictureCentre;
using screen_test::CaptionCentre;
using screen_test::SliderOf;
using screen_test::TabCentre;
using screen_test::TabNameCentre;
using screen_test::TabPictureCentre;
using screen_test::ViewOf;
using Names = std::vector<std::string>;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Started {
  explicit Started(const CatalogueFile& file) {
    file.WriteTo(program);
    EXPECT_TRUE(program.Start());
  }
  catalogue::ItemTree& tree() { return program.Main().Items->VST; }
  // Presses at `from`, moves there in a few steps by (dx, dy), holds (a drag, not a click that
  // launches) and releases.
  void Drag(ui::Point from, int dx, int dy) {
    auto& host = program.Host();
    host.Press(from);
    for (int step = 1; step <= 4; ++step) host.MoveTo({from.x + dx * step / 4, from.y + dy * step / 4});
    host.Advance(300);
    host.Release({from.x + dx, from.y + dy});
  }
  ProgramFixture program;
};

TEST(NodeExchange, TwoNodesTradePlaces) {
  struct Case {
    const char* name;
    const char* dragged;
    const char* other;
    Names first, second;  // children of the two sections afterwards
  };
  const Case cases[] = {
      {"neighbours, downwards", "a", "b", {"b", "a", "c"}, {"x", "y"}},
      {"neighbours, upwards", "c", "b", {"a", "c", "b"}, {"x", "y"}},
      {"first and last", "a", "c", {"c", "b", "a"}, {"x", "y"}},
      {"across sections, both first", "a", "x", {"x", "b", "c"}, {"a", "y"}},
      {"across sections, both later", "c", "y", {"a", "b", "y"}, {"x", "c"}},
      {"across sections, first and later", "x", "b", {"a", "x", "c"}, {"b", "y"}},
      {"itself", "b", "b", {"a", "b", "c"}, {"x", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CatalogueFile file;
    const auto tab = file.Tab("Tab");
    const auto first = file.Section(tab, "First");
    const auto second = file.Section(tab, "Second");
    std::map<std::string, catalogue::Node> nodes;
    for (const char* name : {"a", "b", "c"}) nodes[name] = file.Item(first, name);
    for (const char* name : {"x", "y"}) nodes[name] = file.Item(second, name);
    screen::ExchangeNodes(file.tree, nodes[c.dragged], nodes[c.other]);
    EXPECT_EQ(ChildNames(file.tree, first), c.first);
    EXPECT_EQ(ChildNames(file.tree, second), c.second);
  }
}

CatalogueFile ThreeTabs() {
  CatalogueFile file;
  for (const char* name : {"Alpha", "Beta", "Gamma"}) file.Item(file.Tab(name), std::string(name) + " item");
  return file;
}

TEST(TabDrag, ThirdTabOntoTheSecondExchangesThemAndSavesOnRelease) {
  Started started(ThreeTabs());
  auto& sidebar = SidebarOf(started.program);
  auto& host = started.program.Host();
  const ui::Point from = TabNameCentre(started.program, 2);
  host.Press(from);
  for (const int dy : {-10, -30, -51}) host.MoveTo({from.x, from.y + dy});
  // At once on the screen and in the tree; the file waits for the release.
  EXPECT_EQ(sidebar.Tabs()[2].top, 96);
  EXPECT_EQ(sidebar.Tabs()[1].top, 147);
  EXPECT_EQ(sidebar.Tabs()[1].Picture().top, 148);
  EXPECT_EQ(TabNamesOnScreen(sidebar), (Names{"Alpha", "Gamma", "Beta"}));
  EXPECT_EQ(TabNames(started.tree()), (Names{"Alpha", "Gamma", "Beta"}));
  EXPECT_EQ(TabNames(SavedCatalogue(started.program)), (Names{"Alpha", "Beta", "Gamma"}));

  host.Release({from.x, from.y - 51});
  EXPECT_EQ(TabNames(SavedCatalogue(started.program)), (Names{"Alpha", "Gamma", "Beta"}));
  EXPECT_EQ(sidebar.Tabs()[2].slotTop, 96);
  // The next layout numbers the slots in the new order.
  sidebar.DrawSidebar();
  EXPECT_EQ(sidebar.Tabs()[1].name, "Gamma");
}

TEST(TabDrag, DraggingByThePictureKeepsTheTabUnderThePointer) {
  Started started(ThreeTabs());
  auto& sidebar = SidebarOf(started.program);
  auto& host = started.program.Host();
  const ui::Point from = TabPictureCentre(started.program, 0);
  host.Press(from);
  for (int dy = 1; dy <= 25; ++dy) host.MoveTo({from.x, from.y + dy});
  // 25 pixels down, past the 20-pixel snap of its own place; no creeping by the picture's offset.
  EXPECT_EQ(sidebar.Tabs()[0].top, 45 + 25);
  EXPECT_EQ(sidebar.Tabs()[0].Picture().top, 46 + 25);
  host.Release({from.x, from.y + 25});
  EXPECT_EQ(sidebar.Tabs()[0].top, 45);
}

TEST(TabDrag, AFastMoveOverSeveralTabsKeepsScreenAndCatalogueAlike) {
  CatalogueFile file;
  for (const char* name : {"A", "B", "C", "D"}) file.Tab(name);
  Started started(file);
  auto& sidebar = SidebarOf(started.program);
  // One move from D's place straight onto A's.
  auto& host = started.program.Host();
  const ui::Point from = TabCentre(started.program, 3);
  host.Press(from);
  host.MoveTo({from.x, from.y - 3 * 51});
  host.Release({from.x, from.y - 3 * 51});
  EXPECT_EQ(TabNamesOnScreen(sidebar), (Names{"D", "B", "C", "A"}));
  EXPECT_EQ(TabNamesOnScreen(sidebar), TabNames(started.tree()));
  EXPECT_EQ(TabNames(SavedCatalogue(started.program)), TabNames(started.tree()));
}

TEST(TabDrag, TabsOfTheSameNameStayApart) {
  CatalogueFile file;
  const auto first = file.Tab("Games");
  file.Item(first, "Chess");
  const auto second = file.Tab("Games");
  file.Item(second, "Go");
  file.Tab("Office");
  Started started(file);
  auto& sidebar = SidebarOf(started.program);
  // The second "Games" down onto "Office".
  started.Drag(TabCentre(started.program, 1), 0, 51);
  auto& tree = started.tree();
  EXPECT_EQ(TabNames(tree), (Names{"Games", "Office", "Games"}));
  EXPECT_EQ(ChildNames(tree, tree.GetFirstChild(tree.Root())), Names{"Chess"});
  EXPECT_EQ(ChildNames(tree, tree.GetLastChild(tree.Root())), Names{"Go"});
}

TEST(TabDrag, AfterShiftingTheTabsDragStaysWhereTheTabsAre) {
  CatalogueFile file;
  for (int i = 1; i <= 12; ++i) file.Tab("Tab" + std::to_string(i));
  Started started(file);
  auto& sidebar = SidebarOf(started.program);
  sidebar.imgScroll_arrow_upClick();
  const ui::Point from = TabCentre(started.program, 5);
  started.Drag(from, 0, -51);
  EXPECT_EQ(TabNames(started.tree())[4], "Tab6");
  // Back at its shifted place after the release, not where it was before the shift.
  EXPECT_EQ(sidebar.Tabs()[5].top, 45 + 4 * 51 - 50);
}

TEST(Release, AReleaseThatMovedNothingLeavesTheFileAsItWasRead) {
  Started started(ThreeTabs());
  auto& program = started.program;
  const std::string before = ReadBytes(program.NativePath("items.dat"));
  const auto written = std::filesystem::last_write_time(program.NativePath("items.dat"));
  // A tab, an icon's picture and its caption: clicked, pressed and released in place.
  for (const ui::Point at : {TabNameCentre(program, 1), PictureCentre(program, 0), CaptionCentre(program, 0)}) {
    program.Host().Advance(1000);
    program.Host().Click(at);
  }
  EXPECT_EQ(ReadBytes(program.NativePath("items.dat")), before);
  EXPECT_EQ(std::filesystem::last_write_time(program.NativePath("items.dat")), written);

  // A drag that moved a tab saves, and so does the release after a failed save.
  std::filesystem::permissions(program.NativePath("items.dat"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  started.Drag(TabNameCentre(program, 2), 0, -51);
  EXPECT_EQ(TabNames(SavedCatalogue(program)), (Names{"Alpha", "Beta", "Gamma"})) << "read-only: not replaced";
  std::filesystem::permissions(program.NativePath("items.dat"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  program.Host().Advance(1000);
  program.Host().Click(TabNameCentre(program, 0));
  EXPECT_EQ(TabNames(SavedCatalogue(program)), (Names{"Alpha", "Gamma", "Beta"}));
}

CatalogueFile FlatItems(const Names& names) {
  CatalogueFile file;
  const auto tab = file.Tab("Tab");
  for (const auto& name : names) file.Item(tab, name, "C:\\" + name + ".exe");
  return file;
}

TEST(IconDrag, OntoTheRightNeighbourExchangesThemAndScrollingKeepsCaptionsUnderPictures) {
  Started started(FlatItems({"One", "Two", "Three", "Four", "Five", "Six", "Seven"}));
  auto& program = started.program;
  auto& view = ViewOf(program);
  const catalogue::Node one = ItemOf(program, 0), two = ItemOf(program, 1);
  const ui::Rect home0 = view.PictureRect(one), home1 = view.PictureRect(two);
  started.Drag(PictureCentre(program, 0), 140, 0);

  auto& tree = started.tree();
  const Names expected{"Two", "One", "Three", "Four", "Five", "Six", "Seven"};
  EXPECT_EQ(ChildNames(tree, tree.GetFirstChild(tree.Root())), expected);
  const catalogue::ItemTree saved = SavedCatalogue(program);
  EXPECT_EQ(ChildNames(saved, saved.GetFirstChild(saved.Root())), expected);
  EXPECT_EQ(view.PictureRect(one), home1);
  EXPECT_EQ(view.PictureRect(two), home0);
  EXPECT_EQ(view.NodeAt(Centre(home1)), one);
  // No launch: the press was held.
  EXPECT_TRUE(program.Fakes().shell->opened.empty());

  // Scroll: every caption stays under its own picture.
  program.Host().Advance(1000);
  program.Host().Click(program.ScreenPointOf(SliderOf(program).TrackImage(), {5, 300}));
  ASSERT_NE(view.ScrollOffset(), 0);
  for (const catalogue::Node item : view.Items()) {
    EXPECT_EQ(view.CaptionRect(item).top, view.PictureRect(item).top + 68);
    EXPECT_EQ(view.CaptionRect(item).left, view.PictureRect(item).left - 24);
  }
  // The exchanged icon still launches its own item.
  program.Host().Advance(1000);
  program.Host().Click(Centre(view.PictureRect(one)));
  ASSERT_EQ(program.Fakes().shell->opened.size(), 1u);
  EXPECT_EQ(program.Fakes().shell->opened[0].file, "C:\\One.exe");
}

TEST(IconDrag, AcrossGroupsBothItemsChangeSections) {
  CatalogueFile file;
  const auto tab = file.Tab("Tab");
  const auto first = file.Section(tab, "First");
  file.Items(first, "A", 2);
  const auto second = file.Section(tab, "Second");
  file.Items(second, "B", 2);
  Started started(file);
  auto& program = started.program;
  auto& view = ViewOf(program);
  // B2 (item 3, second group, column 1) onto A1 (item 0, first group, column 0).
  const catalogue::Node b2 = ItemOf(program, 3);
  const ui::Rect from = view.PictureRect(b2), onto = view.PictureRect(ItemOf(program, 0));
  started.Drag(Centre(from), onto.left - from.left, onto.top - from.top);
  EXPECT_EQ(ChildNames(started.tree(), first), (Names{"B2", "A2"}));
  EXPECT_EQ(ChildNames(started.tree(), second), (Names{"B1", "A1"}));
  EXPECT_EQ(view.PictureRect(b2).top, view.Groups()[0].pieces[0].top + 50);
}

TEST(IconDrag, ItemsOfTheSameNameStayApart) {
  CatalogueFile file;
  const auto tab = file.Tab("Tab");
  file.Item(tab, "Same", "C:\\first.exe");
  file.Item(tab, "Same", "C:\\second.exe");
  file.Item(tab, "Other", "C:\\other.exe");
  Started started(file);
  auto& program = started.program;
  const catalogue::Node first = ItemOf(program, 0);
  // The second "Same" onto "Other".
  started.Drag(PictureCentre(program, 1), 140, 0);
  auto& tree = started.tree();
  std::vector<std::string> execs;
  for (auto node = tree.GetFirstChild(tree.GetFirstChild(tree.Root())); node; node = tree.GetNextSibling(node)) {
    execs.push_back(tree.GetNodeData(node)->Exec.str());
  }
  EXPECT_EQ(execs, (Names{"C:\\first.exe", "C:\\other.exe", "C:\\second.exe"}));
  // Pointing at the first one points at its own node.
  program.Host().MoveTo(Centre(ViewOf(program).PictureRect(first)));
  EXPECT_EQ(InteractionOf(program).PointedItem, first);
  EXPECT_EQ(tree.GetNodeData(InteractionOf(program).PointedItem)->Exec, "C:\\first.exe");
}

TEST(IconDrag, ASelectionEndsTheDrag) {
  Started started(FlatItems({"One", "Two", "Three"}));
  auto& program = started.program;
  auto& view = ViewOf(program);
  auto& host = program.Host();
  host.Press(PictureCentre(program, 0));
  // The view is rebuilt under the held press (another part re-selects the tab), the release
  // lands elsewhere.
  InteractionOf(program).SelectTab(0);
  host.Release({600, 500});
  const catalogue::Node two = ItemOf(program, 1);
  const ui::Rect home = view.PictureRect(two);
  // Pointing at another icon, moving within it: nothing follows the pointer.
  host.MoveTo(Centre(home));
  host.MoveTo({Centre(home).x + 31, Centre(home).y});  // still on it, and past the snap distance
  EXPECT_EQ(view.PictureRect(two), home);
  EXPECT_FALSE(view.Dragging());
}

}  // namespace
