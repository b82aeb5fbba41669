// The icon view on the headless host: frames and cells of flat and sectioned tabs, the empty
// tab, the slider and its scrolling arithmetic, the frame handlers and the re-layout after a
// screen change. On the 1024-pixel screen with the wide sidebar and the 80-pixel widest name
// "Multimedia", the selected tab ends at 171, so the view starts at X0 = 241.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenTestSupport.h"
#include "app/Globals.h"
#include "screen/ScrollModel.h"

namespace {

using screen_test::CatalogueFile;
using screen_test::SidebarOf;
using screen_test::ViewOf;

constexpr int kX0 = 241;
constexpr int kY0 = 40;

struct Started {
  explicit Started(const CatalogueFile& file, int width = 1024, int height = 600, const std::string& ini = {})
      : program(width, height) {
    file.WriteTo(program);
    if (!ini.empty()) program.WriteFile("Tessaro.ini", ini);
    EXPECT_TRUE(program.Start());
  }
  screen::IconView& view() { return ViewOf(program); }
  screen::Sidebar& sidebar() { return SidebarOf(program); }
  ProgramFixture program;
};

CatalogueFile FlatTab(int items) {
  CatalogueFile file;
  file.Items(file.Tab("Multimedia"), "Item", items);
  file.Tab("Games");
  return file;
}

TEST(IconView, FlatTabOnTheReferenceScreen) {
  Started started(FlatTab(3));
  auto& view = started.view();
  EXPECT_EQ(started.sidebar().TabRightEdge(0), 171);
  EXPECT_EQ(view.X0(), kX0);
  ASSERT_EQ(view.GroupSlots.size(), 1u);
  const screen::GroupSlot& group = view.GroupSlots[0];
  EXPECT_EQ(group.TopLeft->BoundsRect(), ui::Rect::FromBounds(kX0 - 56, kY0, 21, 17));
  EXPECT_EQ(group.TopMiddle->BoundsRect(), ui::Rect::FromBounds(kX0 - 35, kY0, 1024 - (kX0 - 35) - 70, 17));
  EXPECT_EQ(group.TopRight->BoundsRect().right, 1024 - 45);
  EXPECT_EQ(group.MiddleMiddle->Left(), 198);
  EXPECT_EQ(group.MiddleMiddle->Width(), 769);
  EXPECT_EQ(group.MiddleRight->BoundsRect().right, 1024 - 43);
  EXPECT_EQ(group.BottomRight->BoundsRect().right, 1024 - 45);
  EXPECT_EQ(group.GroupTitle->BoundsRect(), ui::Rect::FromBounds(kX0 - 56, kY0 + 10, 769, 26));
  EXPECT_EQ(group.GroupTitle->Caption(), "Multimedia");
  EXPECT_TRUE(group.GroupTitle->GetFont().bold);
  EXPECT_EQ(group.GroupTitle->GetFont().Size(), 14);
  // One row of 64-pixel pictures with their captions under them.
  ASSERT_EQ(view.IconSlots.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    const screen::IconSlot& icon = view.IconSlots[n];
    EXPECT_EQ(icon.IconImage->BoundsRect(), ui::Rect::FromBounds(kX0 + 140 * n, kY0 + 50, 64, 64));
    EXPECT_EQ(icon.IconCaption->BoundsRect(), ui::Rect::FromBounds(kX0 + 140 * n - 24, kY0 + 118, 114, 44));
    EXPECT_EQ(icon.IconCaption->Caption(), "Item" + std::to_string(n + 1));
    EXPECT_EQ(icon.IconImage->Tag(), n);
    // No picture file: the 48-pixel error picture of a flat tab, at the icon's size.
    EXPECT_EQ(started.program.Main().Screen->Scaled().SourceOf(icon.IconImage->Picture()),
              started.program.Main().imgError->Picture());
    EXPECT_EQ(icon.IconImage->Picture()->Width(), 64);
  }
  EXPECT_EQ(group.MiddleLeft->Height(), 151);
  EXPECT_EQ(group.BottomLeft->Top(), kY0 + 168);
  EXPECT_EQ(view.ScrollExtent, kY0 + 168 + 390);
  EXPECT_EQ(view.lblIconCounter->Tag(), 2);
  EXPECT_EQ(view.lblNode->Caption(), "Multimedia");
}

TEST(IconView, RowsOfFiveColumnsGrowTheFrame) {
  struct Case {
    int items;
    int height;
  };
  for (const Case c : {Case{5, 151}, Case{6, 271}, Case{7, 271}, Case{11, 391}}) {
    SCOPED_TRACE(c.items);
    Started started(FlatTab(c.items));
    auto& view = started.view();
    const screen::GroupSlot& group = view.GroupSlots[0];
    EXPECT_EQ(group.MiddleMiddle->Height(), c.height);
    EXPECT_EQ(group.BottomMiddle->Top(), kY0 + 17 + c.height);
    const screen::IconSlot& last = view.IconSlots.back();
    const int n = c.items - 1;
    EXPECT_EQ(last.IconImage->Left(), kX0 + 140 * (n % 5));
    EXPECT_EQ(last.IconImage->Top(), kY0 + 50 + 120 * (n / 5));
  }
}

TEST(IconView, ANarrowViewPutsEveryIconInTheFirstRow) {
  // On a 300-pixel-wide screen the middle of the frame is narrower than one column.
  Started started(FlatTab(3), 300, 600, "[Album View]\r\nWidth=Narrow\r\n");
  auto& view = started.view();
  ASSERT_LT(view.GroupSlots[0].MiddleMiddle->Width(), 140);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(view.IconSlots[n].IconImage->Top(), kY0 + 50);
    EXPECT_EQ(view.IconSlots[n].IconImage->Left(), view.X0() + 140 * n);
  }
}

