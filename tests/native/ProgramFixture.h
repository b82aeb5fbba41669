#pragma once
// Starts the whole program on the headless host in a temporary program folder with a chosen
// screen size, and acts on it as a user would: point, press, release, click, double-click, turn
// the wheel and press keys, at a control or at screen coordinates.
#include <memory>
#include <string>

#include "HeadlessHostScope.h"
#include "TempFolder.h"
#include "app/Program.h"
#include "app/TfrmMain.h"
#include "platform/headless/HeadlessServices.h"

class ProgramFixture {
 public:
  explicit ProgramFixture(int screenWidth = 1024, int screenHeight = 600);
  ~ProgramFixture();

  // Before Start: what the program folder and the machine look like.
  const std::string& Folder() const { return folderPath_; }  // ends in a backslash
  std::string NativePath(const std::string& relative) const;
  void WriteFile(const std::string& relative, const std::string& bytes);
  bool Exists(const std::string& relative) const;
  // Serves the real pictures of the resource library (true by default).
  void SetResourceLibraryPresent(bool present);
  platform::headless::Fakes& Fakes() { return fakes_; }
  // The picture codecs the program uses, for making test pictures.
  platform::PictureCodecs& Codecs() { return program_ ? *program_->Services().codecs : *services_.codecs; }

  // Runs the program entry up to its message loop (windows made, main window shown).
  bool Start(const std::string& commandLine = {});
  app::TfrmMain& Main() { return program_->MainWindow(); }
  app::Program& Program() { return *program_; }
  ui::headless::HeadlessHost& Host() { return scope_.Host(); }

  // Input at a control's centre (or at a point inside it) or at screen coordinates.
  ui::Point ScreenPointOf(ui::Control& control, ui::Point inside) const;
  ui::Point CentreOf(ui::Control& control) const;
  void ClickOn(ui::Control& control, ui::MouseButton button = ui::MouseButton::Left);
  void DoubleClickOn(ui::Control& control);

 private:
  HeadlessHostScope scope_;
  TempFolder folder_;
  std::string folderPath_;
  platform::headless::Fakes fakes_;
  platform::Services services_;
  std::unique_ptr<app::Program> program_;
};
