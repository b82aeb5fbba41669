// The top panel in the running program: its layout for both sizes with and without the wireless
// indicator, the colour cycle, the size toggle and what moves with it, and the menus its clicks
// and the screen's clicks open and close.
#include "panel/TopPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ProgramFixture.h"
#include "app/Globals.h"
#include "dialogs/MenuWindows.h"
#include "dialogs/TfrmHint.h"
#include "screen/ScreenTestSupport.h"

namespace panel {
namespace {

using app::TTopPanelColorType;

// The first column past the control's right edge, compared below with the next control's Left less
// a gap.
int RightOf(const ui::Control& control) { return control.Left() + control.Width(); }

// Reads the file whole and in binary, so the CR LF line ends of the ini text stay as written.
std::string ReadNative(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PanelProgram {
 public:
  // An empty string writes no Tessaro.ini, so the program starts on default settings. Any text
  // given is written before Start, so starting sees it.
  explicit PanelProgram(const std::string& ini = {}) {
    if (!ini.empty()) program.WriteFile("Tessaro.ini", ini);
  }
  void Start() { ASSERT_TRUE(program.Start()); }
  TopPanel& Panel() { return *program.Main().Panel; }
  dialogs::MenuWindows& Menus() { return program.Program().Menus(); }
  // The program's global settings cache, which the panel's actions change in memory.
  const app::SettingsCache& Settings() { return app::Global().Config->Cache(); }
  // The file as it stands on disk, checked alongside the cache to show that each change is also
  // written.
  std::string Ini() { return ReadNative(program.NativePath("Tessaro.ini")); }
  // A point on the panel clear of its controls (there are no window buttons in the tests).
  ui::Point EmptyPanelPoint() { return {400, Panel().Height() / 2}; }

  ProgramFixture program;
};

// ---- Layout ----

struct LayoutCase {
  // big selects BigTopPanel and scanWiFi selects ScanWiFi. height and system give the panel's
  // expected height and the system picture's corner for that size.
  bool big;
  bool scanWiFi;
  int height;
  ui::Point system;
};

class PanelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayout, PlacesTheIndicatorsRightToLeftAndClosesUpTheWirelessSlot) {
  const LayoutCase c = GetParam();
  // Both keys are always written as True or False, so each case sets them explicitly rather than
  // leaning on defaults.
  PanelProgram p(std::string("[Appearance]\r\nBigTopPanel=") + (c.big ? "True" : "False") +
                 "\r\n[WiFi]\r\nScanWiFi=" + (c.scanWiFi ? "True" : "False") + "\r\n");
  p.Start();
  TopPanel& panel = p.Panel();
  // The panel strip spans the full 1024-pixel width at the height for its size.
  EXPECT_EQ(panel.PanelTop->BoundsRect(), ui::Rect::FromBounds(0, 0, 1024, c.height));
  EXPECT_EQ((ui::Point{panel.imgSystem->Left(), panel.imgSystem->Top()}), c.system);
  // Indicators are laid out from the right: the exit picture 6 pixels in from the form's edge,
  // then the time 6 further left.
  EXPECT_EQ(RightOf(*panel.imgExit), p.program.Main().Width() - 6);
  EXPECT_EQ(RightOf(*panel.lblTime), panel.imgExit->Left() - 6);
  EXPECT_EQ(panel.imgEthernet->Visible(), c.scanWiFi);
  // Without the wireless picture the brightness takes its place: 4 pixels left of the time
  // (small) or of the power mark (big).
  const ui::Control& wifiAnchor = c.big ? static_cast<ui::Control&>(*panel.imgBatterySet) : *panel.lblTime;
  if (c.scanWiFi) {
    EXPECT_EQ(RightOf(*panel.imgEthernet), wifiAnchor.Left() - 4);
    EXPECT_EQ(RightOf(*panel.imgBrightness), panel.imgEthernet->Left() - 4);
  } else {
    EXPECT_EQ(RightOf(*panel.imgBrightness), wifiAnchor.Left() - 4);
  }
  EXPECT_EQ(panel.imgBatterySet->Left(), panel.imgBatteryStatus->Left() - 4);
  // The second divider closes the row of indicators; the window buttons lie left of it.
  const ui::Control& leftmost = c.big ? static_cast<ui::Control&>(*panel.imgSound) : *panel.lblKeyboardLayout;
  EXPECT_EQ(RightOf(*panel.imgDivider2), leftmost.Left() - 4);
  // Divider1 only has to lie wholly left of Divider2.
  EXPECT_LT(RightOf(*panel.imgDivider1), panel.imgDivider2->Left());
}

// Heights 24 and 50 with system corners 4, 2 and 7, 6 belong to the small and big panels, each
// tried with and without the wireless scan.
INSTANTIATE_TEST_SUITE_P(Cases, PanelLayout,
                         ::testing::Values(LayoutCase{false, true, 24, {4, 2}}, LayoutCase{false, false, 24, {4, 2}},
                                           LayoutCase{true, true, 50, {7, 6}}, LayoutCase{true, false, 50, {7, 6}}));

TEST(PanelLayoutBig, VolumePictureEndsSixPixelsLeftOfWhicheverLabelReachesFurtherLeft) {
  PanelProgram p("[Appearance]\r\nBigTopPanel=True\r\n");
  p.Start();
  TopPanel& panel = p.Panel();
  // Sixty W's make the layout label wide enough to reach past the time. DrawPanelIcons lays the
  // row out again after each caption change.
  for (const std::string& layout : {std::string(), std::string(60, 'W')}) {
    panel.lblKeyboardLayout->SetCaption(layout);
    panel.DrawPanelIcons();
    const int leftmost = std::min(panel.lblKeyboardLayout->Left(), panel.lblTime->Left());
    // The caption length in the message tells the two passes apart.
    EXPECT_EQ(RightOf(*panel.imgSound), leftmost - 6) << layout.size();
  }
  // The long layout name is the one that reaches further left.
  EXPECT_LT(panel.lblKeyboardLayout->Left(), panel.lblTime->Left());
}

// ---- Colour ----

struct CycleCase {
  // start is the TopPanelColor value written to the ini, and first to third are the colours after
  // each Alt right-click.
  const char* start;
  TTopPanelColorType first, second, third;
};

class ColourCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(ColourCycle, AltRightButtonStepsThroughTheColoursAndWritesEach) {
  const CycleCase c = GetParam();
  PanelProgram p(std::string("[Appearance]\r\nTopPanelColor=") + c.start + "\r\n");
  p.Start();
  // The whole file is kept so that, after three steps back to the starting colour, its text must
  // match exactly.
  const std::string before = p.Ini();
  TopPanel& panel = p.Panel();
  for (TTopPanelColorType expected : {c.first, c.second, c.third}) {
    // Alt with the right button, on a part of the panel clear of controls, advances the colour one
    // step.
    p.program.Host().Click(p.EmptyPanelPoint(), ui::MouseButton::Right, ui::ssAlt);
    EXPECT_EQ(p.Settings().TopPanelColor, expected);
    EXPECT_NE(p.Ini().find(std::string("TopPanelColor=") + std::string(app::TopPanelColorName(expected))),
              std::string::npos);
    // The panel's picture is the one that BackgroundPicture gives for the new colour.
    EXPECT_EQ(panel.PanelTop->Picture(), panel.BackgroundPicture(expected));
  }
  EXPECT_EQ(p.Ini(), before);
  // Alt with the right button opens no menu.
  EXPECT_EQ(p.Menus().PopupMenu2(), nullptr);
}

// The cycle runs SEMITRANSPARENT, BLACK, GRADIENT and round again, and each case starts at a
// different point of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourCycle,
    ::testing::Values(
        CycleCase{"SEMITRANSPARENT", TTopPanelColorType::BLACK, TTopPanelColorType::GRADIENT,
                  TTopPanelColorType::SEMITRANSPARENT},
        CycleCase{"BLACK", TTopPanelColorType::GRADIENT, TTopPanelColorType::SEMITRANSPARENT, TTopPanelColorType::BLACK},
        CycleCase{"GRADIENT", TTopPanelColorType::SEMITRANSPARENT, TTopPanelColorType::BLACK,
                  TTopPanelColorType::GRADIENT}));

TEST(PanelMenu, RightButtonOpensItAndItsLookEntriesChangeThePanel) {
  PanelProgram p("[Appearance]\r\nTopPanelColor=GRADIENT\r\n");
  p.Start();
  // A plain right click on the panel opens the popup menu.
  p.program.Host().Click(p.EmptyPanelPoint(), ui::MouseButton::Right);
  dialogs::TPopupMenu2* menu = p.Menus().PopupMenu2();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Visible());
  // Hovering over the View entry's text opens the look submenu without a click.
  p.program.Host().MoveTo(p.program.CentreOf(*menu->Entry(dialogs::TPopupMenu2::kView).mnuText));
  dialogs::TPopupMenu21* look = p.Menus().PopupMenu21();
  ASSERT_TRUE(look && look->Visible());
  // With GRADIENT set, entry 2 carries the mark.
  EXPECT_TRUE(look->Marked(2));
  // "Черный сплошной": black, written, both menus gone, its mark alone set.
  p.program.ClickOn(*look->Entry(1).mnuText);
  EXPECT_EQ(p.Settings().TopPanelColor, TTopPanelColorType::BLACK);
  EXPECT_NE(p.Ini().find("TopPanelColor=BLACK"), std::string::npos);
  EXPECT_FALSE(menu->Visible());
  EXPECT_FALSE(look->Visible());
  EXPECT_TRUE(look->Marked(1));
  EXPECT_FALSE(look->Marked(2));
}

