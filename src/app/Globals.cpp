/*
 * Holds the process-wide service pointer and state, plus small helpers built on them: backslash
 * path splitting, rounded integer scaling and colour lightening or darkening. Sys dereferences the
 * stored pointer as it stands, so InstallServices must run before Sys or any helper that calls it.
 */
#include "app/Globals.h"

#include <cstdlib>

#include "ui/Application.h"

namespace app {

namespace {
platform::Services* installedServices = nullptr;
}  // namespace

platform::Services& Sys() { return *installedServices; }

void InstallServices(platform::Services* services) { installedServices = services; }

GlobalState& Global() {
  static GlobalState state;
  return state;
}

std::string ExecutableFolder() {
  const std::string exe = Sys().process->ExecutablePath();
  const std::size_t slash = exe.rfind('\\');
  // A path without a backslash gives an empty folder; "C:\App\run.exe" gives "C:\App\".
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

std::string ProgramFile(std::string_view relativeName) {
  return Global().ProgramFolder + std::string(relativeName);
}

int MulDiv(int a, int b, int c) {
  // A zero divisor returns -1 rather than dividing.
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(static_cast<long long>(c)) / 2;
  // Round half away from zero.
  const long long rounded = (product >= 0) == (c > 0) ? (product + (c > 0 ? half : -half)) / c
                                                      : (product - (c > 0 ? half : -half)) / c;
  return static_cast<int>(rounded);
}

namespace {
ui::Color Resolve(ui::Color color) {
  // Without a host, only the top byte is masked off, leaving the RGB part.
  return ui::App().HasHost() ? ui::App().GetHost().ResolveColor(color) : color & 0x00FFFFFF;
}
}  // namespace

ui::Color LightenColor(ui::Color color, int percent) {
  const ui::Color c = Resolve(color);
  // At 50 percent a channel of 100 becomes 100 + round(155 · 50 / 100) = 100 + 78 = 178.
  auto lighten = [&](int v) { return v + MulDiv(255 - v, percent, 100); };
  return ui::Rgb(lighten(ui::RedOf(c)), lighten(ui::GreenOf(c)), lighten(ui::BlueOf(c)));
}

ui::Color DarkenColor(ui::Color color, int percent) {
  const ui::Color c = Resolve(color);
  auto darken = [&](int v) { return v - MulDiv(v, percent, 100); };
  return ui::Rgb(darken(ui::RedOf(c)), darken(ui::GreenOf(c)), darken(ui::BlueOf(c)));
}

ui::Color GetScreenPixel(int x, int y) { return Sys().desktop->PixelAt(x, y); }

std::string GetShortcutTarget(const std::string& linkPath) {
  if (!Sys().files->FileExists(linkPath)) return {};
  return Sys().shellLinks->Target(linkPath);
}

std::string GetFileNamePart(std::string_view path, int flag) {
  if (path.empty()) return {};
  const std::size_t slash = path.rfind('\\');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (flag == 1) return std::string(name);
  const std::size_t dot = name.rfind('.');
  // A leading dot, as in ".ini", counts as no extension, so the whole name is kept.
  if (dot == std::string_view::npos || dot == 0) return std::string(name);
  return std::string(name.substr(0, dot));
}

}  // namespace app