TEST(IconView, SectionedTabStacksOneFramePerSection) {
  CatalogueFile file;
  const auto tab = file.Tab("Multimedia");
  file.Items(file.Section(tab, "First"), "A", 2);
  file.Items(file.Section(tab, "Second"), "B", 6);
  file.Section(tab, "Third");
  // An item named like the placeholder is shown like any other.
  file.Item(file.Section(tab, "Fourth"), "Error");
  Started started(file);
  auto& view = started.view();
  ASSERT_EQ(view.GroupSlots.size(), 4u);
  const int tops[] = {kY0, kY0 + 168 + 25, kY0 + 168 + 25 + 288 + 25, kY0 + 168 + 25 + 288 + 25 + 168 + 25};
  const int heights[] = {151, 271, 151, 151};
  const char* titles[] = {"First", "Second", "Third", "Fourth"};
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(g);
    const screen::GroupSlot& group = view.GroupSlots[g];
    EXPECT_EQ(group.TopLeft->Top(), tops[g]);
    EXPECT_EQ(group.MiddleLeft->Height(), heights[g]);
    EXPECT_EQ(group.GroupTitle->Caption(), titles[g]);
    EXPECT_TRUE(group.GroupTitle->Visible() && group.BottomRight->Visible());
  }
  // Icons are numbered across the groups; the section without items takes number 8, empty.
  ASSERT_EQ(view.IconSlots.size(), 10u);
  EXPECT_EQ(view.IconSlots[1].IconCaption->Caption(), "A2");
  EXPECT_EQ(view.IconSlots[2].IconCaption->Caption(), "B1");
  EXPECT_EQ(view.IconSlots[2].IconImage->Top(), tops[1] + 50);
  EXPECT_EQ(view.IconSlots[7].IconImage->Top(), tops[1] + 50 + 120);
  EXPECT_TRUE(view.IconSlots[8].Empty());
  EXPECT_EQ(view.IconSlots[9].IconCaption->Caption(), "Error");
  EXPECT_EQ(view.IconSlots[9].IconImage->Tag(), 9);
  EXPECT_EQ(view.lblIconCounter->Tag(), 9);
  // A sectioned tab's missing pictures are the 64-pixel error picture.
  EXPECT_EQ(started.program.Main().Screen->Scaled().SourceOf(view.IconSlots[0].IconImage->Picture()),
            started.program.Main().imgError64->Picture());
}

TEST(IconView, ATabWithoutChildrenShowsOneEmptyFrame) {
  CatalogueFile file;
  file.Item(file.Tab("Multimedia"), "Something");
  file.Tab("Empty");
  Started started(file);
  started.program.ClickOn(*started.sidebar().TabSlots[1].TabLabel);
  auto& view = started.view();
  ASSERT_EQ(view.GroupSlots.size(), 1u);
  EXPECT_TRUE(view.IconSlots.empty());
  const screen::GroupSlot& group = view.GroupSlots[0];
  EXPECT_EQ(group.GroupTitle->Caption(), "Empty");
  EXPECT_EQ(group.MiddleLeft->Height(), 151);
  for (ui::Control* control : group.Controls()) {
    EXPECT_TRUE(control->Visible());
    EXPECT_EQ(control->Hint(), "Empty");
  }
  // The title lies above the frame's middle row, which would otherwise dim it.
  const auto& children = started.program.Main().Children();
  auto stackIndex = [&](const ui::Control* c) {
    return std::find_if(children.begin(), children.end(), [&](const auto& p) { return p.get() == c; }) -
           children.begin();
  };
  EXPECT_GT(stackIndex(group.GroupTitle), stackIndex(group.MiddleMiddle));
}