// ---- Size ----

TEST(PanelSize, DoubleClickTogglesItAndMovesTheSidebarArrowsAndSliderWithIt) {
  // Thirty tabs make the sidebar show its up arrow, which the assertion below requires before
  // anything is measured.
  screen_test::CatalogueFile catalogue;
  for (int i = 1; i <= 30; ++i) catalogue.Tab("Tab " + std::to_string(i));
  PanelProgram p;
  catalogue.WriteTo(p.program);
  p.Start();
  app::TfrmMain& main = p.program.Main();
  screen::Sidebar& sidebar = main.Screen->GetSidebar();
  ui::Image& slider = main.Screen->Slider().TrackImage();
  ASSERT_TRUE(sidebar.ArrowUpRect());

  struct Where {
    int panel, sidebar, arrow, sliderTop, sliderHeight;
  };
  // Collects the five values that must move together with the panel.
  auto where = [&] {
    return Where{p.Panel().Height(), sidebar.BackgroundRect().top, sidebar.ArrowUpRect()->top,
                 slider.Top(), slider.Height()};
  };
  const Where small = where();
  EXPECT_EQ(small.panel, TopPanel::kSmallHeight);

  // A double click on the panel strip makes the panel big and saves BigTopPanel.
  p.program.DoubleClickOn(*p.Panel().PanelTop);
  const Where big = where();
  constexpr int kDifference = TopPanel::kBigHeight - TopPanel::kSmallHeight;
  EXPECT_TRUE(p.Settings().BigTopPanel);
  EXPECT_NE(p.Ini().find("BigTopPanel=True"), std::string::npos);
  EXPECT_EQ(big.panel, TopPanel::kBigHeight);
  // The sidebar and its arrow move down by exactly the panel's growth.
  EXPECT_EQ(big.sidebar - small.sidebar, kDifference);
  EXPECT_EQ(big.arrow - small.arrow, kDifference);
  // The slider's track starts lower and is shorter by the difference (its tops are 42 and 60).
  EXPECT_EQ(big.sliderTop, 60);
  // The track's height shrinks by the full growth while its top moves by 18, so its bottom moves
  // by 18 less the growth.
  EXPECT_EQ(small.sliderHeight - big.sliderHeight, kDifference);
  EXPECT_TRUE(sidebar.ArrowUpRect());

  p.program.DoubleClickOn(*p.Panel().PanelTop);
  const Where back = where();
  EXPECT_FALSE(p.Settings().BigTopPanel);
  EXPECT_NE(p.Ini().find("BigTopPanel=False"), std::string::npos);
  // std::tie compares all five values at once, so the second double click must restore the small
  // layout exactly.
  EXPECT_EQ(std::tie(back.panel, back.sidebar, back.arrow, back.sliderTop, back.sliderHeight),
            std::tie(small.panel, small.sidebar, small.arrow, small.sliderTop, small.sliderHeight));
}

