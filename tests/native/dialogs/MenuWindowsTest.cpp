// The menu windows on a running program: colours from the top panel's corner, greyed entries,
// the hover highlight, submenus beside their parents, closing everything, and what each menu
// shows when it opens.
#include "dialogs/MenuWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProgramFixture.h"
#include "app/Globals.h"

namespace dialogs {
namespace {

constexpr ui::Color kBlack = ui::colors::Black;
constexpr ui::Color kWhite = ui::colors::White;

class MenuTest : public ::testing::Test {
 protected:
  // Starts the program with these files in its folder, the panel's corner in `corner`.
  void Start(const std::string& ini = {}, const std::string& translation = {}, ui::Color corner = kBlack) {
    if (!ini.empty()) program.WriteFile("Tessaro.ini", ini);
    if (!translation.empty()) program.WriteFile("translation.ini", translation);
    // ASSERT_TRUE inside a void helper returns only from Start. On a failed start the corner is
    // not set and menus stays null.
    ASSERT_TRUE(program.Start());
    // A menu samples the corner pixel when it opens, not when it is made, as the two colour-timing
    // tests below show. Setting it here covers every later opening until SetCorner is called
    // again.
    SetCorner(corner);
    // This MenuWindows is built on the program's main window. It is separate from the program's
    // own set, which the start-up test reaches through program.Program().Menus().
    menus = std::make_unique<MenuWindows>(program.Main());
    // After this, PopupMenu1, PopupMenu5 and PopupMenu6 can be used before any opener runs, as the
    // design-colour and built-in-text tests do.
    menus->CreateAtStartUp();
  }
  // Freeing the menu windows here happens while the program is still running. Because menus is
  // declared after program, it would also be destroyed first without this.
  void TearDown() override { menus.reset(); }

  // Every menu takes its colour from pixel (2, 2) of the fake desktop.
  void SetCorner(ui::Color color) { program.Fakes().desktop->SetPixel(2, 2, color); }
  ui::headless::HeadlessHost& Host() { return program.Host(); }
  // MoveOver aims at the control's centre on screen, so the hover lands on the text or picture
  // itself rather than on the bar around it.
  void MoveOver(ui::Control& control) { Host().MoveTo(program.CentreOf(control)); }
  void ClickOn(ui::Control& control) { program.ClickOn(control); }
  // A point on the empty right-hand part of an entry's bar.
  ui::Point BarEnd(PopupMenuForm& menu, int entry, int inset = 4) {
    ui::Label& bar = *menu.Entry(entry).mnuBar;
    return program.ScreenPointOf(bar, {bar.Width() - inset, bar.Height() / 2});
  }
  // The coordinates are relative to the form, matching the Left() and Top() of its labels.
  ui::Color PixelOf(ui::Form& form, int x, int y) { return ui::ColorOf(Host().Capture(form).At(x, y)); }
  bool Shown(PopupMenuForm* menu) { return menu && menu->Visible(); }

  // Opens every menu, the submenus through their "Вид" entries.
  std::vector<PopupMenuForm*> OpenEveryMenu() {
    // The colour test expects every menu in this list to be visible at the end, so opening one
    // menu leaves the others open.
    std::vector<PopupMenuForm*> opened;
    menus->OpenTabMenu({40, 100}, false);
    MoveOver(*menus->PopupMenu1()->Entry(TPopupMenu1::kView).mnuText);
    opened.push_back(menus->PopupMenu1());
    opened.push_back(menus->PopupMenu31());
    menus->OpenPanelMenu({300, 12});
    MoveOver(*menus->PopupMenu2()->Entry(TPopupMenu2::kView).mnuText);
    opened.push_back(menus->PopupMenu2());
    opened.push_back(menus->PopupMenu21());
    // The sidebar menu's "Вид" entry is not hovered here because its submenu is PopupMenu31, which
    // the tab menu has already opened.
    menus->OpenSidebarMenu({20, 300});
    opened.push_back(menus->PopupMenu3());
    menus->OpenBackgroundMenu({400, 200}, false);
    MoveOver(*menus->PopupMenu4()->Entry(TPopupMenu4::kView).mnuText);
    opened.push_back(menus->PopupMenu4());
    opened.push_back(menus->PopupMenu41());
    menus->OpenItemMenu({600, 300}, "Notes", false);
    opened.push_back(menus->PopupMenu5());
    menus->OpenGroupMenu({700, 100}, false, false);
    opened.push_back(menus->PopupMenu6());
    // Opens the main menu under a top panel 24 high. MenuForm() is only non-null after this call.
    menus->imgSystemMouseDown(24);
    opened.push_back(menus->MenuForm());
    return opened;
  }

