// The sidebar on the headless host: tab geometry, widths and backgrounds per orientation, scroll
// arrows and shifting, and the looks while pointing and leaving. In the fixed text metric a
// 12-point name is 8 pixels a character, so "Multimedia" is the 80-pixel widest name.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "app/Globals.h"

namespace {

using screen::TabLook;
using screen_test::CatalogueFile;
using screen_test::SidebarOf;

// Tabs "Multimedia", "Games", "Office", … each with one item, so each selection builds a view.
CatalogueFile Tabs(int count) {
  CatalogueFile file;
  const char* names[] = {"Multimedia", "Games", "Office"};
  for (int i = 0; i < count; ++i) {
    const auto tab = file.Tab(i < 3 ? names[i] : "Tab" + std::to_string(i + 1));
    file.Item(tab, "Item");
  }
  return file;
}

struct Started {
  explicit Started(CatalogueFile file, int width = 1024, int height = 600, const std::string& ini = {})
      : program(width, height) {
    file.WriteTo(program);
    if (!ini.empty()) program.WriteFile("Tessaro.ini", ini);
    EXPECT_TRUE(program.Start());
  }
  screen::Sidebar& sidebar() { return SidebarOf(program); }
  screen::ScreenPictures& pictures() { return program.Main().Screen->Pictures(); }
  ProgramFixture program;
};

TEST(Sidebar, TabsLieUnderTheTopPanelOneAfterAnother) {
  struct Case {
    const char* ini;
    std::vector<int> tops;
  };
  const Case cases[] = {
      {"", {45, 96, 147}},
      {"[Appearance]\r\nBigTopPanel=True\r\n", {63, 114, 165}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    Started started(Tabs(3), 1024, 600, c.ini);
    auto& sidebar = started.sidebar();
    ASSERT_EQ(sidebar.TabCount, 3);
    for (int i = 0; i < 3; ++i) {
      const screen::TabSlot& slot = sidebar.TabSlots[i];
      EXPECT_EQ(slot.SlotTop, c.tops[i]);
      EXPECT_EQ(slot.LeftPiece->BoundsRect(), ui::Rect::FromBounds(4, c.tops[i], 6, 50));
      EXPECT_EQ(slot.TabIcon->BoundsRect(), ui::Rect::FromBounds(8, c.tops[i] + 1, 48, 48));
      // A 20-pixel line centred in the 50-pixel tab, right of the picture.
      EXPECT_EQ(slot.TabLabel->Top(), c.tops[i] + 15);
      EXPECT_EQ(slot.TabLabel->Left(), 63);
    }
    EXPECT_EQ(sidebar.imgSidebar->Top(), started.program.Main().Panel->Height());
    EXPECT_EQ(sidebar.imgSidebar->Height(), 599 - started.program.Main().Panel->Height());
  }
}

TEST(Sidebar, WidthAndBackgroundFollowTheOrientation) {
  struct Case {
    const char* name;
    int width, height;
    const char* ini;
    bool wide;
    bool honeycomb;
    int middle, sidebar, iconLeft;
  };
  const char* albumNarrowHoneycomb = "[Album View]\r\nWidth=Narrow\r\nBackground=Honeycomb\r\n";
  const Case cases[] = {
      {"landscape wide", 1024, 600, "", true, false, 135, 155, 8},
      {"landscape narrow, honeycomb", 1024, 600, albumNarrowHoneycomb, false, true, 42, 64, 8},
      {"portrait reads its own section", 600, 1024, albumNarrowHoneycomb, true, false, 135, 155, 8},
      {"portrait narrow", 600, 1024, "[Portrait View]\r\nWidth=Narrow\r\n", false, false, 42, 64, 9},
      {"portrait honeycomb", 600, 1024, "[Portrait View]\r\nBackground=Honeycomb\r\n", true, true, 135, 155, 8},
      // A square screen takes the section the appearance menu writes to on it.
      {"square narrow", 768, 768, "[Portrait View]\r\nWidth=Narrow\r\n", false, false, 42, 64, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started started(Tabs(3), c.width, c.height, c.ini);
    auto& sidebar = started.sidebar();
    EXPECT_EQ(sidebar.MaxCaptionWidth, 80);
    for (const auto& slot : sidebar.TabSlots) {
      EXPECT_EQ(slot.MiddlePiece->Width(), c.middle);
      EXPECT_EQ(slot.TabIcon->Left(), c.iconLeft);
      EXPECT_EQ(slot.TabLabel->Visible(), c.wide);
      EXPECT_TRUE(slot.LeftPiece->Visible() && slot.MiddlePiece->Visible() && slot.RightPiece->Visible());
      EXPECT_EQ(slot.RightPiece->Left(), 10 + c.middle);
    }
    EXPECT_EQ(sidebar.imgSidebar->Width(), c.sidebar);
    // The selected tab ends in the right piece of its width style.
    const auto& selected = sidebar.TabSlots[0];
    EXPECT_EQ(selected.RightPiece->Width(), c.wide ? 26 : 8);
    EXPECT_EQ(selected.RightPiece->Picture(),
              c.wide ? started.pictures().imgWide->Picture() : started.pictures().imgNarrow->Picture());

    const auto& picture = sidebar.imgSidebar->Picture();
    if (c.honeycomb) {
      // Unscaled tiles from the corner: the tile's first pixel again one tile further on.
      const auto& tile = *started.pictures().imgHoneycomb->Picture();
      EXPECT_FALSE(sidebar.imgSidebar->Stretch());
      ASSERT_EQ(picture->Width(), c.sidebar);
      EXPECT_EQ(picture->Height(), sidebar.imgSidebar->Height());
      EXPECT_EQ(picture->At(tile.Width() + 3, tile.Height() + 2), tile.At(3, 2));
      EXPECT_EQ(picture->At(c.sidebar - 1, 0), tile.At((c.sidebar - 1) % tile.Width(), 0));
    } else {
      EXPECT_TRUE(sidebar.imgSidebar->Stretch());
      EXPECT_EQ(picture, started.pictures().imgSidebar_Normal->Picture());
    }
  }
}

TEST(Sidebar, WideNamesAreNeverCut) {
  CatalogueFile file = Tabs(2);
  file.Tab("A rather long tab name");  // 22 characters
  Started started(std::move(file));
  auto& sidebar = started.sidebar();
  EXPECT_EQ(sidebar.MaxCaptionWidth, 22 * 8);
  EXPECT_EQ(sidebar.imgSidebar->Width(), 48 + 22 * 8 + 27);
  const auto& slot = sidebar.TabSlots[2];
  EXPECT_LE(slot.TabLabel->Left() + slot.TabLabel->Width(), slot.RightPiece->Left());
}

TEST(Sidebar, TabPictureComesFromItsFileOrIsTheErrorPicture) {
  ProgramFixture program;
  CatalogueFile file;
  file.Tab("Mine", program.Folder() + "Data\\mine.png");
  file.Tab("Lost", program.Folder() + "Data\\gone.png");
  file.WriteTo(program);
  const ui::Bitmap mine(32, 32, ui::MakeArgb(255, 200, 10, 10));
  program.WriteFile("Data/mine.png", *program.Codecs().EncodePng(mine));
  ASSERT_TRUE(program.Start());
  auto& sidebar = SidebarOf(program);
  // Kept at the size the tab shows it.
  EXPECT_EQ(*sidebar.TabSlots[0].TabIcon->Picture(), ui::Resample(mine, 48, 48));
  EXPECT_EQ(sidebar.TabSlots[1].TabIcon->Picture(), program.Main().imgError->Picture());
}

TEST(Sidebar, ArrowsShowOnlyWhenTheTabsDoNotFit) {
  // 8 tabs: 8 · 50 + 20 + 19 + 24 − 4 = 459 < 599; 12 tabs: 659.
  for (const int count : {8, 12}) {
    SCOPED_TRACE(count);
    Started started(Tabs(count));
    auto& sidebar = started.sidebar();
    const bool shown = count == 12;
    EXPECT_EQ(sidebar.imgScroll_arrow_up->Visible(), shown);
    EXPECT_EQ(sidebar.imgScroll_arrow_down->Visible(), shown);
    if (!shown) continue;
    EXPECT_EQ(sidebar.imgScroll_arrow_up->BoundsRect(), ui::Rect::FromBounds(0, 24, 155, 20));
    EXPECT_EQ(sidebar.imgScroll_arrow_down->BoundsRect(), ui::Rect::FromBounds(0, 599 - 19, 155, 19));
  }
}

TEST(Sidebar, ArrowsShiftTheTabsHidingThoseUnderThePanel) {
  Started started(Tabs(12), 1024, 600, "[Album View]\r\nWidth=Narrow\r\n");
  auto& sidebar = started.sidebar();
  auto& program = started.program;
  for (int i = 0; i < 3; ++i) {
    program.ClickOn(*sidebar.imgScroll_arrow_up);
    program.Host().Advance(600);  // three clicks, not a double click
  }
  // Every tab 150 pixels up; those above 24 − 20 = 4 are hidden, the down arrow stays.
  for (int k = 0; k < 12; ++k) {
    const auto& slot = sidebar.TabSlots[k];
    EXPECT_EQ(slot.LeftPiece->Top(), slot.SlotTop - 150);
    EXPECT_EQ(slot.TabIcon->Top(), slot.SlotTop - 149);
    EXPECT_EQ(slot.LeftPiece->Visible(), k >= 3) << k;
  }
  EXPECT_TRUE(sidebar.imgScroll_arrow_down->Visible());

  program.ClickOn(*sidebar.imgScroll_arrow_down);
  // Tab 2 comes back out (47 > 4), tab 1 (−4) stays under the panel; narrow tabs show no name.
  EXPECT_TRUE(sidebar.TabSlots[2].LeftPiece->Visible());
  EXPECT_TRUE(sidebar.TabSlots[2].TabIcon->Visible());
  EXPECT_FALSE(sidebar.TabSlots[2].TabLabel->Visible());
  EXPECT_FALSE(sidebar.TabSlots[1].LeftPiece->Visible());
  EXPECT_TRUE(sidebar.imgScroll_arrow_up->Visible());
}

TEST(Sidebar, WheelShiftsBothWaysAndRaisesThePanel) {
  Started started(Tabs(12));
  auto& sidebar = started.sidebar();
  sidebar.ShiftTabs(-120 / 6 * 4, screen::ShiftCaller::Wheel);  // four notches towards the user
  EXPECT_EQ(sidebar.TabSlots[0].LeftPiece->Top(), 45 - 80);
  EXPECT_FALSE(sidebar.TabSlots[0].LeftPiece->Visible());
  sidebar.ShiftTabs(120 / 6 * 4, screen::ShiftCaller::Wheel);
  EXPECT_EQ(sidebar.TabSlots[0].LeftPiece->Top(), 45);
  EXPECT_TRUE(sidebar.TabSlots[0].TabLabel->Visible());
  // The panel was raised above the tabs first.
  auto& children = started.program.Main().Children();
  auto indexOf = [&](const ui::Control* control) {
    return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == control; }) -
           children.begin();
  };
  EXPECT_GT(indexOf(started.program.Main().Panel->PanelTop), indexOf(sidebar.TabSlots[0].TabLabel));
}

TEST(Sidebar, LooksFollowThePointerAndTheSelection) {
  Started started(Tabs(3));
  auto& sidebar = started.sidebar();
  auto& pictures = started.pictures();
  auto& host = started.program.Host();
  auto lookOf = [&](int slot) {
    const auto& left = sidebar.TabSlots[slot].LeftPiece->Picture();
    return left == pictures.imgSidebar_item_active_left->Picture()     ? TabLook::Selected
           : left == pictures.imgSidebar_item_prelight_left->Picture() ? TabLook::Pointed
                                                                       : TabLook::Normal;
  };
  auto pointAt = [&](int slot) { host.MoveTo(started.program.CentreOf(*sidebar.TabSlots[slot].MiddlePiece)); };
  auto leave = [&] { host.MoveTo({600, 500}); };
  // Slot 0 is selected at the first showing; the others were never lit, with their first-pass
  // right piece.
  EXPECT_EQ(lookOf(0), TabLook::Selected);
  EXPECT_EQ(sidebar.TabSlots[2].RightPiece->Width(), 6);

  struct Step {
    const char* what;
    std::function<void()> act;
    std::array<TabLook, 3> looks;
  };
  const Step steps[] = {
      {"point at tab 1", [&] { pointAt(1); }, {TabLook::Selected, TabLook::Pointed, TabLook::Normal}},
      {"point at tab 2", [&] { pointAt(2); }, {TabLook::Selected, TabLook::Normal, TabLook::Pointed}},
      {"leave", leave, {TabLook::Selected, TabLook::Normal, TabLook::Normal}},
      {"back at the same tab: it stays dark", [&] { pointAt(2); }, {TabLook::Selected, TabLook::Normal, TabLook::Normal}},
      {"another tab first, then it lights", [&] { pointAt(1), pointAt(2); },
       {TabLook::Selected, TabLook::Normal, TabLook::Pointed}},
      {"point at the selected tab", [&] { pointAt(0); }, {TabLook::Selected, TabLook::Normal, TabLook::Normal}},
      {"click tab 2", [&] { started.program.ClickOn(*sidebar.TabSlots[2].TabLabel); },
       {TabLook::Normal, TabLook::Normal, TabLook::Selected}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lookOf(k), step.looks[k]) << k;
  }
  EXPECT_EQ(sidebar.TabSlots[1].RightPiece->Width(), 8);
  EXPECT_EQ(sidebar.TabSlots[2].RightPiece->Width(), 26);
  EXPECT_TRUE(sidebar.TabSlots[2].TabLabel->GetFont().bold);
  EXPECT_FALSE(sidebar.TabSlots[0].TabLabel->GetFont().bold);
}

TEST(Sidebar, ARebuildWithFewerTabsDoesNotStickALook) {
  Started started(Tabs(4));
  auto& sidebar = started.sidebar();
  auto& host = started.program.Host();
  host.MoveTo(started.program.CentreOf(*sidebar.TabSlots[3].MiddlePiece));
  started.program.Main().Items->VST.DeleteNode(sidebar.TabSlots[3].Node);
  sidebar.DrawSidebar();
  // The previous pointed slot is gone; pointing still moves the light from tab to tab.
  host.MoveTo(started.program.CentreOf(*sidebar.TabSlots[1].MiddlePiece));
  host.MoveTo(started.program.CentreOf(*sidebar.TabSlots[2].MiddlePiece));
  EXPECT_EQ(sidebar.TabSlots[1].LeftPiece->Picture(), started.pictures().imgSidebar_item_normal_left->Picture());
  EXPECT_EQ(sidebar.TabSlots[2].LeftPiece->Picture(), started.pictures().imgSidebar_item_prelight_left->Picture());
}

TEST(Sidebar, EveryTabHasASlotHoweverMany) {
  Started started(Tabs(40));
  auto& sidebar = started.sidebar();
  ASSERT_EQ(sidebar.TabCount, 40);
  EXPECT_EQ(sidebar.TabSlots[39].SlotTop, 45 + 39 * 51);
  EXPECT_EQ(sidebar.TabSlots[39].TabLabel->Caption(), "Tab40");
}

}  // namespace