// ---- Menus from the screen ----

struct TabMenuCase {
  // slot is the sidebar position right-clicked, and deleteGreyed says whether entry 2 is greyed
  // there.
  int slot;
  bool deleteGreyed;
};

class TabMenu : public ::testing::TestWithParam<TabMenuCase> {};

TEST_P(TabMenu, RightClickOnATabOpensItAndAClickOnTheBackgroundClosesIt) {
  const TabMenuCase c = GetParam();
  screen_test::CatalogueFile catalogue;
  // The favourites tab goes into slot 0 and Games into slot 1, matching the two cases.
  catalogue.Tab(app::Global().Texts.Favorites);
  catalogue.Tab("Games");
  PanelProgram p;
  catalogue.WriteTo(p.program);
  p.Start();
  screen::Sidebar& sidebar = p.program.Main().Screen->GetSidebar();
  ASSERT_TRUE(sidebar.HasTab(c.slot));
  p.program.Host().Click(screen_test::TabNameCentre(p.program, c.slot), ui::MouseButton::Right);
  dialogs::TPopupMenu1* menu = p.Menus().PopupMenu1();
  ASSERT_TRUE(menu->Visible());
  // "Удалить" is greyed on the favourites tab only.
  EXPECT_EQ(menu->Greyed(2), c.deleteGreyed);
  ui::Form& main = p.program.Main();
  // A click near the main form's bottom-right corner, 60 pixels in and 3 up, lands on the
  // background and closes the menu.
  p.program.Host().Click({main.Width() - 60, main.Height() - 3});
  EXPECT_FALSE(menu->Visible());
}