TEST(IconView, NoItemOrSectionIsLeftOut) {
  CatalogueFile file;
  file.Items(file.Tab("Many items"), "Item", 40);
  const auto sectioned = file.Tab("Many sections");
  for (int s = 1; s <= 8; ++s) file.Items(file.Section(sectioned, "S" + std::to_string(s)), "I", 1);
  Started started(file);
  auto& view = started.view();
  EXPECT_EQ(view.IconSlots.size(), 40u);
  EXPECT_EQ(view.IconSlots[39].IconCaption->Caption(), "Item40");
  started.program.ClickOn(*started.sidebar().TabSlots[1].TabLabel);
  EXPECT_EQ(view.GroupSlots.size(), 8u);
  EXPECT_EQ(view.IconSlots.size(), 8u);
}

TEST(IconView, SliderArithmetic) {
  struct Case {
    int extent;
    int percent;
    int unit;
    int offset;
  };
  // A 540-pixel track with a 90-pixel thumb dragged to its bottom.
  const screen::ScrollTrack track{42, 540, 90};
  const int bottom = screen::ClampThumbTop(track, 10000);
  EXPECT_EQ(bottom, 42 + 450);
  for (const Case c : {Case{1000, -83, 1, -83}, Case{2000, -83, 3, -249}}) {
    EXPECT_EQ(screen::ThumbPercent(track, bottom), c.percent);
    EXPECT_EQ(screen::ScrollUnit(track, c.extent), c.unit);
    EXPECT_EQ(screen::ViewOffset(track, bottom, c.extent), c.offset);
  }
  EXPECT_EQ(screen::ClampThumbTop(track, 42 + 100), 42 + 100);
  EXPECT_EQ(screen::ClampThumbTop(track, 42 + 540 - 89), 42 + 450);
  EXPECT_EQ(screen::ClampThumbTop(track, 0), 42);
  EXPECT_EQ(screen::ViewOffset(track, 42, 2000), 0);
}

TEST(IconView, ScrollExtentGrowsOnlyWhereTheEndIsOutOfReach) {
  const screen::ScrollTrack track{42, 535, 90};
  // Thumb at the bottom: 83 percent. A view that fits keeps its extent as built.
  EXPECT_EQ(screen::ReachableScrollExtent(track, 718, -100), 718);
  EXPECT_EQ(screen::ReachableScrollExtent(track, 1318, 50), 1318);
  // 354 pixels beyond the window need 5 pixels per percent: five track heights.
  const int extent = screen::ReachableScrollExtent(track, 1318, 354);
  EXPECT_EQ(extent, 5 * 535);
  EXPECT_LE(screen::ViewOffset(track, screen::ClampThumbTop(track, 10000), extent), -354);
}

TEST(IconView, SliderSitsAtTheRightEdge) {
  struct Case {
    const char* ini;
    int top;
    int height;
  };
  for (const Case& c : {Case{"", 42, 599 - 24 - 40}, Case{"[Appearance]\r\nBigTopPanel=True\r\n", 60, 599 - 50 - 40}}) {
    Started started(FlatTab(1), 1024, 600, c.ini);
    auto& view = started.view();
    EXPECT_EQ(view.imgSlider->BoundsRect(), ui::Rect::FromBounds(1024 - 33, c.top, 22, c.height));
    EXPECT_EQ(view.imgSliderThumb->BoundsRect(), ui::Rect::FromBounds(1024 - 31, c.top, 22, 90));
  }
}

