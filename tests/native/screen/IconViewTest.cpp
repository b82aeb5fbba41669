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

using screen::IconViewPictures;
using screen_test::CaptionCentre;
using screen_test::CatalogueFile;
using screen_test::Centre;
using screen_test::ItemOf;
using screen_test::PictureCentre;
using screen_test::SidebarOf;
using screen_test::SliderOf;
using screen_test::ViewOf;
using Piece = IconViewPictures::Piece;

// Left edge of the first picture column. The frame is laid out from it: its top-left piece starts
// 56 pixels further left, at 185, and each later column adds 140.
constexpr int kX0 = 241;
// Top of the first frame. Pictures start 50 below it and captions 118 below it, so the first row's
// pictures begin at 90.
constexpr int kY0 = 40;

// Writes the catalogue into the program's folder and starts the program. Width and height default
// to the 1024 × 600 screen that kX0 and kY0 are measured on. EXPECT rather than ASSERT lets a
// failed start carry on into the checks, which then fail as well.
struct Started {
  explicit Started(const CatalogueFile& file, int width = 1024, int height = 600, const std::string& ini = {})
      : program(width, height) {
    file.WriteTo(program);
    // An empty ini writes no Tessaro.ini here, so the program runs with whatever WriteTo left in
    // the folder.
    if (!ini.empty()) program.WriteFile("Tessaro.ini", ini);
    EXPECT_TRUE(program.Start());
  }
  screen::IconView& view() { return ViewOf(program); }
  screen::ViewSlider& slider() { return SliderOf(program); }
  catalogue::ItemTree& tree() { return program.Main().Items->VST; }
  // n counts items as ItemOf does, which runs on from one section into the next. In the sectioned
  // case below, item 2 is B1.
  std::string Caption(int n) { return view().CaptionOf(ItemOf(program, n)); }
  screen::Sidebar& sidebar() { return SidebarOf(program); }
  ProgramFixture program;
};

// The widest tab name, "Multimedia", comes first and holds the items, named Item1 to ItemN. The
// empty "Games" tab gives the sidebar a second tab to select.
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
  ASSERT_EQ(view.Groups().size(), 1u);
  const screen::IconView::Group& group = view.Groups()[0];
  // The TopMiddle width works out to 1024 − 206 − 70 = 748. MiddleMiddle starts at 198 and runs
  // 769 pixels, to 967.
  EXPECT_EQ(group.pieces[Piece::TopLeft], ui::Rect::FromBounds(kX0 - 56, kY0, 21, 17));
  EXPECT_EQ(group.pieces[Piece::TopMiddle], ui::Rect::FromBounds(kX0 - 35, kY0, 1024 - (kX0 - 35) - 70, 17));
  EXPECT_EQ(group.pieces[Piece::TopRight].right, 1024 - 45);
  EXPECT_EQ(group.pieces[Piece::MiddleMiddle].left, 198);
  EXPECT_EQ(group.pieces[Piece::MiddleMiddle].Width(), 769);
  EXPECT_EQ(group.pieces[Piece::MiddleRight].right, 1024 - 43);
  EXPECT_EQ(group.pieces[Piece::BottomRight].right, 1024 - 45);
  EXPECT_EQ(group.titleBox, ui::Rect::FromBounds(kX0 - 56, kY0 + 10, 769, 26));
  EXPECT_EQ(group.title, "Multimedia");
  // One row of 64-pixel pictures with their captions under them.
  ASSERT_EQ(view.Items().size(), 3u);
  for (int n = 0; n < 3; ++n) {
    const catalogue::Node item = ItemOf(started.program, n);
    EXPECT_EQ(view.PictureRect(item), ui::Rect::FromBounds(kX0 + 140 * n, kY0 + 50, 64, 64));
    // Captions are 114 pixels wide and begin 24 pixels left of their 64-pixel picture. That makes
    // them wider than the column's picture and reaching under both neighbouring gaps.
    EXPECT_EQ(view.CaptionRect(item), ui::Rect::FromBounds(kX0 + 140 * n - 24, kY0 + 118, 114, 44));
    EXPECT_EQ(view.CaptionOf(item), "Item" + std::to_string(n + 1));
    EXPECT_EQ(view.NodeAt(Centre(view.PictureRect(item))), item);
  }
  // One row of icons makes a 151-pixel middle. The bottom pieces then start at 40 + 17 + 151 =
  // 208.
  EXPECT_EQ(group.pieces[Piece::MiddleLeft].Height(), 151);
  EXPECT_EQ(group.pieces[Piece::BottomLeft].top, kY0 + 168);
  // With one row, the extent is the bottom pieces' top plus 390: 208 + 390 = 598.
  EXPECT_EQ(started.slider().ScrollExtent(), kY0 + 168 + 390);
  // Between and around the frames lies the wallpaper: the view does not take the pointer there.
  EXPECT_EQ(view.NodeAt({kX0 - 56 + 10, kY0 + 100}), group.node);
  EXPECT_FALSE(view.NodeAt({700, 500}));
  EXPECT_FALSE(view.HitTest({700, 500}));
}

