// Where the menu windows open: at the pointer or the click, and pulled back from the bottom and
// right edges of the main window.
#include "dialogs/MenuPlacement.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

const ui::Rect kMain = ui::Rect::FromBounds(0, 0, 1024, 599);
// A main window that does not start at the screen's corner.
const ui::Rect kShifted = ui::Rect::FromBounds(100, 50, 800, 500);

using PointPlacement = ui::Point (*)(ui::Point, ui::Size, const ui::Rect&);
using ClickPlacement = ui::Point (*)(ui::Point, ui::Size, ui::Size, const ui::Rect&);

struct PointCase {
  const char* name;
  PointPlacement place;
  ui::Size menu;
  ui::Rect main;
  ui::Point at;
  ui::Point expected;
};

class AtThePointer : public ::testing::TestWithParam<PointCase> {};

TEST_P(AtThePointer, Places) {
  const PointCase& c = GetParam();
  EXPECT_EQ(c.place(c.at, c.menu, c.main), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtThePointer,
    ::testing::Values(
        // Tab menu, 239 × 219: right of the pointer; its bottom flush with the main window's
        // once it would reach it (599 − 219 = 380).
        PointCase{"tab, free", PlaceTabMenu, {239, 219}, kMain, {40, 100}, {50, 100}},
        PointCase{"tab, one short of the bottom", PlaceTabMenu, {239, 219}, kMain, {40, 379}, {50, 379}},
        PointCase{"tab, at the bottom", PlaceTabMenu, {239, 219}, kMain, {40, 380}, {50, 380}},
        PointCase{"tab, near the bottom", PlaceTabMenu, {239, 219}, kMain, {40, 560}, {50, 380}},
        PointCase{"tab, shifted main window", PlaceTabMenu, {239, 219}, kShifted, {140, 400}, {150, 331}},
        // Item menu, 244 × 180: 55 pixels inside the right edge once within 50 of it
        // (1024 − 244 − 55 = 725); below as the tab menu.
        PointCase{"item, free", PlaceItemMenu, {244, 180}, kMain, {500, 100}, {510, 100}},
        PointCase{"item, one short of the right", PlaceItemMenu, {244, 180}, kMain, {729, 100}, {739, 100}},
        PointCase{"item, near the right", PlaceItemMenu, {244, 180}, kMain, {730, 100}, {725, 100}},
        PointCase{"item, bottom right corner", PlaceItemMenu, {244, 180}, kMain, {1000, 590}, {725, 419}},
        // Group menu, 237 × 196: across as the item menu; 10 pixels above the bottom.
        PointCase{"group, free", PlaceGroupMenu, {237, 196}, kMain, {300, 200}, {310, 200}},
        PointCase{"group, near the bottom", PlaceGroupMenu, {237, 196}, kMain, {300, 450}, {310, 393}},
        PointCase{"group, near the right", PlaceGroupMenu, {237, 196}, kMain, {737, 200}, {732, 200}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ClickCase {
  const char* name;
  ClickPlacement place;
  ui::Size menu;
  ui::Size submenu;
  ui::Rect main;
  ui::Point click;
  ui::Point expected;
};

class AtTheClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(AtTheClick, Places) {
  const ClickCase& c = GetParam();
  EXPECT_EQ(c.place(c.click, c.menu, c.submenu, c.main), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtTheClick,
    ::testing::Values(
        // Sidebar menu 240 × 80 with TPopupMenu31 331 × 220: the click is relative to the
        // sidebar picture and added to the main window's corner as it is.
        ClickCase{"sidebar, free", PlaceSidebarMenu, {240, 80}, {331, 220}, kMain, {20, 100}, {30, 100}},
        ClickCase{"sidebar, shifted", PlaceSidebarMenu, {240, 80}, {331, 220}, kShifted, {20, 100}, {130, 150}},
        // Room for the submenu below: 599 − 220 − 45 = 334 once 220 + 50 would reach the bottom.
        ClickCase{"sidebar, one short", PlaceSidebarMenu, {240, 80}, {331, 220}, kMain, {20, 328}, {30, 328}},
        ClickCase{"sidebar, low", PlaceSidebarMenu, {240, 80}, {331, 220}, kMain, {20, 329}, {30, 334}},
        ClickCase{"sidebar, right", PlaceSidebarMenu, {240, 80}, {331, 220}, kMain, {734, 100}, {729, 100}},
        // Background menu 243 × 80 with TPopupMenu41 332 × 111: room for both across
        // (1024 − 243 − 332 − 5 = 444) and down (599 − 80 − 111 − 5 = 403).
        ClickCase{"background, free", PlaceBackgroundMenu, {243, 80}, {332, 111}, kMain, {448, 407}, {458, 407}},
        ClickCase{"background, right", PlaceBackgroundMenu, {243, 80}, {332, 111}, kMain, {449, 100}, {444, 100}},
        ClickCase{"background, low", PlaceBackgroundMenu, {243, 80}, {332, 111}, kMain, {100, 408}, {110, 403}},
        ClickCase{"background, shifted", PlaceBackgroundMenu, {243, 80}, {332, 111}, kShifted, {10, 20}, {120, 70}},
        // Top-panel menu 242 × 78 with TPopupMenu21 222 × 251: across as the background menu
        // (1024 − 242 − 222 − 5 = 555); down at the click, never pulled up.
        ClickCase{"panel, free", PlacePanelMenu, {242, 78}, {222, 251}, kMain, {300, 12}, {310, 12}},
        ClickCase{"panel, right", PlacePanelMenu, {242, 78}, {222, 251}, kMain, {560, 12}, {555, 12}},
        ClickCase{"panel, shifted", PlacePanelMenu, {242, 78}, {222, 251}, kShifted, {300, 12}, {410, 62}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MenuPlacement, MainMenuHangsFromTheTopPanelsLastRow) {
  EXPECT_EQ(PlaceMainMenu(kMain, 24), (ui::Point{0, 23}));
  EXPECT_EQ(PlaceMainMenu(kMain, 50), (ui::Point{0, 49}));
  EXPECT_EQ(PlaceMainMenu(kShifted, 24), (ui::Point{100, 73}));
}

TEST(MenuPlacement, SubmenuOverlapsItsParentByFivePixels) {
  // The tab menu at (50, 100), 239 × 219, its "Вид" bar at 187.
  EXPECT_EQ(PlaceSubmenu(ui::Rect::FromBounds(50, 100, 239, 219), 187), (ui::Point{284, 282}));
}

}  // namespace
}  // namespace dialogs
