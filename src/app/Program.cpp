#include "app/Program.h"

#include "app/Globals.h"
#include "app/TfrmMain.h"
#include "ui/Application.h"

namespace app {

Program::Program(platform::Services services) : services_(std::move(services)) {
  InstallServices(&services_);
}

Program::~Program() {
  ui::App().SetMainForm(nullptr);
  frmMain_.reset();
  InstallServices(nullptr);
}

bool Program::Start(const std::string& commandLine) {
  // A later start only hands over its command line and brings this copy forward, before it
  // reads any file. The running copy does nothing with the command line itself.
  if (!services_.singleInstance->Claim(commandLine)) return false;
  ui::App().SetTitle("Tessaro");
  frmMain_ = std::make_unique<TfrmMain>();
  ui::App().SetMainForm(frmMain_.get());
  services_.singleInstance->OnHandOver([this](const std::string&) { frmMain_->BringWindowToFront(); });
  return true;
}

void Program::Run() { ui::App().Run(); }

}  // namespace app
