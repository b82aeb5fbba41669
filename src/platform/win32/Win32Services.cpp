/*
 * Builds the Win32 service bundle by creating each service object and moving it into Services. The
 * shell and single-instance objects are created first, so that their raw pointers can be copied
 * into views before ownership moves into the bundle.
 */
#include "platform/win32/Win32Services.h"

#include "platform/win32/GdiPlusCodecs.h"
#include "platform/win32/Win32AnsiCodePage.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Locale.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32Process.h"
#include "platform/win32/Win32ResourceLoader.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32ShellLinks.h"
#include "platform/win32/Win32SingleInstance.h"
#include "platform/win32/Win32TopLevelWindows.h"

namespace platform::win32 {

Services MakeServices(Win32ServiceViews* views) {
  Services services;
  services.files = std::make_unique<Win32FileSystem>();
  services.codePage = std::make_unique<Win32AnsiCodePage>();
  auto shell = std::make_unique<Win32Shell>();
  auto singleInstance = std::make_unique<Win32SingleInstance>();
  // views may be null; the pointers it receives stay valid only as long as the bundle that owns
  // the objects.
  if (views) {
    views->shell = shell.get();
    views->singleInstance = singleInstance.get();
  }
  services.shell = std::move(shell);
  services.singleInstance = std::move(singleInstance);
  services.desktop = std::make_unique<Win32Desktop>();
  services.process = std::make_unique<Win32Process>();
  services.shellLinks = std::make_unique<Win32ShellLinks>();
  // Constructing the codecs does not start GDI+; that waits for their first use.
  services.codecs = std::make_unique<GdiPlusCodecs>();
  services.resources = std::make_unique<Win32ResourceLoader>();
  services.windows = std::make_unique<Win32TopLevelWindows>();
  services.locale = std::make_unique<Win32Locale>();
  services.messageBoxes = std::make_unique<Win32MessageBoxes>();
  return services;
}

}  // namespace platform::win32