TEST(IconView, MissingPicturesAreTheErrorPictureOfTheirKindOfView) {
  // A flat tab's missing pictures are the 48-pixel error picture, a sectioned tab's the 64-pixel
  // one, each scaled to the icon size; a picture of its own shows as it is.
  CatalogueFile file;
  const auto flat = file.Tab("Flat");
  file.Item(flat, "Missing", "", "C:\\nowhere\\missing.png");
  const auto sectioned = file.Tab("Sectioned");
  file.Item(file.Section(sectioned, "Section"), "Missing");
  Started started(file);
  auto& main = started.program.Main();
  // Copies the first item's picture box out of a capture of the main window, one row at a time.
  // Each copy takes only the box's width from that row.
  auto shown = [&] {
    const ui::Bitmap picture = started.program.Host().Capture(main);
    const ui::Rect box = started.view().PictureRect(ItemOf(started.program, 0));
    ui::Bitmap part(box.Width(), box.Height());
    for (int y = 0; y < box.Height(); ++y) {
      std::copy_n(picture.Row(box.top + y) + box.left, box.Width(), part.Row(y));
    }
    return part;
  };
  const ui::Bitmap flatShown = shown();
  started.program.Host().Click(screen_test::TabNameCentre(started.program, 1));
  const ui::Bitmap sectionedShown = shown();
  // The same item position is compared in both tabs, so any difference comes from the two kinds of
  // error picture.
  EXPECT_FALSE(flatShown == sectionedShown) << "each kind of view has its own error picture";
  auto& scaled = main.Screen->Scaled();
  // Fitting the flat error picture to 64 × 64 must still report that picture as its source.
  EXPECT_EQ(scaled.SourceOf(scaled.Fitted(main.ErrorPictures.flat, 64, 64)), main.ErrorPictures.flat);
}

TEST(IconView, RowsOfFiveColumnsGrowTheFrame) {
  struct Case {
    int items;
    int height;
  };
  // Each extra row of five adds 120 pixels: 1 row is 151, 2 rows are 271, 3 rows are 391. Six and
  // seven items both need two rows.
  for (const Case c : {Case{5, 151}, Case{6, 271}, Case{7, 271}, Case{11, 391}}) {
    SCOPED_TRACE(c.items);
    Started started(FlatTab(c.items));
    auto& view = started.view();
    const screen::IconView::Group& group = view.Groups()[0];
    EXPECT_EQ(group.pieces[Piece::MiddleMiddle].Height(), c.height);
    // 17 is the height of the top pieces, so the bottom pieces start right under the middle.
    EXPECT_EQ(group.pieces[Piece::BottomMiddle].top, kY0 + 17 + c.height);
    const ui::Rect last = view.PictureRect(view.Items().back());
    const int n = c.items - 1;
    // With 11 items the last index is 10, which lands in column 0 of row 2, at top kY0 + 50 + 240.
    EXPECT_EQ(last.left, kX0 + 140 * (n % 5));
    EXPECT_EQ(last.top, kY0 + 50 + 120 * (n / 5));
  }
}

