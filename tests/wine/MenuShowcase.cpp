// Screenshots of the menu windows under Wine, for looking at (tests/e2e/menu-screenshots.sh).
//   MenuShowcase <folder>   plays each scene and asks for its screenshot through <folder>.
// A stand-in main window over the screen shows the wallpaper under a top panel of the scene's
// colour; the menus open on it as the launcher opens them and read their colour from the real
// screen, and the pointer is played to them so that the highlight and the submenus show.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EmbeddedPictures.h"
#include "app/Globals.h"
#include "dialogs/MenuWindows.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Services.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/win32/Win32Host.h"

namespace {

using dialogs::MenuWindows;
using dialogs::PopupMenuForm;

constexpr int kPanelHeight = 24;

std::optional<ui::Bitmap> Decode(const char* name) {
  const auto bytes = EmbeddedPicture(name);
  return bytes ? app::Sys().codecs->Decode(*bytes) : std::nullopt;
}

// Lets the windows paint and the screen settle.
void Settle() {
  for (int i = 0; i < 8; ++i) {
    ui::App().ProcessMessages();
    Sleep(40);
  }
}

// Asks the script for a screenshot: a file "menu-<scene>.ready" appears in the folder, and the
// script takes the screen and removes the file. The windows keep painting meanwhile.
bool Shoot(const std::string& folder, const std::string& scene) {
  const std::wstring ready = platform::win32::Wide(folder + "\\menu-" + scene + ".ready");
  HANDLE file = CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  for (int i = 0; i < 400; ++i) {
    ui::App().ProcessMessages();
    Sleep(25);
    if (GetFileAttributesW(ready.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
  }
  DeleteFileW(ready.c_str());
  return false;
}

// The pointer moves over a control of a menu (as far as the menu can tell).
void PointAt(ui::Control& control, int dx = 0) {
  ui::Form* form = control.OwnerForm();
  const ui::Point origin = control.FormOrigin();
  form->DispatchMouseMove(0, {origin.x + control.Width() / 2 + dx, origin.y + control.Height() / 2});
}

struct Scene {
  std::string name;
  const char* panel;  // the panel's background picture
  std::function<void(MenuWindows&)> play;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::string folder = count > 1 ? platform::win32::Narrow(arguments[1]) : std::string(".");
  LocalFree(arguments);

  ui::win32::Win32Host host(instance);
  ui::App().SetHost(&host);
  platform::Services services = platform::win32::MakeServices();
  app::InstallServices(&services);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  app::Global().ScreenWidth = width;
  app::Global().ScreenHeight = height;

  // The stand-in main window: the wallpaper and a top panel.
  auto main = std::make_unique<ui::Form>("MenuShowcase");
  main->SetBorderStyle(ui::BorderStyle::None);
  main->SetBounds(0, 0, width, height - 1);
  ui::App().SetMainForm(main.get());
  auto* wallpaper = main->Add<ui::Image>("Background");
  wallpaper->SetStretch(true);
  wallpaper->SetBounds(0, 0, width, height - 1);
  if (auto picture = Decode("Background")) wallpaper->SetPicture(std::move(*picture));
  auto* panel = main->Add<ui::Image>("PanelTop");
  panel->SetStretch(true);
  panel->SetBounds(0, 0, width, kPanelHeight);
  main->Show();

  auto menus = std::make_unique<MenuWindows>(*main);
  menus->CreateAtStartUp();

  const std::vector<Scene> scenes = {
      {"tab-view-black", "imgBlack",
       [](MenuWindows& m) {
         m.OpenTabMenu({40, 120}, true);
         PointAt(*m.PopupMenu1()->Entry(dialogs::TPopupMenu1::kView).mnuText);
       }},
      {"tab-bottom-gradient", "imgGradient",
       [&](MenuWindows& m) {
         m.OpenTabMenu({40, height - 20}, false);
         PointAt(*m.PopupMenu1()->Entry(3).mnuText);
       }},
      {"panel-look-gradient", "imgGradient",
       [](MenuWindows& m) {
         m.OpenPanelMenu({300, 12});
         PointAt(*m.PopupMenu2()->Entry(dialogs::TPopupMenu2::kView).mnuText);
         PointAt(*m.PopupMenu21()->Entry(2).mnuText);
       }},
      {"sidebar-look-transparent", "imgTransparent",
       [](MenuWindows& m) {
         m.OpenSidebarMenu({20, 150});
         PointAt(*m.PopupMenu3()->Entry(dialogs::TPopupMenu3::kView).mnuText);
         PointAt(*m.PopupMenu31()->Entry(5).mnuText);
       }},
      {"background-look-black", "imgBlack",
       [](MenuWindows& m) {
         m.OpenBackgroundMenu({420, 200}, true);
         PointAt(*m.PopupMenu4()->Entry(dialogs::TPopupMenu4::kView).mnuText);
         dialogs::TPopupMenu41& look = *m.PopupMenu41();
         const ui::Point origin = look.edtItemIconSize->FormOrigin();
         look.DispatchMouseDown(ui::MouseButton::Left, 0, {origin.x + 3, origin.y + 3});
         look.DispatchMouseUp(ui::MouseButton::Left, 0, {origin.x + 3, origin.y + 3});
         for (int key : {VK_BACK, VK_BACK, int{'9'}, int{'6'}}) look.DispatchKeyDown(key, 0);
         PointAt(*look.lblApply);
       }},
      {"item-right-edge-black", "imgBlack",
       [&](MenuWindows& m) {
         m.OpenItemMenu({width - 20, 300}, "Notes", true);
         PointAt(*m.PopupMenu5()->Entry(1).mnuText);
       }},
      {"group-bottom-gradient", "imgGradient",
       [&](MenuWindows& m) {
         m.OpenGroupMenu({600, height - 40}, true, true);
         PointAt(*m.PopupMenu6()->Entry(3).mnuText);
       }},
      {"main-menu-black", "imgBlack",
       [](MenuWindows& m) {
         m.imgSystemMouseDown(kPanelHeight);
         PointAt(*m.MenuForm()->Entry(8).mnuText);
       }},
      {"main-menu-gradient", "imgGradient",
       [](MenuWindows& m) {
         m.imgSystemMouseDown(kPanelHeight);
         PointAt(*m.MenuForm()->Entry(2).mnuText);
       }},
  };

  // The real pointer stays out of the way (and off the screen edges, which page the desktop).
  SetCursorPos(width - 100, height - 60);
  int failures = 0;
  for (const Scene& scene : scenes) {
    if (auto picture = Decode(scene.panel)) panel->SetPicture(std::move(*picture));
    Settle();
    // A window manager that was still starting may have placed the window elsewhere.
    if (main->Left() != 0 || main->Top() != 0) {
      main->SetBounds(0, 0, width, height - 1);
      Settle();
    }
    scene.play(*menus);
    Settle();
    if (Shoot(folder, scene.name)) {
      std::printf("menu-%s\n", scene.name.c_str());
    } else {
      ++failures;
    }
    menus->HideForms();
  }
  menus.reset();
  ui::App().FlushDestroyed();
  ui::App().SetMainForm(nullptr);
  main.reset();
  app::InstallServices(nullptr);
  return failures;
}