TEST(IconView, TrackPressAndThumbDragScrollTheView) {
  Started started(FlatTab(31));
  auto& view = started.view();
  auto& program = started.program;
  const screen::ScrollTrack track = view.Track();
  const int firstTop = view.IconSlots[0].IconImage->Top();
  const int titleTop = view.GroupSlots[0].GroupTitle->Top();

  // A press 100 pixels below the track's top puts the thumb's top there.
  program.Host().Click(program.ScreenPointOf(*view.imgSlider, {5, 100}));
  EXPECT_EQ(view.imgSliderThumb->Top(), track.top + 100);
  const int offset = screen::ViewOffset(track, track.top + 100, view.ScrollExtent);
  ASSERT_LT(offset, 0);
  EXPECT_EQ(view.IconSlots[0].IconImage->Top(), firstTop + offset);
  EXPECT_EQ(view.IconSlots[0].IconCaption->Top(), firstTop + 68 + offset);
  EXPECT_EQ(view.GroupSlots[0].GroupTitle->Top(), titleTop + offset);
  EXPECT_FALSE(view.imgIconSelected->Visible());

  // Dragging the thumb to the bottom of the track brings the last row into the window.
  program.Host().Advance(1000);
  const ui::Point grip = program.CentreOf(*view.imgSliderThumb);
  program.Host().Press(grip);
  program.Host().MoveTo({grip.x, grip.y + 1000});
  EXPECT_EQ(view.imgSliderThumb->Top(), track.top + track.height - track.thumbHeight);
  program.Host().Release({grip.x, grip.y + 1000});
  const screen::GroupSlot& group = view.GroupSlots[0];
  EXPECT_LE(group.BottomLeft->Top() + group.BottomLeft->Height(), program.Main().Height());
  EXPECT_GE(view.IconSlots.back().IconImage->Top(), program.Main().Panel->Height());
  EXPECT_FALSE(view.SliderDragging);
}

TEST(IconView, PointingAtAnIconLaysTheSelectionBehindIt) {
  Started started(FlatTab(3));
  auto& view = started.view();
  const screen::IconSlot& icon = view.IconSlots[1];
  started.program.Host().MoveTo(started.program.CentreOf(*icon.IconImage));
  EXPECT_TRUE(view.imgIconSelected->Visible());
  EXPECT_EQ(view.imgIconSelected->BoundsRect(),
            ui::Rect::FromBounds(icon.IconImage->Left() - 33 + 1, icon.IconImage->Top() - 12, 130, 130));
  EXPECT_TRUE(icon.IconCaption->GetFont().bold);
  EXPECT_EQ(view.Label1->Caption(), "Item2");
  started.program.Host().MoveTo(started.program.CentreOf(*view.IconSlots[2].IconCaption));
  EXPECT_FALSE(icon.IconCaption->GetFont().bold);
  EXPECT_TRUE(view.IconSlots[2].IconCaption->GetFont().bold);
}

TEST(IconView, FramePointingFocusesTheGroupsOwnNode) {
  // A section named like a tab: the frame still stands for its section.
  CatalogueFile file;
  const auto tab = file.Tab("Multimedia");
  file.Item(file.Section(tab, "Games"), "Chess");
  file.Tab("Games");
  Started started(file);
  auto& view = started.view();
  auto& tree = started.program.Main().Items->VST;
  started.program.Host().MoveTo(started.program.CentreOf(*view.GroupSlots[0].TopMiddle));
  EXPECT_EQ(view.lblNode->Caption(), "Games");
  EXPECT_EQ(tree.FocusedNode(), view.GroupSlots[0].Node);
  EXPECT_EQ(tree.GetNodeLevel(tree.FocusedNode()), 1);
}

TEST(IconView, ANewScreenSizeLaysEverythingOutAgain) {
  Started started(FlatTab(7));
  auto& program = started.program;
  program.Fakes().desktop->size = {1280, 800};
  program.Host().Capture(program.Main());  // the next paint notices the change
  EXPECT_EQ(program.Main().BoundsRect(), ui::Rect::FromBounds(0, 0, 1280, 799));
  EXPECT_EQ(program.Main().Background->Height(), 799);
  auto& view = started.view();
  EXPECT_EQ(view.imgSlider->BoundsRect(), ui::Rect::FromBounds(1280 - 33, 42, 22, 799 - 24 - 40));
  EXPECT_EQ(view.GroupSlots[0].MiddleMiddle->Width(), 1280 - 198 - 57);
  EXPECT_EQ(view.IconSlots.size(), 7u);
  EXPECT_EQ(view.IconSlots[6].IconImage->Top(), kY0 + 50);  // seven columns now
  EXPECT_EQ(started.sidebar().imgSidebar->Height(), 799 - 24);
}

}  // namespace