  ProgramFixture program;
  std::unique_ptr<MenuWindows> menus;
};

// ---- Colours ----

struct ColourCase {
  const char* name;
  ui::Color corner;
  // Bars are the corner lightened by 20 percent: black 0 + round(255 · 0.2) = 51.
  ui::Color bars;    // lightened by 20 percent
  // Greyed text is the corner lightened by 15 percent: black 0 + round(255 · 0.15) = 38.
  ui::Color greyed;  // lightened by 15 percent
};

class MenuColours : public MenuTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(MenuColours, EveryMenuTakesThePanelCorner) {
  const ColourCase& c = GetParam();
  Start({}, {}, c.corner);
  for (PopupMenuForm* menu : OpenEveryMenu()) {
    ASSERT_NE(menu, nullptr);
    SCOPED_TRACE(menu->Name());
    EXPECT_TRUE(menu->Visible());
    EXPECT_EQ(menu->MenuColor(), c.corner);
    // Menus that have a MenuPanel show the corner colour on that panel; the others show it on the
    // form's own background.
    const ui::Color background = menu->MenuPanel() ? menu->MenuPanel()->GetColor() : menu->BackgroundColor();
    EXPECT_EQ(background, c.corner);
    EXPECT_EQ(menu->BarColor(), c.bars);
    EXPECT_EQ(menu->GreyedColor(), c.greyed);
  }
}

// In the red case, 200 + round(55 · 0.2) = 211 and 200 + round(55 · 0.15) = 208. The zero channels
// become 51 and 38, as black's do.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuColours,
    ::testing::Values(ColourCase{"black", kBlack, ui::Rgb(51, 51, 51), ui::Rgb(38, 38, 38)},
                      ColourCase{"white", kWhite, kWhite, kWhite},
                      // The gradient panel's top row: 77 + round(178 · 0.2) = 113 …
                      ColourCase{"gradient", ui::Rgb(77, 76, 72), ui::Rgb(113, 112, 109), ui::Rgb(104, 103, 99)},
                      ColourCase{"red", ui::Rgb(200, 0, 0), ui::Rgb(211, 51, 51), ui::Rgb(208, 38, 38)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, BuiltInTheDesignColourBeforeAnyOpening) {
  Start();
  // With no menu opened yet, the tab menu keeps its design colour rather than the black corner.
  EXPECT_EQ(menus->PopupMenu1()->BackgroundColor(), ui::Rgb(60, 59, 55));
}

TEST_F(MenuTest, ColourIsReadAfreshAtEachOpening) {
  Start();
  menus->OpenTabMenu({40, 100}, false);
  // 51 is the black corner lightened by 20 percent, read at this first opening.
  EXPECT_EQ(menus->PopupMenu1()->BarColor(), ui::Rgb(51, 51, 51));
  SetCorner(kWhite);
  menus->OpenTabMenu({40, 200}, false);
  EXPECT_EQ(menus->PopupMenu1()->BackgroundColor(), kWhite);
  // The submenu reads it again when it opens.
  SetCorner(ui::Rgb(100, 100, 100));
  MoveOver(*menus->PopupMenu1()->Entry(TPopupMenu1::kView).mnuText);
  EXPECT_EQ(menus->PopupMenu31()->BackgroundColor(), ui::Rgb(100, 100, 100));
  // The icon-size box takes the bar colour: 100 + round(155 · 0.2) = 131.
  EXPECT_EQ(menus->PopupMenu31()->edtSidebarIconSize->GetColor(), ui::Rgb(131, 131, 131));
}

TEST_F(MenuTest, LitBarPaintsInTheBarColourOverTheMenuColour) {
  Start();
  menus->OpenItemMenu({600, 300}, "Notes", false);
  TPopupMenu5& menu = *menus->PopupMenu5();
  MoveOver(*menu.Entry(3).mnuText);
  const ui::Label& lit = *menu.Entry(3).mnuBar;
  const ui::Label& dark = *menu.Entry(1).mnuBar;
  // The sample point is 3 pixels in from the right end and 3 down from the top of the bar, where
  // no text is drawn. The lit bar shows the bar colour; the unlit one shows the black menu behind
  // it.
  EXPECT_EQ(PixelOf(menu, lit.Left() + lit.Width() - 3, lit.Top() + 3), ui::Rgb(51, 51, 51));
  EXPECT_EQ(PixelOf(menu, dark.Left() + dark.Width() - 3, dark.Top() + 3), kBlack);
  // The text is drawn in white on it.
  const ui::Label& text = *menu.Entry(3).mnuText;
  EXPECT_EQ(PixelOf(menu, text.Left() + 4, text.Top() + text.Height() / 2), kWhite);
}

// ---- Greyed entries ----

struct GreyCase {
  const char* name;
  MenuId menu;
  std::vector<int> greyed;
};

class GreyedEntries : public MenuTest, public ::testing::WithParamInterface<GreyCase> {
 protected:
  // Each MenuId maps to its opener with the same grey flag. The group opener takes two flags, and
  // both are set together here. Any other menu fails the test from within this helper.
  void Open(MenuId menu, bool grey) {
    switch (menu) {
      case MenuId::PopupMenu1: return menus->OpenTabMenu({40, 100}, grey);
      case MenuId::PopupMenu4: return menus->OpenBackgroundMenu({400, 200}, grey);
      case MenuId::PopupMenu5: return menus->OpenItemMenu({600, 300}, "Notes", grey);
      case MenuId::PopupMenu6: return menus->OpenGroupMenu({700, 100}, grey, grey);
      default: FAIL();
    }
  }
};

TEST_P(GreyedEntries, FadeIntoTheMenuAndComeBack) {
  const GreyCase& c = GetParam();
  Start({}, {}, ui::Rgb(60, 60, 60));
  Open(c.menu, true);
  PopupMenuForm& menu = *menus->Find(c.menu);
  // With this corner, 60 + round(195 · 0.15) = 89, so the faded colour is Rgb(89, 89, 89).
  const ui::Color faded = app::LightenColor(ui::Rgb(60, 60, 60), 15);
  // Entries are numbered from 1 to EntryCount inclusive. Only the numbers listed in the case are
  // expected to fade; every other entry stays white.
  for (int k = 1; k <= menu.EntryCount(); ++k) {
    const bool greyed = std::find(c.greyed.begin(), c.greyed.end(), k) != c.greyed.end();
    EXPECT_EQ(menu.Entry(k).mnuText->GetFont().color, greyed ? faded : kWhite) << "entry " << k;
  }
  // Reopening without greying turns every entry white again, so greying lasts only for the opening
  // that asked for it.
  Open(c.menu, false);
  for (int k = 1; k <= menu.EntryCount(); ++k) EXPECT_EQ(menu.Entry(k).mnuText->GetFont().color, kWhite);
}

// The greyed lists hold 1-based entry numbers. The group menu greys three entries when both of its
// flags are set.
INSTANTIATE_TEST_SUITE_P(Cases, GreyedEntries,
                         ::testing::Values(GreyCase{"tab_delete", MenuId::PopupMenu1, {2}},
                                           GreyCase{"background_add_subsection", MenuId::PopupMenu4, {1}},
                                           GreyCase{"item_add_to_favourites", MenuId::PopupMenu5, {2}},
                                           GreyCase{"group_delete_and_moves", MenuId::PopupMenu6, {2, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, GreyedEntryStillRunsAndKeepsItsLookAfterTheFontIsApplied) {
  // The font comes from the ini's [Item Font] section. The test checks that applying its name does
  // not reset the greyed colour (38 is black lightened by 15 percent).
  Start("[Item Font]\r\nName=Tahoma\r\nSize=14\r\n");
  int runs = 0;
  // SetAction takes a menu, a 1-based entry number and a callback. A greyed entry still runs its
  // callback when clicked.
  menus->SetAction(MenuId::PopupMenu1, 2, [&] { ++runs; });
  menus->OpenTabMenu({40, 100}, true);
  ui::Label& text = *menus->PopupMenu1()->Entry(2).mnuText;
  EXPECT_EQ(text.GetFont().name, "Tahoma");
  EXPECT_EQ(text.GetFont().color, ui::Rgb(38, 38, 38));
  ClickOn(text);
  EXPECT_EQ(runs, 1);
}

// ---- Hover highlight and click areas ----

TEST_F(MenuTest, PointingAtAnEntryLightsItsBarAlone) {
  Start();
  menus->OpenTabMenu({40, 100}, false);
  TPopupMenu1& menu = *menus->PopupMenu1();
  // Before any hover, every bar is transparent. Lighting an entry makes its bar opaque.
  for (int k = 1; k <= menu.EntryCount(); ++k) EXPECT_TRUE(menu.Entry(k).mnuBar->Transparent());
  MoveOver(*menu.Entry(3).mnuText);
  EXPECT_EQ(menu.HighlightedEntry(), 3);
  for (int k = 1; k <= menu.EntryCount(); ++k) EXPECT_EQ(menu.Entry(k).mnuBar->Transparent(), k != 3);
  // Pointing at the empty end of entry 1's bar moves the highlight there and puts out entry 3.
  Host().MoveTo(BarEnd(menu, 1));
  EXPECT_EQ(menu.HighlightedEntry(), 1);
  EXPECT_TRUE(menu.Entry(3).mnuBar->Transparent());
  // Leaving the menu puts nothing out; the next opening starts with it still lit.
  Host().MoveTo({900, 500});
  // Moving the pointer off the menu keeps the highlight. HideForms and reopening do not clear it
  // either.
  EXPECT_EQ(menu.HighlightedEntry(), 1);
  menus->HideForms();
  menus->OpenTabMenu({40, 200}, false);
  EXPECT_FALSE(menu.Entry(1).mnuBar->Transparent());
}

TEST_F(MenuTest, ArrowAndMarkLightTheirEntry) {
  Start();
  menus->OpenPanelMenu({300, 12});
  // Entry 2's picture (on the "Вид" entry that opens the submenu) lights that entry, as a picture
  // on a submenu entry does below.
  MoveOver(*menus->PopupMenu2()->Entry(2).picture);
  EXPECT_EQ(menus->PopupMenu2()->HighlightedEntry(), 2);
  TPopupMenu21& submenu = *menus->PopupMenu21();
  MoveOver(*submenu.Entry(5).picture);
  EXPECT_EQ(submenu.HighlightedEntry(), 5);
}

TEST_F(MenuTest, BarsAnswerAsTheirEntriesSay) {
  Start();
  // MenuForm has eight entries. The vector is sized 9 so it can be indexed by entry number,
  // leaving slot 0 unused.
  std::vector<int> runs(9, 0);
  for (int k = 1; k <= 8; ++k) menus->SetAction(MenuId::MenuForm, k, [&runs, k] { ++runs[k]; });
  menus->imgSystemMouseDown(24);
  TMenuForm& menu = *menus->MenuForm();
  // "Настройка...": hover and click.
  Host().Click(BarEnd(menu, 1));
  EXPECT_EQ(runs[1], 1);
  EXPECT_EQ(menu.HighlightedEntry(), 1);
  // "Перезагрузка": the bar lights but does not run.
  Host().Click(BarEnd(menu, 4));
  EXPECT_EQ(menu.HighlightedEntry(), 4);
  EXPECT_EQ(runs[4], 0);
  // "Выход": the empty part of the bar does neither; its text and icon run it.
  Host().Click(BarEnd(menu, 8));
  EXPECT_EQ(menu.HighlightedEntry(), 4);
  EXPECT_EQ(runs[8], 0);
  ClickOn(*menu.Entry(8).mnuText);
  ClickOn(*menu.Entry(8).picture);
  // The text and the picture each run the action once, giving two runs.
  EXPECT_EQ(runs[8], 2);
  EXPECT_EQ(menu.HighlightedEntry(), 8);
  // "Завершить сессию": its icon lights the entry but is not clicked.
  ClickOn(*menu.Entry(6).picture);
  EXPECT_EQ(menu.HighlightedEntry(), 6);
  EXPECT_EQ(runs[6], 0);
  ClickOn(*menu.Entry(6).mnuText);
  EXPECT_EQ(runs[6], 1);
}

TEST_F(MenuTest, ItemMenuHoverOnlyBarsDoNotRun) {
  Start();
  int runs = 0;
  menus->SetAction(MenuId::PopupMenu5, 4, [&] { ++runs; });
  menus->OpenItemMenu({600, 300}, "Notes", false);
  // In the item menu, entry 4's bar only lights the entry. Its text runs the action.
  Host().Click(BarEnd(*menus->PopupMenu5(), 4));
  EXPECT_EQ(menus->PopupMenu5()->HighlightedEntry(), 4);
  EXPECT_EQ(runs, 0);
  ClickOn(*menus->PopupMenu5()->Entry(4).mnuText);
  EXPECT_EQ(runs, 1);
}

// ---- Submenus ----

struct SubmenuCase {
  const char* name;
  MenuId parent;
  MenuId submenu;
  int view;
};

class Submenus : public MenuTest, public ::testing::WithParamInterface<SubmenuCase> {};

TEST_P(Submenus, OpenBesideViewAndHideFromTheOtherEntries) {
  const SubmenuCase& c = GetParam();
  Start();
  switch (c.parent) {
    case MenuId::PopupMenu1: menus->OpenTabMenu({40, 100}, false); break;
    case MenuId::PopupMenu2: menus->OpenPanelMenu({300, 12}); break;
    case MenuId::PopupMenu3: menus->OpenSidebarMenu({20, 100}); break;
    default: menus->OpenBackgroundMenu({400, 200}, false); break;
  }
  PopupMenuForm& parent = *menus->Find(c.parent);
  // The parent's opener makes the submenu hidden; only hovering the "Вид" entry shows it.
  ASSERT_NE(menus->Find(c.submenu), nullptr) << "made by the opener";
  EXPECT_FALSE(menus->Find(c.submenu)->Visible());

  MoveOver(*parent.Entry(c.view).mnuText);
  PopupMenuForm& submenu = *menus->Find(c.submenu);
  EXPECT_TRUE(submenu.Visible());
  const int viewTop = parent.Entry(c.view).mnuBar->Top();
  // The submenu overlaps its parent by 5 pixels to the left and starts 5 pixels above the "Вид"
  // bar, as the PlaceSubmenu test also computes. Being in front means it is the last of the
  // visible forms.
  EXPECT_EQ(submenu.Left(), parent.Left() + parent.Width() - 5);
  EXPECT_EQ(submenu.Top(), parent.Top() + viewTop - 5);
  EXPECT_EQ(Host().VisibleForms().back(), &submenu) << "in front";

  // Pointing at any other entry, here entry 1, hides the submenu and leaves the parent open.
  MoveOver(*parent.Entry(1).mnuText);
  EXPECT_FALSE(submenu.Visible());
  EXPECT_TRUE(parent.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Submenus,
    ::testing::Values(SubmenuCase{"tab", MenuId::PopupMenu1, MenuId::PopupMenu31, 6},
                      SubmenuCase{"panel", MenuId::PopupMenu2, MenuId::PopupMenu21, 2},
                      SubmenuCase{"sidebar", MenuId::PopupMenu3, MenuId::PopupMenu31, 2},
                      SubmenuCase{"background", MenuId::PopupMenu4, MenuId::PopupMenu41, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ClickingViewHidesOnlyThePanelMenu) {
  Start();
  menus->OpenPanelMenu({300, 12});
  ui::Label& view = *menus->PopupMenu2()->Entry(TPopupMenu2::kView).mnuText;
  // Clicking "Вид" in the top-panel menu hides that menu but leaves its submenu open. The same
  // click in the tab menu leaves both open.
  ClickOn(view);
  EXPECT_FALSE(menus->PopupMenu2()->Visible());
  EXPECT_TRUE(menus->PopupMenu21()->Visible()) << "the submenu stays";

  menus->OpenTabMenu({40, 100}, false);
  ClickOn(*menus->PopupMenu1()->Entry(TPopupMenu1::kView).mnuText);
  EXPECT_TRUE(menus->PopupMenu1()->Visible());
  EXPECT_TRUE(menus->PopupMenu31()->Visible());
}

TEST_F(MenuTest, ReopeningAParentTakesAwayItsOldSubmenu) {
  Start();
  menus->OpenTabMenu({40, 100}, false);
  MoveOver(*menus->PopupMenu1()->Entry(TPopupMenu1::kView).mnuText);
  ASSERT_TRUE(menus->PopupMenu31()->Visible());
  // Reopening the tab menu hides its old submenu. Top stays 300 because 300 is below the 380 at
  // which the bottom edge would pull the menu up.
  menus->OpenTabMenu({40, 300}, false);
  EXPECT_FALSE(menus->PopupMenu31()->Visible());
  EXPECT_TRUE(menus->PopupMenu1()->Visible());
  EXPECT_EQ(menus->PopupMenu1()->Top(), 300);
}

// ---- Making and closing ----

TEST_F(MenuTest, StartUpMakesTheTabItemAndGroupMenusInThatOrder) {
  // This test calls program.Start rather than Start, so menus stays null and the program's own
  // MenuWindows is examined instead.
  ASSERT_TRUE(program.Start());
  // The program's own menus, made by its start-up.
  MenuWindows& own = program.Program().Menus();
  std::vector<std::string> names;
  for (MenuId id : {MenuId::PopupMenu1, MenuId::PopupMenu2, MenuId::PopupMenu21, MenuId::PopupMenu3,
                    MenuId::PopupMenu31, MenuId::PopupMenu4, MenuId::PopupMenu41, MenuId::PopupMenu5,
                    MenuId::PopupMenu6, MenuId::MenuForm}) {
    // Find returns null for menus not yet made, so only the made ones are named. The names follow
    // the loop's MenuId order.
    if (PopupMenuForm* form = own.Find(id)) names.push_back(form->Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"TPopupMenu1", "TPopupMenu5", "TPopupMenu6"}));
  // The item menu is registered with the host under its type name.
  EXPECT_EQ(Host().FindForm("TPopupMenu5"), own.PopupMenu5());
  EXPECT_FALSE(own.PopupMenu1()->Visible());
  // The tab menu's opener makes its submenu first.
  own.OpenTabMenu({40, 100}, false);
  EXPECT_NE(own.PopupMenu31(), nullptr);
  // The tab opener makes PopupMenu31 but not the sidebar menu PopupMenu3.
  EXPECT_EQ(own.PopupMenu3(), nullptr);
}

TEST_F(MenuTest, HideFormsHidesEveryMenuAndClosesTheMainMenu) {
  Start();
  OpenEveryMenu();
  ASSERT_TRUE(menus->MenuFormOpen());
  // HideForms only hides the nine popup menus but destroys the main menu, clearing both its
  // pointer and its open flag.
  menus->HideForms();
  for (MenuId id : {MenuId::PopupMenu1, MenuId::PopupMenu2, MenuId::PopupMenu21, MenuId::PopupMenu3,
                    MenuId::PopupMenu31, MenuId::PopupMenu4, MenuId::PopupMenu41, MenuId::PopupMenu5,
                    MenuId::PopupMenu6}) {
    ASSERT_NE(menus->Find(id), nullptr);
    EXPECT_FALSE(menus->Find(id)->Visible()) << menus->Find(id)->Name();
  }
  EXPECT_EQ(menus->MenuForm(), nullptr);
  EXPECT_FALSE(menus->MenuFormOpen());
  // Destroyed forms leave the host only after FlushDestroyed, so the lookup must follow it.
  ui::App().FlushDestroyed();
  EXPECT_EQ(Host().FindForm("TMenuForm"), nullptr) << "freed";
  EXPECT_EQ(Host().VisibleForms(), (std::vector<ui::Form*>{&program.Main()}));
  // Nothing open: nothing to do.
  menus->HideForms();
}

TEST_F(MenuTest, SystemButtonOpensAndThenClosesTheMainMenu) {
  Start("[Appearance]\r\nBigTopPanel=True\r\n");
  // With BigTopPanel the panel is 50 high, so the main menu hangs from row 49.
  menus->imgSystemMouseDown(50);
  TMenuForm* menu = menus->MenuForm();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menus->MenuFormOpen());
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->BoundsRect(), ui::Rect::FromBounds(0, 49, 208, 306));
  EXPECT_EQ(menu->pnlMenu->BoundsRect(), ui::Rect::FromBounds(0, 0, 209, 309));
  // A second press closes the menu: the system button toggles it.
  menus->imgSystemMouseDown(50);
  EXPECT_EQ(menus->MenuForm(), nullptr);
  EXPECT_FALSE(menus->MenuFormOpen());
  // A cleared flag does not let a second one open over the first.
  menus->imgSystemMouseDown(50);
  menus->ClearMenuFormOpen();
  menus->imgSystemMouseDown(50);
  EXPECT_EQ(menus->MenuForm(), nullptr);
}

TEST_F(MenuTest, MainMenuEntryMayCloseItsOwnWindow) {
  Start();
  // The action closes its own window while that window's click is still being handled. Afterwards
  // the pointer and the flag must both be cleared.
  menus->SetAction(MenuId::MenuForm, 1, [&] { menus->CloseMainMenu(); });
  menus->imgSystemMouseDown(24);
  ClickOn(*menus->MenuForm()->Entry(1).mnuText);
  EXPECT_EQ(menus->MenuForm(), nullptr);
  EXPECT_FALSE(menus->MenuFormOpen());
}

TEST_F(MenuTest, ClosingAParentWindowClosesItsSubmenuAndBothAreMadeAgain) {
  Start();
  int runs = 0;
  menus->SetAction(MenuId::PopupMenu3, 1, [&] { ++runs; });
  menus->OpenSidebarMenu({20, 100});
  MoveOver(*menus->PopupMenu3()->Entry(TPopupMenu3::kView).mnuText);
  // Closing the sidebar menu frees it together with PopupMenu31, leaving only the main window
  // visible.
  menus->PopupMenu3()->Close();
  EXPECT_EQ(menus->PopupMenu3(), nullptr);
  EXPECT_EQ(menus->PopupMenu31(), nullptr);
  ui::App().FlushDestroyed();
  EXPECT_EQ(Host().VisibleForms(), (std::vector<ui::Form*>{&program.Main()}));

  menus->OpenSidebarMenu({20, 100});
  ASSERT_NE(menus->PopupMenu3(), nullptr);
  ClickOn(*menus->PopupMenu3()->Entry(1).mnuText);
  // Actions set through SetAction are held by MenuWindows, so they apply again to the newly made
  // window.
  EXPECT_EQ(runs, 1) << "the action outlives the window";

  // The top-panel menu frees itself; its submenu is only hidden.
  menus->OpenPanelMenu({300, 12});
  MoveOver(*menus->PopupMenu2()->Entry(TPopupMenu2::kView).mnuText);
  // The pointer is kept to check that the same submenu object survives its parent being freed.
  TPopupMenu21* submenu = menus->PopupMenu21();
  menus->PopupMenu2()->Close();
  EXPECT_EQ(menus->PopupMenu2(), nullptr);
  EXPECT_EQ(menus->PopupMenu21(), submenu);
  EXPECT_FALSE(submenu->Visible());
  // The tab menu's submenu is made again when "Вид" needs it.
  menus->OpenTabMenu({40, 100}, false);
  // Closing PopupMenu31 directly frees it. Hovering "Вид" afterwards must make it again.
  menus->PopupMenu31()->Close();
  MoveOver(*menus->PopupMenu1()->Entry(TPopupMenu1::kView).mnuText);
  ASSERT_NE(menus->PopupMenu31(), nullptr);
  EXPECT_TRUE(menus->PopupMenu31()->Visible());
}

// ---- What the menus show ----

TEST_F(MenuTest, EntriesShowTheirTranslatedTextsInTheItemFont) {
  // The translation sets entry 1's text and gives entry 2 an empty value, which shows as an empty
  // caption. Entry 6 has no key, so it keeps its built-in text.
  Start("[Item Font]\r\nName=Tahoma\r\nSize=14\r\n",
        "[PopupMenus]\r\nMenu1_Text1=Properties\r\nMenu1_Text2=\r\n[Constants]\r\nAddTo=Add to\r\n"
        "[Variables]\r\nFavorites=Stars\r\n");
  menus->OpenTabMenu({40, 100}, false);
  TPopupMenu1& tab = *menus->PopupMenu1();
  EXPECT_EQ(tab.Entry(1).mnuText->Caption(), "Properties");
  EXPECT_EQ(tab.Entry(2).mnuText->Caption(), "");
  EXPECT_EQ(tab.Entry(6).mnuText->Caption(), "Вид") << "no key: the built-in text";
  for (int k = 1; k <= tab.EntryCount(); ++k) {
    const ui::Label& text = *tab.Entry(k).mnuText;
    EXPECT_EQ(text.GetFont().name, "Tahoma");
    EXPECT_EQ(text.GetFont().Size(), 14);
    // On the middle of its bar.
    const ui::Label& bar = *tab.Entry(k).mnuBar;
    // The text sits on the middle of its bar using integer division: a bar 24 high with text 17
    // high puts the text at bar top + 3.
    EXPECT_EQ(text.Top(), bar.Top() + (bar.Height() - text.Height()) / 2);
  }
  menus->OpenItemMenu({600, 300}, "Notes", false);
  // The caption is AddTo, a blank, and the quoted Favorites name: "Add to" + " " + "\"Stars\"".
  EXPECT_EQ(menus->PopupMenu5()->Entry(2).mnuText->Caption(), "Add to \"Stars\"");
}

TEST_F(MenuTest, BuiltInTexts) {
  Start();
  menus->OpenItemMenu({600, 300}, "Notes", false);
  // `AddTo` keeps its trailing blank: two blanks before the quote.
  EXPECT_EQ(menus->PopupMenu5()->Entry(2).mnuText->Caption(), "Добавить в  \"Избранное\"");
  // The sender label carries the name passed to OpenItemMenu but is not shown.
  EXPECT_EQ(menus->PopupMenu5()->lblSender->Caption(), "Notes");
  EXPECT_FALSE(menus->PopupMenu5()->lblSender->Visible());
  TPopupMenu6& group = *menus->PopupMenu6();
  EXPECT_EQ(group.Entry(3).mnuText->Caption(), "Новая ссылка");
  menus->OpenGroupMenu({700, 100}, false, false);
  // Before the group opener runs, entry 3 has no "..."; opening with both flags false adds it.
  EXPECT_EQ(group.Entry(3).mnuText->Caption(), "Новая ссылка...");
  menus->imgSystemMouseDown(24);
  std::vector<std::string> main;
  for (int k = 1; k <= 8; ++k) main.push_back(menus->MenuForm()->Entry(k).mnuText->Caption());
  EXPECT_EQ(main, (std::vector<std::string>{"Настройка...", "Выполнить...", "О программе...", "Перезагрузка",
                                            "Спящий режим", "Завершить сессию", "Блокировать", "Выход"}));
  // Entry 3 of the main menu has no picture, so its pointer is null.
  EXPECT_EQ(menus->MenuForm()->Entry(3).picture, nullptr) << "no icon for About";
}

TEST_F(MenuTest, PanelLookMarksFollowTheSettings) {
  Start("[Appearance]\r\nTopPanelColor=SEMITRANSPARENT\r\nBigTopPanel=True\r\nButtonCaptions=False\r\n");
  menus->OpenPanelMenu({300, 12});
  MoveOver(*menus->PopupMenu2()->Entry(TPopupMenu2::kView).mnuText);
  TPopupMenu21& submenu = *menus->PopupMenu21();
  std::vector<bool> marks;
  for (int k = 1; k <= 7; ++k) marks.push_back(submenu.Marked(k));
  // The submenu has seven marks. Each one follows a setting from [Appearance], and a mark's
  // picture is the checked or unchecked image.
  EXPECT_EQ(marks, (std::vector<bool>{false, false, true, true, false, false, true}));
  EXPECT_EQ(submenu.Entry(3).picture->Picture(), MenuPicture("imgRB_Checked"));
  EXPECT_EQ(submenu.Entry(1).picture->Picture(), MenuPicture("imgRB_Unchecked"));
}

TEST_F(MenuTest, SidebarLookShowsTheOrientationsStyleFontAndIconSize) {
  Start("[Album View]\r\nBackground=Honeycomb\r\n[Portrait View]\r\nWidth=Narrow\r\n"
        "[Sidebar Font]\r\nName=Tahoma\r\nSize=14\r\n[Appearance]\r\nSidebarIconSize=40\r\n");
  // Only the landscape section's setting is expected to show; the Portrait View width is written
  // but is not what the marks reflect here.
  menus->OpenSidebarMenu({20, 100});
  MoveOver(*menus->PopupMenu3()->Entry(TPopupMenu3::kView).mnuText);
  TPopupMenu31& submenu = *menus->PopupMenu31();
  // 1024 × 600 is landscape: `Album View`.
  EXPECT_EQ((std::vector<bool>{submenu.Marked(1), submenu.Marked(2), submenu.Marked(3), submenu.Marked(4)}),
            (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(submenu.Entry(5).mnuText->Caption(), "Шрифт (Tahoma, 14) ... ");
  // Entry 6's text label is named mnuText7, so entry numbers and label names differ in this menu.
  EXPECT_EQ(submenu.Entry(6).mnuText->Name(), "mnuText7");
  EXPECT_EQ(submenu.edtSidebarIconSize->Text(), "40");
  EXPECT_FALSE(submenu.imgApply->Visible());
  EXPECT_FALSE(submenu.lblApply->Visible());
  // The size row: box 8 right of its caption, apply picture 14 right of the box.
  const ui::Label& caption = *submenu.Entry(6).mnuText;
  // With a caption at 10 and 100 wide, the box sits at 118, the apply picture at 161 and its label
  // at 185.
  EXPECT_EQ(submenu.edtSidebarIconSize->Left(), caption.Left() + caption.Width() + 8);
  EXPECT_EQ(submenu.imgApply->Left(), submenu.edtSidebarIconSize->Left() + 29 + 14);
  EXPECT_EQ(submenu.lblApply->Left(), submenu.imgApply->Left() + 20 + 4);
  // The box's font size is 9, apart from the Sidebar Font size of 14 set above.
  EXPECT_EQ(submenu.edtSidebarIconSize->GetFont().Size(), 12 - 3);
  EXPECT_EQ(submenu.lblApply->Caption(), "Применить");
}

TEST_F(MenuTest, TypingASizeShowsApplyWhichRunsTheRowAndIsForgottenAtTheNextShowing) {
  Start();
  std::string applied;
  menus->SetAction(MenuId::PopupMenu41, 3, [&] { applied = menus->PopupMenu41()->edtItemIconSize->Text(); });
  menus->OpenBackgroundMenu({400, 200}, false);
  MoveOver(*menus->PopupMenu4()->Entry(TPopupMenu4::kView).mnuText);
  TPopupMenu41& submenu = *menus->PopupMenu41();
  EXPECT_EQ(submenu.Entry(2).mnuText->Caption(), "Шрифт (Calibri, 12) ... ");
  // Without settings, the item font is Calibri 12 and the item icon size is 64.
  EXPECT_EQ(submenu.edtItemIconSize->Text(), "64");
  // The caption of the size row does not run it.
  ClickOn(*submenu.Entry(3).mnuText);
  ClickOn(*submenu.edtItemIconSize);
  // Two backspaces clear "64". Then '4' and the keypad 8 type "48", so the keypad digit is
  // accepted like a typed one.
  for (int key : {NumberEdit::kBackspace, NumberEdit::kBackspace, int{'4'}, 0x68 /* keypad 8 */}) Host().KeyDown(key);
  EXPECT_EQ(submenu.edtItemIconSize->Text(), "48");
  ASSERT_TRUE(submenu.imgApply->Visible());
  ASSERT_TRUE(submenu.lblApply->Visible());
  EXPECT_EQ(applied, "");
  // Hovering the apply label lights the size row, entry 3, and clicking the apply picture runs
  // that row's action, which reads the box.
  MoveOver(*submenu.lblApply);
  EXPECT_EQ(submenu.HighlightedEntry(), 3);
  ClickOn(*submenu.imgApply);
  EXPECT_EQ(applied, "48");

  menus->HideForms();
  menus->OpenBackgroundMenu({400, 200}, false);
  MoveOver(*menus->PopupMenu4()->Entry(TPopupMenu4::kView).mnuText);
  // Showing the submenu again resets the box to the saved 64 and hides the apply controls. The
  // typed 48 is not kept.
  EXPECT_EQ(submenu.edtItemIconSize->Text(), "64");
  EXPECT_FALSE(submenu.imgApply->Visible());
}

}  // namespace
}  // namespace dialogs
