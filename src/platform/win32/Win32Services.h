#pragma once
// The service bundle of the Windows program, every service the real Win32 one.
//
//   platform::win32::Win32ServiceViews views;
//   platform::Services services = platform::win32::MakeServices(&views);
//   if (!services.singleInstance->Claim(commandLine)) return 0;
//   ... create the main window ...
//   views.singleInstance->AttachWindow(mainHwnd);
//   views.shell->SetOwnerWindow(mainHwnd);
//
// Call it on the UI thread (the single-instance receiver belongs to the calling thread).
// GDI+ is started by the codecs and stopped when the bundle is destroyed; COM is taken per
// call where needed, though the UI thread should still initialise it once itself (OLE for
// drag and drop), which makes those calls cheap.
#include "platform/Services.h"

namespace platform::win32 {

class Win32Shell;
class Win32SingleInstance;

// Typed views of the bundle's Win32 objects for what only the host can tell them (its main
// window). The bundle owns them.
struct Win32ServiceViews {
  Win32Shell* shell = nullptr;
  Win32SingleInstance* singleInstance = nullptr;
};

Services MakeServices(Win32ServiceViews* views = nullptr);

}  // namespace platform::win32
