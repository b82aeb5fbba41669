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
using screen_test::TabCentre;
using screen_test::TabNameCentre;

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
    ASSERT_EQ(sidebar.TabCount(), 3);
    for (int i = 0; i < 3; ++i) {
      const auto& tab = sidebar.Tabs()[i];
      EXPECT_EQ(tab.slotTop, c.tops[i]);
      EXPECT_EQ(tab.LeftPiece(), ui::Rect::FromBounds(4, c.tops[i], 6, 50));
      EXPECT_EQ(tab.Picture(), ui::Rect::FromBounds(8, c.tops[i] + 1, 48, 48));
      // A 20-pixel line centred in the 50-pixel tab, right of the picture.
      EXPECT_EQ(sidebar.NameBox(i).top, c.tops[i] + 15);
      EXPECT_EQ(sidebar.NameBox(i).left, 63);
      EXPECT_EQ(sidebar.TabAt(TabCentre(started.program, i)), i);
    }
    EXPECT_EQ(sidebar.BackgroundRect().top, started.program.Main().Panel->Height());
    EXPECT_EQ(sidebar.BackgroundRect().Height(), 599 - started.program.Main().Panel->Height());
    // Below the tabs lies the sidebar's background, right of it the wallpaper.
    EXPECT_EQ(sidebar.TabAt({60, 500}), -1);
    EXPECT_TRUE(sidebar.HitTest({60, 500}));
    EXPECT_FALSE(sidebar.HitTest({300, 500}));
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
    for (const auto& tab : sidebar.Tabs()) {
      EXPECT_EQ(tab.middleWidth, c.middle);
      EXPECT_EQ(tab.pictureLeft, c.iconLeft);
      EXPECT_EQ(tab.nameShown, c.wide);
      EXPECT_TRUE(tab.visible);
      EXPECT_EQ(tab.RightPiece().left, 10 + c.middle);
    }
    EXPECT_EQ(sidebar.BackgroundRect().Width(), c.sidebar);
    EXPECT_EQ(sidebar.HoneycombBackground(), c.honeycomb);
    // The selected tab ends in the right piece of its width style.
    EXPECT_EQ(sidebar.Tabs()[0].rightWidth, c.wide ? 26 : 8);
    EXPECT_EQ(sidebar.LookPictures(TabLook::Selected)[2],
              c.wide ? started.pictures().selectedRightWide : started.pictures().selected.right);
    // A narrow tab's name takes no pointer: there lies the wallpaper.
    const ui::Rect name = sidebar.NameBox(1);
    EXPECT_EQ(sidebar.TabAt({name.left + 20, name.top + 5}), c.wide ? 1 : -1);
  }
}

TEST(Sidebar, WideNamesAreNeverCut) {
  CatalogueFile file = Tabs(2);
  file.Tab("A rather long tab name");  // 22 characters
  Started started(std::move(file));
  auto& sidebar = started.sidebar();
  EXPECT_EQ(sidebar.BackgroundRect().Width(), 48 + 22 * 8 + 27);
  EXPECT_LE(sidebar.NameBox(2).right, sidebar.Tabs()[2].RightPiece().left);
  EXPECT_EQ(sidebar.NameBox(2).Width(), 22 * 8);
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
  EXPECT_EQ(*sidebar.TabPicture(0), ui::Resample(mine, 48, 48));
  EXPECT_EQ(sidebar.TabPicture(1), program.Main().ErrorPictures.flat);
}

TEST(Sidebar, ArrowsShowOnlyWhenTheTabsDoNotFit) {
  // 8 tabs: 8 · 50 + 20 + 19 + 24 − 4 = 459 < 599; 12 tabs: 659.
  for (const int count : {8, 12}) {
    SCOPED_TRACE(count);
    Started started(Tabs(count));
    auto& sidebar = started.sidebar();
    const bool shown = count == 12;
    EXPECT_EQ(sidebar.ArrowUpRect().has_value(), shown);
    EXPECT_EQ(sidebar.ArrowDownRect().has_value(), shown);
    if (!shown) continue;
    EXPECT_EQ(*sidebar.ArrowUpRect(), ui::Rect::FromBounds(0, 24, 155, 20));
    EXPECT_EQ(*sidebar.ArrowDownRect(), ui::Rect::FromBounds(0, 599 - 19, 155, 19));
  }
}

TEST(Sidebar, ArrowsShiftTheTabsHidingThoseUnderThePanel) {
  Started started(Tabs(12), 1024, 600, "[Album View]\r\nWidth=Narrow\r\n");
  auto& sidebar = started.sidebar();
  auto& program = started.program;
  for (int i = 0; i < 3; ++i) {
    program.Host().Click(screen_test::Centre(*sidebar.ArrowUpRect()));
    program.Host().Advance(600);  // three clicks, not a double click
  }
  // Every tab 150 pixels up; those above 24 − 20 = 4 are hidden, the down arrow stays.
  for (int k = 0; k < 12; ++k) {
    const auto& tab = sidebar.Tabs()[k];
    EXPECT_EQ(tab.top, tab.slotTop - 150);
    EXPECT_EQ(tab.Picture().top, tab.slotTop - 149);
    EXPECT_EQ(tab.visible, k >= 3) << k;
  }
  EXPECT_TRUE(sidebar.ArrowDownRect());

  program.Host().Click(screen_test::Centre(*sidebar.ArrowDownRect()));
  // Tab 2 comes back out (47 > 4), tab 1 (−4) stays under the panel; narrow tabs show no name.
  EXPECT_TRUE(sidebar.Tabs()[2].visible);
  EXPECT_FALSE(sidebar.Tabs()[2].nameShown);
  EXPECT_FALSE(sidebar.Tabs()[1].visible);
  EXPECT_TRUE(sidebar.ArrowUpRect());
}

