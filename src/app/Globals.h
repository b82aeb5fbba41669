#pragma once
// Program-wide state and the shared helpers used across the program.
#include <memory>
#include <string>
#include <string_view>

#include "app/Settings.h"
#include "app/Translation.h"
#include "platform/Services.h"
#include "ui/Color.h"

namespace app {

// The system services in use: the Win32 ones in the program, fakes in tests.
platform::Services& Sys();
void InstallServices(platform::Services* services);

// Global state, one per process.
struct GlobalState {
  // Folder of the executable with a trailing backslash; every file of the program lies in it.
  std::string ProgramFolder;
  // True while the catalogue tree holds a catalogue.
  bool CatalogueReady = false;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  // Every text the user sees, read once at start-up.
  TranslationTexts Texts = BuiltInTranslation();
  // Tessaro.ini and its cache, from start-up on.
  std::unique_ptr<Settings> Config;
};
GlobalState& Global();

// The folder of the running program file, with a trailing backslash.
std::string ExecutableFolder();
// ProgramFolder joined with a relative name such as "Data\Folder.png".
std::string ProgramFile(std::string_view relativeName);

// a · b / c rounded to the nearest whole number, halves away from zero (as the system's MulDiv).
int MulDiv(int a, int b, int c);
// Each channel v becomes v + round((255 − v) · p / 100); system colours are resolved first.
ui::Color LightenColor(ui::Color color, int percent);
// Each channel v becomes v − round(v · p / 100).
ui::Color DarkenColor(ui::Color color, int percent);
// Colour of screen pixel (x, y).
ui::Color GetScreenPixel(int x, int y);
// Target of a shortcut file; empty when the file does not exist.
std::string GetShortcutTarget(const std::string& linkPath);
// The file name after the last "\"; with flag 1 whole, otherwise without its last extension
// (the whole name when it has no "." or nothing would be left).
std::string GetFileNamePart(std::string_view path, int flag);

}  // namespace app