TEST(IconView, ANarrowViewPutsEveryIconInTheFirstRow) {
  // On a 300-pixel-wide screen the middle of the frame is narrower than one column.
  Started started(FlatTab(3), 300, 600, "[Album View]\r\nWidth=Narrow\r\n");
  auto& view = started.view();
  ASSERT_LT(view.Groups()[0].pieces[Piece::MiddleMiddle].Width(), 140);
  // The sidebar differs on this screen, so the columns are measured from the first picture rather
  // than from kX0.
  const int x0 = view.PictureRect(ItemOf(started.program, 0)).left;
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(view.PictureRect(ItemOf(started.program, n)).top, kY0 + 50);
    EXPECT_EQ(view.PictureRect(ItemOf(started.program, n)).left, x0 + 140 * n);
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
  ASSERT_EQ(view.Groups().size(), 4u);
  // Each frame starts 25 pixels below where the previous frame's bottom pieces begin. That bottom
  // is 168 after one row and 288 after two. The tops are therefore 40, 233, 546 and 739.
  const int tops[] = {kY0, kY0 + 168 + 25, kY0 + 168 + 25 + 288 + 25, kY0 + 168 + 25 + 288 + 25 + 168 + 25};
  // The empty "Third" section still gets the one-row height of 151.
  const int heights[] = {151, 271, 151, 151};
  const char* titles[] = {"First", "Second", "Third", "Fourth"};
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(g);
    const screen::IconView::Group& group = view.Groups()[g];
    EXPECT_EQ(group.pieces[Piece::TopLeft].top, tops[g]);
    EXPECT_EQ(group.pieces[Piece::MiddleLeft].Height(), heights[g]);
    EXPECT_EQ(group.title, titles[g]);
    // Level 1 means each frame stands for a section under the tab, not for the tab itself.
    EXPECT_EQ(started.tree().GetNodeLevel(group.node), 1);
  }
  // The items of every section one after the other; the section without items shows none.
  ASSERT_EQ(view.Items().size(), 9u);
  EXPECT_EQ(started.Caption(1), "A2");
  EXPECT_EQ(started.Caption(2), "B1");
  EXPECT_EQ(view.PictureRect(ItemOf(started.program, 2)).top, tops[1] + 50);
  // Item 7 is B6, the sixth item of "Second", which wraps to column 0 of that frame's second row.
  EXPECT_EQ(view.PictureRect(ItemOf(started.program, 7)).top, tops[1] + 50 + 120);
  EXPECT_EQ(started.Caption(8), "Error");
  EXPECT_EQ(view.PictureRect(ItemOf(started.program, 8)).top, tops[3] + 50);
}

// A tab with no children gets a single frame of one-row height. That frame stands for the tab's
// own node and holds no items.
TEST(IconView, ATabWithoutChildrenShowsOneEmptyFrame) {
  CatalogueFile file;
  file.Item(file.Tab("Multimedia"), "Something");
  file.Tab("Empty");
  Started started(file);
  started.program.Host().Click(screen_test::TabNameCentre(started.program, 1));
  auto& view = started.view();
  ASSERT_EQ(view.Groups().size(), 1u);
  EXPECT_TRUE(view.Items().empty());
  const screen::IconView::Group& group = view.Groups()[0];
  EXPECT_EQ(group.title, "Empty");
  EXPECT_EQ(group.node, started.sidebar().Tabs()[1].node);
  EXPECT_EQ(group.pieces[Piece::MiddleLeft].Height(), 151);
}