TEST(Sidebar, WheelShiftsBothWays) {
  Started started(Tabs(12));
  auto& sidebar = started.sidebar();
  sidebar.ShiftTabs(-120 / 6 * 4, screen::ShiftCaller::Wheel);  // four notches towards the user
  EXPECT_EQ(sidebar.Tabs()[0].top, 45 - 80);
  EXPECT_FALSE(sidebar.Tabs()[0].visible);
  sidebar.ShiftTabs(120 / 6 * 4, screen::ShiftCaller::Wheel);
  EXPECT_EQ(sidebar.Tabs()[0].top, 45);
  EXPECT_TRUE(sidebar.Tabs()[0].visible && sidebar.Tabs()[0].nameShown);
  // The panel lies above the sidebar by the structure of the window: a press on a tab under the
  // panel reaches the panel.
  ui::Control* pressed = nullptr;
  started.program.Main().Panel->PanelTop->OnMouseDown = [&](ui::Control& c, ui::MouseButton, ui::ShiftState, int,
                                                             int) { pressed = &c; };
  sidebar.ShiftTabs(-40, screen::ShiftCaller::Wheel);
  started.program.Host().Press({80, 10});
  EXPECT_EQ(pressed, started.program.Main().Panel->PanelTop);
}

TEST(Sidebar, LooksFollowThePointerAndTheSelection) {
  Started started(Tabs(3));
  auto& sidebar = started.sidebar();
  auto& host = started.program.Host();
  auto lookOf = [&](int slot) { return sidebar.Tabs()[slot].look; };
  auto pointAt = [&](int slot) { host.MoveTo(TabCentre(started.program, slot)); };
  auto leave = [&] { host.MoveTo({600, 500}); };
  // Slot 0 is selected at the first showing; the others were never lit, with their first-pass
  // right piece.
  EXPECT_EQ(lookOf(0), TabLook::Selected);
  EXPECT_EQ(sidebar.Tabs()[2].rightWidth, 6);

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
      {"click tab 2", [&] { host.Click(TabNameCentre(started.program, 2)); },
       {TabLook::Normal, TabLook::Normal, TabLook::Selected}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lookOf(k), step.looks[k]) << k;
  }
  EXPECT_EQ(sidebar.Tabs()[1].rightWidth, 8);
  EXPECT_EQ(sidebar.Tabs()[2].rightWidth, 26);
  EXPECT_TRUE(sidebar.Tabs()[2].bold);
  EXPECT_FALSE(sidebar.Tabs()[0].bold);
}

TEST(Sidebar, ARebuildWithFewerTabsDoesNotStickALook) {
  Started started(Tabs(4));
  auto& sidebar = started.sidebar();
  auto& host = started.program.Host();
  host.MoveTo(TabCentre(started.program, 3));
  started.program.Main().Items->VST.DeleteNode(sidebar.Tabs()[3].node);
  sidebar.DrawSidebar();
  // The previous pointed slot is gone; pointing still moves the light from tab to tab.
  host.MoveTo(TabCentre(started.program, 1));
  host.MoveTo(TabCentre(started.program, 2));
  EXPECT_EQ(sidebar.Tabs()[1].look, TabLook::Normal);
  EXPECT_EQ(sidebar.Tabs()[2].look, TabLook::Pointed);
}

TEST(Sidebar, EveryTabHasASlotHoweverManyAndOnlyThoseOnScreenReadTheirPictures) {
  Started started(Tabs(40));
  auto& sidebar = started.sidebar();
  ASSERT_EQ(sidebar.TabCount(), 40);
  EXPECT_EQ(sidebar.Tabs()[39].slotTop, 45 + 39 * 51);
  EXPECT_EQ(sidebar.Tabs()[39].name, "Tab40");
  started.program.Host().Capture(started.program.Main());
  EXPECT_TRUE(sidebar.Tabs()[10].pictureRead) << "on screen";
  EXPECT_FALSE(sidebar.Tabs()[12].pictureRead) << "below the screen";
  // The up arrow moves the tabs up, bringing the lower ones into view.
  for (int i = 0; i < 3; ++i) {
    started.program.Host().Click(screen_test::Centre(*sidebar.ArrowUpRect()));
    started.program.Host().Advance(600);
  }
  started.program.Host().Capture(started.program.Main());
  EXPECT_TRUE(sidebar.Tabs()[12].pictureRead) << "shifted into view";
}

}  // namespace
