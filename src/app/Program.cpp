#include "app/Program.h"

#include "app/Globals.h"
#include "app/TfrmMain.h"
#include "dialogs/MenuWindows.h"
#include "dialogs/TfrmHint.h"
#include "panel/TfrmClock.h"
#include "ui/Application.h"

namespace app {

Program::Program(platform::Services services) : services_(std::move(services)) {
  InstallServices(&services_);
}

Program::~Program() {
  ui::App().SetMainForm(nullptr);
  if (frmMain_) frmMain_->DetachWindows();
  menus_.reset();
  frmClock_.reset();
  frmHint_.reset();
  frmMain_.reset();
  InstallServices(nullptr);
}

bool Program::Claim(const std::string& commandLine) {
  // A later start only hands over its command line and brings this copy forward, before it
  // reads any file. The running copy does nothing with the command line itself.
  if (!services_.singleInstance->Claim(commandLine)) return false;
  if (auto guess = GuessWallpaper()) {
    // The screen's size is asked for on the worker: the first such question sets up the
    // system's display side, which takes a while.
    wallpaper_.Start(
        *services_.codecs, std::move(guess->bytes),
        [&desktop = *services_.desktop] {
          const ui::Rect window = TfrmMain::BoundsOn(desktop.Size());
          return ui::Size{window.Width(), window.Height()};
        },
        std::move(guess->file));
  }
  return true;
}

void Program::Start() {
  ui::App().SetTitle("Tessaro");
  // The main window comes first: its creation runs the start-up sequence, which must not touch
  // the windows made after it.
  frmMain_ = std::make_unique<TfrmMain>(wallpaper_);
  ui::App().SetMainForm(frmMain_.get());
  // The others in their fixed order, as far as they exist: the hint (third), the floating clock
  // (sixth), then the tab, item and group menus.
  frmHint_ = std::make_unique<dialogs::TfrmHint>();
  frmClock_ = std::make_unique<panel::TfrmClock>();
  menus_ = std::make_unique<dialogs::MenuWindows>(*frmMain_);
  menus_->CreateAtStartUp();
  frmMain_->AttachWindows(*frmHint_, *frmClock_, *menus_);
  services_.singleInstance->OnHandOver([this](const std::string&) { frmMain_->BringWindowToFront(); });
}

void Program::Run() { ui::App().Run(); }

}  // namespace app