INSTANTIATE_TEST_SUITE_P(Cases, TabMenu, ::testing::Values(TabMenuCase{0, true}, TabMenuCase{1, false}));

// ---- Hints ----

TEST(PanelHints, IndicatorsNameWhatTheyShow) {
  PanelProgram p;
  p.Start();
  TopPanel& panel = p.Panel();
  // The readings are set directly, so the hints read them without any device behind them.
  panel.Indicators.volume = 40;
  panel.Indicators.brightness = 7;
  const app::TranslationTexts& texts = app::Global().Texts;
  dialogs::TfrmHint& hint = p.program.Program().HintWindow();
  // The volume hint adds a percent sign, while brightness shows the bare number.
  EXPECT_EQ(hint.TextFor(*panel.imgSound), texts.Speakers + ": 40%");
  EXPECT_EQ(hint.TextFor(*panel.imgBrightness), texts.Brightness + ": 7");
  EXPECT_EQ(hint.TextFor(*panel.imgTray), texts.TrayIcons);
  // The sound hint is not shown while the volume slider is open.
  panel.Hooks.SoundSliderVisible = [] { return true; };
  // With the hook reporting the slider open, the sound picture gives no hint text at all.
  EXPECT_EQ(hint.TextFor(*panel.imgSound), std::nullopt);
}

}  // namespace
}  // namespace panel
