/*
 * Builds the program's services from headless fakes and points them at a temporary program folder,
 * a chosen desktop size and the resource library's pictures read from the source tree. Tests
 * arrange files with NativePath, WriteFile and Exists before Start, which moves the services into
 * a new program, so whatever the fakes hold at that moment is what the program meets. Clicks are
 * aimed at screen points made from a control's offset in its form plus the form's own position.
 */
#include "ProgramFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/Cp1251CodePage.h"

namespace {

// The resource library's pictures, straight from the source tree.
std::map<std::string, std::string> ResourceLibraryPictures() {
  std::map<std::string, std::string> pictures;
  // Only .png and .jpg files are taken, each keyed by its file name without the extension.
  for (const auto& entry : std::filesystem::directory_iterator(TESSARO_SOURCE_DIR "/res/imageres")) {
    const auto ext = entry.path().extension();
    if (ext != ".png" && ext != ".jpg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    pictures[entry.path().stem().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return pictures;
}

}  // namespace

ProgramFixture::ProgramFixture(int screenWidth, int screenHeight) : folderPath_(folder_.Path()) {
  services_ = platform::headless::MakeServices(&fakes_);
  services_.codePage = std::make_unique<platform::headless::Cp1251CodePage>();
  fakes_.desktop->size = {screenWidth, screenHeight};
  fakes_.process->executablePath = folderPath_ + "Tessaro.exe";
  // Static, so the source tree is read once per test process and each fixture gets a copy in its
  // fake resources.
  static const auto pictures = ResourceLibraryPictures();
  fakes_.resources->resources = pictures;
}

// Ends the program while the host scope, temporary folder and fakes it may still touch are alive.
ProgramFixture::~ProgramFixture() { program_.reset(); }

std::string ProgramFixture::NativePath(const std::string& relative) const {
  // Joins with a forward slash and turns every backslash into one, so a name in the program's
  // Windows form such as "Data\\big.png" lands at <folder>/Data/big.png.
  std::string path = folder_.Native() + "/" + relative;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

void ProgramFixture::WriteFile(const std::string& relative, const std::string& bytes) {
  const std::filesystem::path path = NativePath(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

bool ProgramFixture::Exists(const std::string& relative) const {
  return std::filesystem::exists(NativePath(relative));
}

void ProgramFixture::SetResourceLibraryPresent(bool present) { fakes_.resources->present = present; }

bool ProgramFixture::Start(const std::string& commandLine) {
  // services_ is moved away here, so a fixture starts one program; afterwards Codecs reaches the
  // codecs through the program.
  program_ = std::make_unique<app::Program>(std::move(services_));
  // When Claim refuses the command line, neither Start nor Run happens and false is returned.
  if (!program_->Claim(commandLine)) return false;
  program_->Start();
  program_->Run();
  return true;
}

ui::Point ProgramFixture::ScreenPointOf(ui::Control& control, ui::Point inside) const {
  const ui::Point origin = control.FormOrigin();
  ui::Form* form = control.OwnerForm();
  // Form corner plus the control's offset in the form plus the point inside it: a form at (100,
  // 50), a control at (10, 20) and inside (5, 5) give (115, 75).
  return {form->Left() + origin.x + inside.x, form->Top() + origin.y + inside.y};
}

ui::Point ProgramFixture::CentreOf(ui::Control& control) const {
  return ScreenPointOf(control, {control.Width() / 2, control.Height() / 2});
}

void ProgramFixture::ClickOn(ui::Control& control, ui::MouseButton button) {
  scope_.Host().Click(CentreOf(control), button);
}

void ProgramFixture::DoubleClickOn(ui::Control& control) { scope_.Host().DoubleClick(CentreOf(control)); }
