// The menu windows on the real Win32 host: the colour read from the screen at the main window's
// corner, the windows where the openers put them, the real pointer lighting entries and opening
// a submenu, and the main menu's window gone after HideForms.
#include <windows.h>

#include <gtest/gtest.h>

#include "WineTestSupport.h"

#include "app/Globals.h"
#include "dialogs/MenuWindows.h"
#include "platform/win32/Win32Services.h"
#include "ui/Application.h"
#include "ui/Panel.h"
#include "ui/win32/Win32Host.h"

namespace dialogs {
namespace {

using winetest::PumpUntil;

// The window's screen rectangle, built as a ui::Rect from its left, top, right and bottom.
ui::Rect WindowRect(ui::Form& form) {
  RECT r{};
  GetWindowRect(static_cast<HWND>(form.Peer().NativeHandle()), &r);
  return {r.left, r.top, r.right, r.bottom};
}

class Win32MenuWindows : public ::testing::Test {
 protected:
  // The panel at the main form's top corner gets its own colour. The wait on GetScreenPixel(2, 2)
  // makes sure that colour is on the screen before the menus are created, so they can take their
  // colour from the screen.
  void SetUp() override {
    ui::App().SetHost(&host);
    app::InstallServices(&services);
    main = std::make_unique<ui::Form>("TessaroMenuTestMain");
    main->SetBorderStyle(ui::BorderStyle::None);
    main->SetColor(ui::Rgb(90, 120, 40));
    main->SetBounds(0, 0, 800, 500);
    // The top panel's corner, in a colour of its own.
    auto* panel = main->Add<ui::Panel>("PanelTop");
    panel->SetColor(kPanel);
    panel->SetBounds(0, 0, 800, 24);
    ui::App().SetMainForm(main.get());
    main->Show();
    ASSERT_TRUE(PumpUntil(host, [] { return app::GetScreenPixel(2, 2) == kPanel; }));
    menus = std::make_unique<MenuWindows>(*main);
    menus->CreateAtStartUp();
  }
  // Teardown runs in reverse order. The menus and their destroyed forms go before the main form,
  // and the main form goes before the services and the host.
  void TearDown() override {
    menus.reset();
    ui::App().FlushDestroyed();
    ui::App().SetMainForm(nullptr);
    main.reset();
    app::InstallServices(nullptr);
    ui::App().SetHost(nullptr);
  }
  // Moves the real pointer onto a control of a menu.
  void PointAt(ui::Control& control) {
    ui::Form& form = *control.OwnerForm();
    const ui::Point origin = control.FormOrigin();
    SetCursorPos(form.Left() + origin.x + 8, form.Top() + origin.y + control.Height() / 2);
  }

  static constexpr ui::Color kPanel = ui::Rgb(20, 40, 60);
  ui::win32::Win32Host host{GetModuleHandleW(nullptr)};
  platform::Services services = platform::win32::MakeServices();
  std::unique_ptr<ui::Form> main;
  std::unique_ptr<MenuWindows> menus;
};

TEST_F(Win32MenuWindows, TabMenuTakesTheScreenColourAndLightsUnderThePointer) {
  // The pointer is parked away from the menu so that no entry is lit before the test points at
  // one.
  SetCursorPos(700, 450);
  menus->OpenTabMenu({40, 120}, true);
  TPopupMenu1& menu = *menus->PopupMenu1();
  host.ProcessMessages();
  EXPECT_EQ(menu.MenuColor(), kPanel);
  // The bar is the panel colour lightened by 20, and the entry text is the panel colour lightened
  // by 15.
  EXPECT_EQ(menu.BarColor(), app::LightenColor(kPanel, 20));
  EXPECT_EQ(menu.Entry(2).mnuText->GetFont().color, app::LightenColor(kPanel, 15));
  EXPECT_TRUE(IsWindowVisible(static_cast<HWND>(menu.Peer().NativeHandle())));
  EXPECT_EQ(WindowRect(menu), ui::Rect::FromBounds(50, 120, 239, 219));

  PointAt(*menu.Entry(3).mnuText);
  EXPECT_TRUE(PumpUntil(host, [&] { return menu.HighlightedEntry() == 3; }));
  // Pointing at the View entry opens PopupMenu31 beside the menu. Pointing back at entry 1 closes
  // it again.
  PointAt(*menu.Entry(TPopupMenu1::kView).mnuText);
  EXPECT_TRUE(PumpUntil(host, [&] { return menus->PopupMenu31()->Visible(); }));
  EXPECT_EQ(WindowRect(*menus->PopupMenu31()), ui::Rect::FromBounds(50 + 239 - 5, 120 + 187 - 5, 331, 220));
  PointAt(*menu.Entry(1).mnuText);
  EXPECT_TRUE(PumpUntil(host, [&] { return !menus->PopupMenu31()->Visible(); }));
  SetCursorPos(700, 450);
}

TEST_F(Win32MenuWindows, TabMenuNearTheBottomEndsAtTheMainWindowsBottom) {
  // Opened at y 480 in a main window 500 high, the menu is moved up until its bottom meets the
  // main window's bottom at 500.
  menus->OpenTabMenu({40, 480}, false);
  EXPECT_EQ(WindowRect(*menus->PopupMenu1()), ui::Rect::FromBounds(50, 500 - 219, 239, 219));
}

TEST_F(Win32MenuWindows, HideFormsDestroysTheMainMenusWindow) {
  menus->imgSystemMouseDown(24);
  ASSERT_NE(menus->MenuForm(), nullptr);
  // The handle is taken before HideForms, so the test can check afterwards that this very window
  // no longer exists.
  const HWND window = static_cast<HWND>(menus->MenuForm()->Peer().NativeHandle());
  EXPECT_EQ(WindowRect(*menus->MenuForm()), ui::Rect::FromBounds(0, 23, 208, 306));
  menus->OpenItemMenu({600, 300}, "Notes", false);
  menus->HideForms();
  ui::App().FlushDestroyed();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(menus->MenuFormOpen());
  // The item menu opened above is hidden too.
  EXPECT_FALSE(IsWindowVisible(static_cast<HWND>(menus->PopupMenu5()->Peer().NativeHandle())));
}

}  // namespace
}  // namespace dialogs
