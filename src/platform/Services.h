#pragma once
// The system services the program asks of Windows, gathered in one place. The Windows program
// fills it with the Win32 implementations; tests fill it with the headless fakes.
#include <memory>

#include "platform/AnsiCodePage.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Locale.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureCodecs.h"
#include "platform/Process.h"
#include "platform/ResourceLibrary.h"
#include "platform/Shell.h"
#include "platform/ShellLinks.h"
#include "platform/SingleInstance.h"
#include "platform/TopLevelWindows.h"

namespace platform {

struct Services {
  std::unique_ptr<FileSystem> files;
  std::unique_ptr<AnsiCodePage> codePage;
  std::unique_ptr<Shell> shell;
  std::unique_ptr<SingleInstance> singleInstance;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Process> process;
  std::unique_ptr<ShellLinks> shellLinks;
  std::unique_ptr<PictureCodecs> codecs;
  std::unique_ptr<ResourceLoader> resources;
  std::unique_ptr<TopLevelWindows> windows;
  std::unique_ptr<Locale> locale;
  std::unique_ptr<MessageBoxes> messageBoxes;
};

}  // namespace platform