TEST(IconView, NoItemOrSectionIsLeftOut) {
  CatalogueFile file;
  // Forty items and eight one-item sections are more than one screen's worth. They check that
  // layout keeps every item and every frame rather than stopping at the window.
  file.Items(file.Tab("Many items"), "Item", 40);
  const auto sectioned = file.Tab("Many sections");
  for (int s = 1; s <= 8; ++s) file.Items(file.Section(sectioned, "S" + std::to_string(s)), "I", 1);
  Started started(file);
  auto& view = started.view();
  EXPECT_EQ(view.Items().size(), 40u);
  EXPECT_EQ(started.Caption(39), "Item40");
  started.program.Host().Click(screen_test::TabNameCentre(started.program, 1));
  EXPECT_EQ(view.Groups().size(), 8u);
  EXPECT_EQ(view.Items().size(), 8u);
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
  // Any thumb top past the end clamps to top + height − thumbHeight = 42 + 450 = 492.
  const int bottom = screen::ClampThumbTop(track, 10000);
  EXPECT_EQ(bottom, 42 + 450);
  // Only the unit and offset depend on the extent. In both cases the offset is the percent times
  // the unit: −83 × 1 and −83 × 3 = −249.
  for (const Case c : {Case{1000, -83, 1, -83}, Case{2000, -83, 3, -249}}) {
    EXPECT_EQ(screen::ThumbPercent(track, bottom), c.percent);
    EXPECT_EQ(screen::ScrollUnit(track, c.extent), c.unit);
    EXPECT_EQ(screen::ViewOffset(track, bottom, c.extent), c.offset);
  }
  EXPECT_EQ(screen::ClampThumbTop(track, 42 + 100), 42 + 100);
  // 42 + 540 − 89 = 493 is one past the lowest thumb top, so it clamps back to 492. A top of 0
  // clamps up to the track's top.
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
  // The grown extent is checked with the slider's own functions. The thumb at the bottom must
  // scroll the view at least the missing 354 pixels.
  EXPECT_LE(screen::ViewOffset(track, screen::ClampThumbTop(track, 10000), extent), -354);
}

TEST(IconView, SliderSitsAtTheRightEdge) {
  struct Case {
    const char* ini;
    int top;
    int height;
  };
  // With the small panel the track starts at 42 and is 599 − 24 − 40 = 535 high. With the big
  // panel it starts at 60 and is 599 − 50 − 40 = 509 high.
  for (const Case& c : {Case{"", 42, 599 - 24 - 40}, Case{"[Appearance]\r\nBigTopPanel=True\r\n", 60, 599 - 50 - 40}}) {
    Started started(FlatTab(1), 1024, 600, c.ini);
    auto& slider = started.slider();
    EXPECT_EQ(slider.TrackImage().BoundsRect(), ui::Rect::FromBounds(1024 - 33, c.top, 22, c.height));
    // The thumb sits 2 pixels right of the track, at 993, and is 90 high at the track's top.
    EXPECT_EQ(slider.Thumb().BoundsRect(), ui::Rect::FromBounds(1024 - 31, c.top, 22, 90));
  }
}

TEST(IconView, TrackPressAndThumbDragScrollTheView) {
  // 31 items make seven rows, more than the window shows, so the view can scroll.
  Started started(FlatTab(31));
  auto& view = started.view();
  auto& slider = started.slider();
  auto& program = started.program;
  const screen::ScrollTrack track = slider.Track();
  const catalogue::Node first = ItemOf(program, 0);
  const int firstTop = view.PictureRect(first).top;

  // A press 100 pixels below the track's top puts the thumb's top there.
  program.Host().MoveTo(PictureCentre(program, 0));
  // Pointing at an icon first lays a selection, so the track press can be seen to take it away.
  ASSERT_TRUE(view.SelectionRect());
  program.Host().Click(program.ScreenPointOf(slider.TrackImage(), {5, 100}));
  EXPECT_EQ(slider.Thumb().Top(), track.top + 100);
  // The expected offset comes from the same ViewOffset the slider uses, for the thumb where the
  // press put it.
  const int offset = screen::ViewOffset(track, track.top + 100, slider.ScrollExtent());
  ASSERT_LT(offset, 0);
  EXPECT_EQ(view.ScrollOffset(), offset);
  EXPECT_EQ(view.PictureRect(first).top, firstTop + offset);
  EXPECT_EQ(view.CaptionRect(first).top, firstTop + 68 + offset);
  // A point in the title strip, shifted by the offset, must still hit the frame's node.
  EXPECT_EQ(view.NodeAt({kX0 - 56 + 300, kY0 + 20 + offset}), view.Groups()[0].node) << "the title went along";
  EXPECT_FALSE(view.SelectionRect());

  // Dragging the thumb to the bottom of the track brings the last row into the window.
  program.Host().Advance(1000);
  const ui::Point grip = program.CentreOf(slider.Thumb());
  program.Host().Press(grip);
  // The move overshoots by 1000 pixels, and the thumb stops at the track's bottom: top + height −
  // thumbHeight.
  program.Host().MoveTo({grip.x, grip.y + 1000});
  EXPECT_EQ(slider.Thumb().Top(), track.top + track.height - track.thumbHeight);
  program.Host().Release({grip.x, grip.y + 1000});
  // After scrolling to the end, the frame's bottom piece must fit in the window. The last row's
  // pictures must not hide under the top panel.
  const ui::Rect bottom = view.Groups()[0].pieces[Piece::BottomLeft].Offset(0, view.ScrollOffset());
  EXPECT_LE(bottom.bottom, program.Main().Height());
  EXPECT_GE(view.PictureRect(view.Items().back()).top, program.Main().Panel->Height());
  EXPECT_FALSE(slider.Dragging());
}

