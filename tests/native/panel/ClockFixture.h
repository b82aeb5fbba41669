#pragma once
// The clock's world without the rest of the program: the headless host and services, a program
// folder with its settings and texts, a main window holding the panel's time and layout labels,
// the heartbeat and the floating clock.
#include <fstream>
#include <memory>
#include <string>

#include "HeadlessHostScope.h"
#include "TempFolder.h"
#include "app/Globals.h"
#include "panel/DateTimeTimer.h"
#include "panel/TfrmClock.h"
#include "platform/headless/HeadlessServices.h"
#include "ui/Label.h"
#include "ui/headless/HeadlessHost.h"

namespace panel_test {

class ClockFixture {
 public:
  // `settings` and `translation` become Tessaro.ini and translation.ini (none when empty).
  explicit ClockFixture(int screenWidth = 1024, int screenHeight = 600, const std::string& settings = {},
                        const std::string& translation = {})
      : services_(MakeServices(screenWidth, screenHeight)), installed_(services_, folder_, settings, translation) {
    main.SetBounds(0, 0, screenWidth, screenHeight - 1);
    lblTime = main.Add<ui::Label>("lblTime");
    lblTime->SetBounds(300, 100, lblTime->Width(), lblTime->Height());
    lblKeyboardLayout = main.Add<ui::Label>("lblKeyboardLayout");
    lblKeyboardLayout->SetBounds(450, 100, lblKeyboardLayout->Width(), lblKeyboardLayout->Height());
    main.Show();
    clock = std::make_unique<panel::TfrmClock>();
    timer = std::make_unique<panel::DateTimeTimer>(main);
    timer->AttachPanelLabels(lblTime, lblKeyboardLayout);
    timer->AttachFloatingClock(clock.get());
  }
  ~ClockFixture() {
    timer.reset();
    clock.reset();
  }

  ui::headless::HeadlessHost& Host() { return scope_.Host(); }
  platform::headless::Fakes& Fakes() { return fakes_; }
  platform::Services& Services() { return services_; }
  const std::string& Folder() const { return folderPath_; }
  std::string NativePath(const std::string& name) const { return folder_.Native() + "/" + name; }

  // Panel labels placed where no shown clock covers them: (300, 100) and (450, 100).
  // The settings as a fresh start would read them from the file.
  app::SettingsCache SavedSettings() {
    app::Settings fresh(*services_.files, *services_.codePage, folderPath_);
    fresh.ReadAtStartup();
    return fresh.Cache();
  }

  // What a form has asked to repaint since the last call.
  static ui::Rect TakeInvalid(ui::Form& form) {
    return static_cast<ui::headless::HeadlessPeer&>(form.Peer()).TakeInvalid();
  }

  // Clicks further apart than a double click.
  void ClickAt(ui::Point screen, ui::MouseButton button = ui::MouseButton::Left) {
    Host().Advance(1000);
    Host().Click(screen, button);
  }

  // Screen point of a control's centre, or of a point inside it.
  static ui::Point ScreenPointOf(ui::Control& control, ui::Point inside) {
    const ui::Point origin = control.FormOrigin();
    ui::Form* form = control.OwnerForm();
    return {form->Left() + origin.x + inside.x, form->Top() + origin.y + inside.y};
  }
  static ui::Point CentreOf(ui::Control& control) {
    return ScreenPointOf(control, {control.Width() / 2, control.Height() / 2});
  }

 private:
  platform::Services MakeServices(int width, int height) {
    platform::Services services = platform::headless::MakeServices(&fakes_);
    fakes_.desktop->size = {width, height};
    fakes_.process->executablePath = folderPath_ + "Tessaro.exe";
    return services;
  }

  // Puts the services and the program's global state in place for the life of the fixture.
  struct Installed {
    Installed(platform::Services& services, const TempFolder& folder, const std::string& settings,
              const std::string& translation) {
      if (!settings.empty()) std::ofstream(folder.Native() + "/Tessaro.ini", std::ios::binary) << settings;
      if (!translation.empty()) std::ofstream(folder.Native() + "/translation.ini", std::ios::binary) << translation;
      app::InstallServices(&services);
      app::GlobalState& global = app::Global();
      global.ProgramFolder = folder.Path();
      const platform::ScreenSize screen = services.desktop->Size();
      global.ScreenWidth = screen.width;
      global.ScreenHeight = screen.height;
      global.Texts = app::LoadTranslation(*services.files, *services.codePage, global.ProgramFolder);
      global.Config = std::make_unique<app::Settings>(*services.files, *services.codePage, global.ProgramFolder);
      global.Config->ReadAtStartup();
    }
    ~Installed() {
      app::GlobalState& global = app::Global();
      global.Config.reset();
      global.Texts = app::BuiltInTranslation();
      global.ProgramFolder.clear();
      app::InstallServices(nullptr);
    }
  };

  HeadlessHostScope scope_;
  TempFolder folder_;
  std::string folderPath_ = folder_.Path();
  platform::headless::Fakes fakes_;
  platform::Services services_;
  Installed installed_;

 public:
  ui::Form main{"TfrmMain"};
  ui::Label* lblTime = nullptr;
  ui::Label* lblKeyboardLayout = nullptr;
  std::unique_ptr<panel::TfrmClock> clock;
  std::unique_ptr<panel::DateTimeTimer> timer;
};

}  // namespace panel_test
