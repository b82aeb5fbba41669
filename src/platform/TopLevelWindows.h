#pragma once
// The top-level windows on the screen, of every program: the list the window buttons are built
// from, what each window is, and the few things the launcher does to them (minimise, restore,
// bring to the front).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/Bitmap.h"

namespace platform {

// A window handle as an opaque number; None is no window.
enum class WindowHandle : std::uint64_t { None = 0 };

// The handle of a window of this program, from the native handle its host gives.
inline WindowHandle ToWindowHandle(const void* native) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(native));
}

// Window style bits as the system defines them.
namespace window_style {
inline constexpr std::uint32_t Child = 0x40000000;
inline constexpr std::uint32_t Visible = 0x10000000;
}  // namespace window_style
namespace window_ex_style {
inline constexpr std::uint32_t MdiChild = 0x00000040;
inline constexpr std::uint32_t ToolWindow = 0x00000080;
inline constexpr std::uint32_t AppWindow = 0x00040000;
}  // namespace window_ex_style

// What the system says about a window.
struct WindowFacts {
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  // Shown: its own visible style and that of every window it lies in.
  bool visible = false;
  // The parent as the system reports it, which for a top-level pop-up window is its owner.
  WindowHandle parent = WindowHandle::None;
  WindowHandle owner = WindowHandle::None;
  bool operator==(const WindowFacts&) const = default;
};

// The first large (32 × 32) and small (16 × 16) icon of a program file, with alpha.
struct ProgramIcons {
  ui::Bitmap largeIcon;
  ui::Bitmap smallIcon;
};

class TopLevelWindows {
 public:
  virtual ~TopLevelWindows() = default;

  // Every top-level window, in z-order from the topmost.
  virtual std::vector<WindowHandle> List() = 0;
  // Nothing when `window` is no window (any more).
  virtual std::optional<WindowFacts> Facts(WindowHandle window) = 0;
  // The window's text, at most 255 characters.
  virtual std::string Title(WindowHandle window) = 0;
  // The program file of the process the window belongs to (at most 260 characters); empty when
  // the process cannot be asked.
  virtual std::string ProgramFile(WindowHandle window) = 0;
  // The file's first icons; the system's default program icon when it has none (or is empty).
  virtual ProgramIcons Icons(const std::string& programFile) = 0;
  virtual bool IsMinimized(WindowHandle window) = 0;
  // The window that has the user's input now; None when there is none.
  virtual WindowHandle Foreground() = 0;

  // Asks the window to minimise itself (posted: the window acts when it gets to it).
  virtual void Minimize(WindowHandle window) = 0;
  // Shows a minimised or maximised window in its normal place again.
  virtual void Restore(WindowHandle window) = 0;
  // Switches to the window as the system's window switcher does (restoring it if minimised).
  virtual void SwitchTo(WindowHandle window) = 0;
  // Restores the window if minimised, raises it and makes it the foreground window, working
  // round the system's limits on taking the foreground.
  virtual void BringToFront(WindowHandle window) = 0;
};

}  // namespace platform