TEST(IconView, PointingAtAnIconLaysTheSelectionBehindIt) {
  Started started(FlatTab(3));
  auto& view = started.view();
  auto& program = started.program;
  const ui::Rect picture = view.PictureRect(ItemOf(program, 1));
  program.Host().MoveTo(Centre(picture));
  ASSERT_TRUE(view.SelectionRect());
  // The selection is a 130-pixel square that starts 32 pixels left of and 12 pixels above the
  // picture.
  EXPECT_EQ(*view.SelectionRect(), ui::Rect::FromBounds(picture.left - 33 + 1, picture.top - 12, 130, 130));
  EXPECT_EQ(view.BoldItem(), ItemOf(program, 1));
  EXPECT_EQ(started.program.Main().Screen->Interaction().PointedItem, ItemOf(program, 1));
  program.Host().MoveTo(CaptionCentre(program, 2));
  EXPECT_EQ(view.BoldItem(), ItemOf(program, 2));
  // The selection picture's margin is its own: pointing there changes nothing.
  program.Host().MoveTo({view.SelectionRect()->left + 2, view.SelectionRect()->top + 2});
  EXPECT_EQ(view.BoldItem(), ItemOf(program, 2));
}

// The section and the second tab share the name "Games". The focused node's level tells the
// section (1) apart from a tab.
TEST(IconView, FramePointingFocusesTheGroupsOwnNode) {
  // A section named like a tab: the frame still stands for its section.
  CatalogueFile file;
  const auto tab = file.Tab("Multimedia");
  file.Item(file.Section(tab, "Games"), "Chess");
  file.Tab("Games");
  Started started(file);
  auto& view = started.view();
  auto& tree = started.tree();
  started.program.Host().MoveTo(Centre(view.Groups()[0].pieces[Piece::TopMiddle]));
  EXPECT_EQ(tree.FocusedNode(), view.Groups()[0].node);
  EXPECT_EQ(tree.GetNodeLevel(tree.FocusedNode()), 1);
}

TEST(IconView, ANewScreenSizeLaysEverythingOutAgain) {
  Started started(FlatTab(7));
  auto& program = started.program;
  // Only the fake desktop's size changes; the program finds out when time advances.
  program.Fakes().desktop->size = {1280, 800};
  program.Host().Advance(900);  // the heartbeat notices the change
  // The window is one pixel shorter than the desktop, 799, just as it is 599 on the 600-pixel
  // screen.
  EXPECT_EQ(program.Main().BoundsRect(), ui::Rect::FromBounds(0, 0, 1280, 799));
  EXPECT_EQ(program.Main().Background->Height(), 799);
  auto& view = started.view();
  // The track keeps its 42 top, and its height becomes 799 − 24 − 40 = 735.
  EXPECT_EQ(started.slider().TrackImage().BoundsRect(), ui::Rect::FromBounds(1280 - 33, 42, 22, 799 - 24 - 40));
  // The middle is the screen width less 255. On 1024 that gives 769, or five 140-pixel columns; on
  // 1280 it gives 1025, or seven columns.
  EXPECT_EQ(view.Groups()[0].pieces[Piece::MiddleMiddle].Width(), 1280 - 198 - 57);
  EXPECT_EQ(view.Items().size(), 7u);
  EXPECT_EQ(view.PictureRect(ItemOf(program, 6)).top, kY0 + 50);  // seven columns now
  EXPECT_EQ(started.sidebar().BackgroundRect().Height(), 799 - 24);
}

}  // namespace
