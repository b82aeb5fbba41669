#pragma once
// The top-level windows of the desktop through the window manager of Windows.
#include "platform/TopLevelWindows.h"

namespace platform::win32 {

class Win32TopLevelWindows final : public TopLevelWindows {
 public:
  // EnumWindows, which walks the same z-order as GetWindow(GW_HWNDFIRST / GW_HWNDNEXT) but
  // cannot loop or step onto a destroyed window when the order changes during the walk.
  std::vector<WindowHandle> List() override;
  std::optional<WindowFacts> Facts(WindowHandle window) override;
  std::string Title(WindowHandle window) override;
  // The main module of the window's process (query and read rights); for a process that
  // refuses those (one running elevated), its image name through the limited query right.
  std::string ProgramFile(WindowHandle window) override;
  // ExtractIconExW, icon 0, drawn at 32 and 16 pixels; the default program icon for a file
  // without one, and for an icon that draws nothing.
  ProgramIcons Icons(const std::string& programFile) override;
  bool IsMinimized(WindowHandle window) override;
  WindowHandle Foreground() override;

  // WM_SYSCOMMAND / SC_MINIMIZE, posted.
  void Minimize(WindowHandle window) override;
  // SW_RESTORE; for a window of another thread without waiting for it, so that a program
  // that hangs cannot hang the launcher.
  void Restore(WindowHandle window) override;
  // SwitchToThisWindow, not as the Alt-Tab switcher.
  void SwitchTo(WindowHandle window) override;
  // Restore; done when it is the foreground window already; otherwise raise it and make it
  // the foreground window with its thread's input attached to the foreground window's thread,
  // and, if that did not make it the foreground window, again with the foreground lock
  // time-out set to 0 for the moment.
  void BringToFront(WindowHandle window) override;
};

}  // namespace platform::win32
