#pragma once
// The program entry, the same for the Windows program and the headless tests.
#include <memory>
#include <string>

#include "app/WallpaperPrefetch.h"
#include "platform/Services.h"

namespace dialogs {
class MenuWindows;
class TfrmHint;
}  // namespace dialogs

namespace panel {
class TfrmClock;
}

namespace app {

class TfrmMain;

// Everything the running program consists of: the services and its windows.
class Program {
 public:
  explicit Program(platform::Services services);
  ~Program();

  // The single-instance check. False when another copy is already running (it has been handed
  // the command line and brought to the front). Otherwise the work that needs no window begins.
  bool Claim(const std::string& commandLine);
  // The windows in their fixed order, once Claim has succeeded.
  void Start();
  // Shows the main window and runs the message loop until the program ends.
  void Run();

  TfrmMain& MainWindow() { return *frmMain_; }
  dialogs::TfrmHint& HintWindow() { return *frmHint_; }
  panel::TfrmClock& ClockWindow() { return *frmClock_; }
  dialogs::MenuWindows& Menus() { return *menus_; }
  platform::Services& Services() { return services_; }

 private:
  platform::Services services_;
  // Made after the services and gone before them: its worker decodes with their codecs.
  WallpaperPrefetch wallpaper_;
  // The windows made at start, in their creation order; the others are made when first opened.
  std::unique_ptr<TfrmMain> frmMain_;
  std::unique_ptr<dialogs::TfrmHint> frmHint_;
  std::unique_ptr<panel::TfrmClock> frmClock_;
  // The menu windows; three of them are made at start-up, the others when first opened.
  std::unique_ptr<dialogs::MenuWindows> menus_;
};

}  // namespace app
